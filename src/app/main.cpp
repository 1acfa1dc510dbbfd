#include <QApplication>
#include <QIcon>

#include "app/command_line.h"
#include "state/fpu.h"
#include "ui/form/telvor.h"
#include "ui/language/language.h"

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
    const telvor::CommandLine commandLine = telvor::AnswerCommandLine(argc, argv);
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }
    QApplication app(argc, argv);
    // The desktop matches the window to its entry (and the entry's icon) by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(TELVOR_APP_ID));
    QApplication::setWindowIcon(programIcon());
    // The language the user chose last time, or the desktop's.
    telvor::UseStoredLanguage();
    telvor::TTelvor window;
    window.show();
    if (commandLine.pointsFile) {
        // Once the program runs, after the Reset of the window's start, which would clear the
        // points again: an error box then opens over the window.
        const auto name =
            telvor::FileName::fromBytes(QByteArray::fromStdString(*commandLine.pointsFile));
        QMetaObject::invokeMethod(
            &window, [&window, name] { window.openFile(name); }, Qt::QueuedConnection);
    } else {
        // Work left by a window that did not end in order is offered once the program runs,
        // also after the start's Reset. A file named on the command line comes first: the left
        // work then waits for a start without one.
        QMetaObject::invokeMethod(
            &window, [&window] { window.offerLeftWork(); }, Qt::QueuedConnection);
    }
    return app.exec();
}
