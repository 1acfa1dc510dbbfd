/*
 * Configures Qt's own file dialog for points, to open or to save as the accept mode says.
 */
#include "ui/points_dialog.h"

namespace telvor {

PointsDialog::PointsDialog(QWidget* parent, QFileDialog::AcceptMode mode) : QFileDialog(parent) {
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(mode);
    setNameFilters(
        {QStringLiteral("Body Telvor2000 (*.tvr)"), QStringLiteral("Vsetky subory (*)")});
    if (mode == QFileDialog::AcceptOpen) {
        setWindowTitle(QStringLiteral("Otvor body"));
        setFileMode(QFileDialog::ExistingFile);
    } else {
        setWindowTitle(QStringLiteral("Uloz body"));
        // A name typed without a suffix gets one: "body" becomes "body.tvr".
        setDefaultSuffix(QStringLiteral("tvr"));
    }
}

}  // namespace telvor
