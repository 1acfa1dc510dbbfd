/*
 * One dialog both opens and saves points: opening accepts only an existing file, while saving
 * gives a name typed without an extension the suffix tvr.
 */
#include "ui/work/points_dialog.h"

namespace telvor {

PointsDialog::PointsDialog(QWidget* parent, QFileDialog::AcceptMode mode) : QFileDialog(parent) {
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(mode);
    setNameFilters({tr("Body Telvor2000 (*.tvr)"), tr("Vsetky subory (*)")});
    if (mode == QFileDialog::AcceptOpen) {
        setWindowTitle(tr("Otvor body"));
        setFileMode(QFileDialog::ExistingFile);
    } else {
        setWindowTitle(tr("Uloz body"));
        setDefaultSuffix(QStringLiteral("tvr"));
    }
}

}  // namespace telvor
