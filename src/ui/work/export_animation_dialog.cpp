#include "ui/work/export_animation_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "figures/animation.h"

namespace telvor {

ExportAnimationDialog::ExportAnimationDialog(QWidget* parent, int delay)
    : SavePictureDialog(parent) {
    setWindowTitle(tr("Exportuj animaciu"));
    setNameFilter(tr("GIF (*.gif)"));
    setDefaultSuffix(QStringLiteral("gif"));
    frames_ = new QSpinBox(this);
    frames_->setObjectName(QStringLiteral("PocetSnimok"));
    frames_->setRange(2, kMostAnimationFrames);
    frames_->setValue(kDefaultAnimationFrames);
    frames_->setToolTip(
        tr("Snimka k ukazuje konstrukciu pri t = k * pocet usekov / (pocet "
           "snimok - 1),\nzaokruhlenom na stotiny."));
    // Below the file's name and type, in the dialog's grid.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    const int row = grid->rowCount();
    auto* label = new QLabel(tr("Pocet snimok:"), this);
    label->setBuddy(frames_);
    grid->addWidget(label, row, 0);
    grid->addWidget(frames_, row, 1, Qt::AlignLeft);
    // In seconds, in the window's language.
    const QString lasts = tr("%1 s").arg(locale().toString(delay / 100.0, 'f', 2));
    auto* shows = new QLabel(lasts, this);
    shows->setObjectName(QStringLiteral("TrvanieSnimky"));
    shows->setToolTip(
        tr("Podla rychlosti prehravania v okne Ucebne pohlady; posledna snimka "
           "trva aspon 1 s."));
    const QString lastsCaption = tr("Trvanie snimky:");
    grid->addWidget(new QLabel(lastsCaption, this), row + 1, 0);
    grid->addWidget(shows, row + 1, 1, Qt::AlignLeft);
    // Tab never reaches a label: a screen reader hears the frame's duration with the number of
    // frames.
    frames_->setAccessibleDescription(frames_->toolTip() + QLatin1Char('\n') + lastsCaption +
                                      QLatin1Char(' ') + lasts);
}

int ExportAnimationDialog::frames() const {
    return frames_->value();
}

}  // namespace telvor
