#pragma once

#include <QString>
#include <vector>

#include "state/point.h"

namespace telvor {

struct EditorState;

// A step taken on the drawing area (by a key or the mouse, a curve chosen, undo or redo), as the
// handler saw it before it changed anything.
struct AreaStep {
    enum class Kind {
        Place,        // a left click: a point placed, or refused
        Delete,       // Delete, or a left click with "Vymazanie"
        PickUp,       // Enter, a right or middle click without a drag
        PutDown,      // the same during a drag
        PutBack,      // Escape during a drag
        CursorMoved,  // an arrow key
        CursorPaged,  // Page Down, Page Up
        Curve,        // a curve button or its entry in "Krivka"
        Undo,
        Redo,
    };
    Kind kind;
    std::vector<TPoint> pointsBefore;
    int curveBefore = 0;
    TPoint at{};      // the click's or the keyboard cursor's position
    int point = -1;   // the point paged to, put down or put back; -1 for none
    QString refusal;  // why a curve button was refused, or empty
};

// The words a screen reader speaks of the step, in the window's language, once the handler has
// run: the point placed ("Bod 3: 330, 220") or why not, the point deleted, picked up, put down or
// back, where the keyboard cursor is ("325, 220", or the point under it), the curve in force or
// why the button was refused, what undo and redo changed.
QString SpokenNews(const AreaStep& step, const EditorState& after);

}  // namespace telvor
