#include <gtest/gtest.h>

#include <QGuiApplication>
#include "state/fpu.h"

// The raster canvas draws the markers' numbers with Qt's fonts, which need an application.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    telvor::InitFpu();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
