#pragma once

#include <QFileDialog>

namespace telvor {

// The file dialog of "Otvor body..." and "Uloz body...": point-set files (.tvr) first. Qt's
// own dialog, as the picture dialogs are.
class PointsDialog : public QFileDialog {
    Q_OBJECT

  public:
    PointsDialog(QWidget* parent, QFileDialog::AcceptMode mode);
};

}  // namespace telvor
