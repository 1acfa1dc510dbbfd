#include "ui/work/save_picture_dialog.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QSplitter>
#include <QTreeView>

namespace telvor {
namespace {

// Room for a picture of the drawing area's proportions.
constexpr QSize kPreviewSize(200, 136);
// Room for the places, the four columns of the file list and the preview side by side.
constexpr QSize kDialogSize(960, 480);
constexpr int kSidebarWidth = 150;

}  // namespace

SavePictureDialog::SavePictureDialog(QWidget* parent) : QFileDialog(parent) {
    // A desktop's own dialog has no room for a preview.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setNameFilter(QStringLiteral("*.bmp"));
    setDefaultSuffix(QStringLiteral("bmp"));

    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setFixedSize(kPreviewSize);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Beside the file list, which the dialog's grid holds in its second row.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    grid->addWidget(preview_, 1, grid->columnCount(), Qt::AlignTop);
    connect(this, &QFileDialog::currentChanged, this, &SavePictureDialog::showPreview);
    showWholeColumns();
    resize(kDialogSize);
}

// The file list's sizes, types and dates get the width they need and the names the rest;
// the places on the left their whole names. At Qt's own widths all of them are cut short.
void SavePictureDialog::showWholeColumns() {
    if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"))) {
        splitter->setSizes({kSidebarWidth, kDialogSize.width() - kSidebarWidth});
    }
}

QPixmap SavePictureDialog::preview() const {
    return preview_->pixmap();
}

// Read at the preview's size, so a large picture costs no more than a small one.
void SavePictureDialog::showPreview(const QString& fileName) {
    QImageReader reader(fileName);
    const QSize size = reader.size();
    if (size.isValid()) {
        reader.setScaledSize(size.scaled(kPreviewSize - QSize(4, 4), Qt::KeepAspectRatio));
    }
    const QImage picture = reader.read();
    if (picture.isNull()) {
        preview_->clear();
    } else {
        preview_->setPixmap(QPixmap::fromImage(picture));
    }
}

}  // namespace telvor
