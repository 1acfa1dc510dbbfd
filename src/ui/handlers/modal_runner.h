#pragma once

#include <functional>

class QDialog;

namespace telvor {

// Runs a fully set-up modal dialog and returns its result. The window shows every box and
// dialog through one of these, so that tests can read a box or answer a dialog without a
// nested event loop.
using ModalRunner = std::function<int(QDialog& dialog)>;

int ExecModal(QDialog& dialog);

}  // namespace telvor
