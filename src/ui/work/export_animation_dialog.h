#pragma once

#include "ui/work/save_picture_dialog.h"

class QSpinBox;

namespace telvor {

// The dialog of "Exportuj animaciu...": the GIF file of the construction played along t, and
// its number of frames.
class ExportAnimationDialog : public SavePictureDialog {
    Q_OBJECT

  public:
    explicit ExportAnimationDialog(QWidget* parent);

    int frames() const;

  private:
    QSpinBox* frames_ = nullptr;
};

}  // namespace telvor
