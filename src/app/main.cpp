#include <QApplication>

#include "state/fpu.h"
#include "ui/telvor.h"

int main(int argc, char** argv) {
    // The floating-point mode comes first, before any library has computed anything.
    telvor::InitFpu();
    QApplication app(argc, argv);
    telvor::TTelvor window;
    window.show();
    return app.exec();
}
