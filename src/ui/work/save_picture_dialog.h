#pragma once

#include <QFileDialog>

class QLabel;

namespace telvor {

// The file dialog in which the user names the picture to save, with a preview of the picture
// file that is selected, as a picture dialog shows it.
class SavePictureDialog : public QFileDialog {
    Q_OBJECT

  public:
    explicit SavePictureDialog(QWidget* parent);

    // What the preview shows now; null when the selection is no picture.
    QPixmap preview() const;

  private:
    void showWholeColumns();
    void showPreview(const QString& fileName);

    QLabel* preview_ = nullptr;
};

}  // namespace telvor
