/*
 * Undo and redo each hand a whole recorded window to the same callback, so no step needs to know
 * what changed.
 */
#include "ui/work/edit_history.h"

namespace telvor {

bool operator==(const WindowRecord& a, const WindowRecord& b) {
    return a.points == b.points && a.settings == b.settings && a.hundredths == b.hundredths;
}

EditStep::EditStep(Restore restore, WindowRecord before, WindowRecord after)
    : restore_(std::move(restore)), before_(std::move(before)), after_(std::move(after)) {}

void EditStep::undo() {
    restore_(before_);
}

void EditStep::redo() {
    // QUndoStack::push calls redo at once, so this first call only clears the flag.
    if (made_) {
        made_ = false;
        return;
    }
    restore_(after_);
}

}  // namespace telvor
