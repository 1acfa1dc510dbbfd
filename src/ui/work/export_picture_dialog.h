#pragma once

#include "figures/figure_format.h"
#include "ui/work/save_picture_dialog.h"

namespace telvor {

// The dialog of "Exportuj obrazok...": a picture file as PNG, SVG, PDF or TikZ. The format is the
// one of a typed name's extension, else the filter's, whose extension a name without one gets.
class ExportPictureDialog : public SavePictureDialog {
    Q_OBJECT

  public:
    explicit ExportPictureDialog(QWidget* parent);

    FigureFormat format() const;

  private:
    void followFilter(const QString& filter);
};

}  // namespace telvor
