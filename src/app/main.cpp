#include <QApplication>
#include <QIcon>

#include "app/command_line.h"
#include "state/fpu.h"
#include "ui/telvor.h"

namespace {

// The icon of the desktop entry, compiled in, so that the window shows it wherever it runs.
QIcon programIcon() {
    QIcon icon;
    for (const int size : {48, 256}) {
        icon.addFile(QStringLiteral(":/telvor/icon-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    // The floating-point mode comes first, before any library has computed anything.
    telvor::InitFpu();
    if (const std::optional<int> status = telvor::AnswerCommandLine(argc, argv)) {
        return *status;
    }
    QApplication app(argc, argv);
    // The desktop matches the window to its entry (and the entry's icon) by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(TELVOR_APP_ID));
    QApplication::setWindowIcon(programIcon());
    telvor::TTelvor window;
    window.show();
    return app.exec();
}
