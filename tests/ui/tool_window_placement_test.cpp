// Where the tool window goes: beside the main window where the screen leaves room, at its own
// size or its smallest useful one, with the main window moved sideways if that makes room, and
// otherwise beside the drawing area over the controls, or over the left of the picture for a
// window that must leave the controls in reach.
#include <QtTest>

#include "ui/tools/tool_window_placement.h"

// Runs PlaceToolWindow over a table of screens and main window positions, and compares the tool
// window's rectangle, the main window's corner and the compact flag with expected values. Qt Test
// calls placement once for each row of placement_data; the columns are fetched by name and type,
// so the two methods must agree on both. The input is plain rectangles, and two general rules on
// overlap are checked beside the exact values. The declaration makes the enum known to Qt's
// meta-types, so that it can be a column, and it has to stand outside any namespace.
Q_DECLARE_METATYPE(telvor::LastResort)

namespace {

// The main window's frame as the design has it, 800 x 600, and its drawing area at (28, 70)
// inside it (frame, caption, menu bar and the area's margin).
QRect mainAt(int left, int top) {
    return QRect(left, top, 800, 600);
}
// The area spans x 28 to 676 inside the window, so the first free column right of it is 677, a
// number that several rows below build on.
QRect areaOf(const QRect& main) {
    return QRect(main.topLeft() + QPoint(28, 70), QSize(649, 441));
}

// Own size first, smallest useful size second. The compact one is narrower but taller, so it can
// hit the bottom of a screen where the own size would still fit.
const QSize kSize(290, 520);
const QSize kCompact(214, 600);

}  // namespace

class ToolWindowPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void placement_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QRect>("tool");
        QTest::addColumn<QPoint>("mainTopLeft");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<telvor::LastResort>("lastResort");
        const QRect wide(0, 0, 1600, 1024);
        QTest::newRow("1600 x 1024: right of it")
            << wide << mainAt(400, 212) << QRect(QPoint(1200, 212), kSize) << QPoint(400, 212)
            << false << telvor::LastResort::OverControls;
        // The main window ends at 1580, which leaves 20 pixels on the right, but 780 on the left:
        // 780 - 290 = 490.
        QTest::newRow("near the right edge: left of it")
            << wide << mainAt(780, 100) << QRect(QPoint(490, 100), kSize) << QPoint(780, 100)
            << false << telvor::LastResort::OverControls;
        // 240 pixels are free on the right, too few for 290 but enough for 214. Going compact
        // comes before moving the main window, although 800 + 290 would fit in 1280.
        QTest::newRow("1280 x 1024: right of it, compact")
            << QRect(0, 0, 1280, 1024) << mainAt(240, 212) << QRect(QPoint(1040, 212), kCompact)
            << QPoint(240, 212) << true << telvor::LastResort::OverControls;
        // Level with the main window the tool would end at 460 + 600 = 1060, below the screen's
        // end at 1024, so it is lifted to 424. The main window itself stays where it was.
        QTest::newRow("1280 x 1024 below a panel, the main window partly below the screen")
            << QRect(0, 30, 1280, 994) << mainAt(240, 460) << QRect(QPoint(1040, 424), kCompact)
            << QPoint(240, 460) << true << telvor::LastResort::OverControls;
        // Even the compact size needs 1014 of the 1024 pixels: the tool takes 1024 - 214 = 810 and
        // the main window ends there, at 810 - 800 = 10.
        QTest::newRow("1024 x 768: the main window moves left, compact")
            << QRect(0, 0, 1024, 768) << mainAt(112, 84) << QRect(QPoint(810, 84), kCompact)
            << QPoint(10, 84) << true << telvor::LastResort::OverControls;
        QTest::newRow("1200 x 900: the main window moves left, own size")
            << QRect(0, 0, 1200, 900) << mainAt(200, 150) << QRect(QPoint(910, 150), kSize)
            << QPoint(110, 150) << false << telvor::LastResort::OverControls;
        // Each side has too little room for the tool, but 800 + 290 fits in 1100. Moving right
        // takes 130 pixels and moving left would take 150, and the shorter move is expected.
        QTest::newRow("1100 x 900: the main window moves right, own size")
            << QRect(0, 0, 1100, 900) << mainAt(160, 150) << QRect(QPoint(0, 150), kSize)
            << QPoint(290, 150) << false << telvor::LastResort::OverControls;
        QTest::newRow("a second screen to the right")
            << QRect(1600, 0, 1024, 768) << mainAt(1712, 84) << QRect(QPoint(2410, 84), kCompact)
            << QPoint(1610, 84) << true << telvor::LastResort::OverControls;
        const QRect small(0, 0, 800, 600);
        // 800 - 677 leaves 123 pixels, so the tool is cut to that width; from the area's top at 70
        // its 600 pixels would not fit, so it starts at 0.
        QTest::newRow("800 x 600: right of the drawing area, over the controls, narrower")
            << small << mainAt(0, 0) << QRect(677, 0, 123, 600) << QPoint(0, 0) << true
            << telvor::LastResort::OverControls;
        QTest::newRow("1000 x 700: right of the drawing area")
            << QRect(0, 0, 1000, 700) << mainAt(100, 50) << QRect(QPoint(777, 100), kCompact)
            << QPoint(100, 50) << true << telvor::LastResort::OverControls;
        QTest::newRow("800 x 600: over the controls, as low as the screen goes")
            << small << mainAt(0, 0) << QRect(677, 0, 123, 600) << QPoint(0, 0) << true
            << telvor::LastResort::OverControlsLow;
        // Moved left as far as the screen's edge, the main window leaves 853 - 677 = 176 pixels,
        // still less than the compact 214. The top is 683 - 600 = 83.
        QTest::newRow("1280 x 1024 at 1.5 times: the main window moves left, the tool is narrower")
            << QRect(0, 0, 853, 683) << mainAt(31, 40) << QRect(677, 83, 176, 600) << QPoint(0, 40)
            << true << telvor::LastResort::OverControls;
        QTest::newRow("660 x 700: no room right of the area, over the picture's right")
            << QRect(0, 0, 660, 700) << mainAt(0, 0) << QRect(QPoint(446, 70), kCompact)
            << QPoint(0, 0) << true << telvor::LastResort::OverControls;
        QTest::newRow("2560 x 1600 at twice the scale: beside it, compact")
            << QRect(0, 0, 1280, 800) << mainAt(240, 100) << QRect(QPoint(1040, 100), kCompact)
            << QPoint(240, 100) << true << telvor::LastResort::OverControls;
        QTest::newRow("1000 x 700: over the controls, as low as the screen goes")
            << QRect(0, 0, 1000, 700) << mainAt(100, 50) << QRect(QPoint(777, 100), kCompact)
            << QPoint(100, 50) << true << telvor::LastResort::OverControlsLow;
        // From the area's top at 120 the tool would fit as well, so this row tells the low
        // placement from the other: 800 - 600 = 200.
        QTest::newRow("1000 x 800: over the controls, at the bottom")
            << QRect(0, 0, 1000, 800) << mainAt(100, 50) << QRect(QPoint(777, 200), kCompact)
            << QPoint(100, 50) << true << telvor::LastResort::OverControlsLow;
        QTest::newRow("1280 x 1024: where there is room, beside it as ever")
            << QRect(0, 0, 1280, 1024) << mainAt(240, 212) << QRect(QPoint(1040, 212), kCompact)
            << QPoint(240, 212) << true << telvor::LastResort::OverControlsLow;
    }
    void placement() {
        QFETCH(QRect, screen);
        QFETCH(QRect, main);
        QFETCH(QRect, tool);
        QFETCH(QPoint, mainTopLeft);
        QFETCH(bool, compact);
        QFETCH(telvor::LastResort, lastResort);
        const telvor::ToolPlacement place =
            telvor::PlaceToolWindow(screen, main, areaOf(main), kSize, kCompact, lastResort);
        QCOMPARE(place.tool, tool);
        QCOMPARE(place.mainTopLeft, mainTopLeft);
        QCOMPARE(place.compact, compact);
        // Wherever there is room, it covers nothing of the main window, and wherever there is
        // room for half of it right of the drawing area, nothing of the picture.
        QVERIFY(screen.contains(place.tool));
        // The bound is 800 + 214 = 1014, so the screens of 1000 pixels and less are exempt. The
        // main window is taken at its new corner, since the move is what may make the room.
        if (screen.width() >= main.width() + kCompact.width()) {
            QVERIFY(!place.tool.intersects(QRect(place.mainTopLeft, main.size())));
        }
        // The area moves along with the main window, so it is shifted by the same offset before
        // the comparison.
        const QRect area = areaOf(main).translated(place.mainTopLeft - main.topLeft());
        // Both right edges are inclusive, so their difference is the exact number of free columns:
        // 799 - 676 = 123 on the 800 screen, above the bound of 107. On the 660 screen it is
        // negative and the check is skipped.
        if (screen.right() - area.right() >= kCompact.width() / 2) {
            QVERIFY(!place.tool.intersects(area));
        }
    }
};

QTEST_MAIN(ToolWindowPlacementTest)
#include "tool_window_placement_test.moc"
