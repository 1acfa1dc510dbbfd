#pragma once

#include "ui/work/save_picture_dialog.h"

class QSpinBox;

namespace telvor {

// The dialog of "Exportuj animaciu...": the GIF file of the construction played along t, and
// its number of frames; it shows how long a frame shows, `delay` hundredths of a second.
class ExportAnimationDialog : public SavePictureDialog {
    Q_OBJECT

  public:
    ExportAnimationDialog(QWidget* parent, int delay);

    int frames() const;

  private:
    QSpinBox* frames_ = nullptr;
};

}  // namespace telvor
