/*
 * Blocks the caller until the dialog closes.
 */
#include "ui/handlers/modal_runner.h"

#include <QDialog>

namespace telvor {

int ExecModal(QDialog& dialog) {
    // Timers and queued calls still run meanwhile.
    return dialog.exec();
}

}  // namespace telvor
