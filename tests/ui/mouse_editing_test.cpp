// Clicks and moves on the real drawing area: placing, refusing, deleting and dragging points.
#include <QAbstractButton>
#include <QCheckBox>
#include <QtTest>

#include "constructions/catalog.h"
#include "raster/raster_canvas.h"
#include "render/refres.h"
#include "state/fpu.h"
#include "window_harness.h"

using telvor::TPoint;
using namespace telvor::test;

Q_DECLARE_METATYPE(TPoint)

namespace {

TPoint at(QPoint p) {
    return {p.x(), p.y()};
}

const QPoint kMovedTo{400, 350};

}  // namespace

class MouseEditingTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { telvor::InitFpu(); }

    void placesAtTheClickUnlessWithinFourPixels_data() {
        QTest::addColumn<QPoint>("second");
        QTest::addColumn<bool>("placed");
        QTest::newRow("same place") << QPoint(100, 100) << false;
        QTest::newRow("4 right, 4 down") << QPoint(104, 104) << false;
        QTest::newRow("4 left, 4 up") << QPoint(96, 96) << false;
        QTest::newRow("5 right") << QPoint(105, 100) << true;
        QTest::newRow("5 up") << QPoint(100, 95) << true;
        QTest::newRow("5 left, 4 down") << QPoint(95, 104) << true;
        QTest::newRow("4 right, 5 down") << QPoint(104, 105) << true;
    }
    void placesAtTheClickUnlessWithinFourPixels() {
        QFETCH(QPoint, second);
        QFETCH(bool, placed);
        WindowHarness h;
        h.click({100, 100});
        h.click(second);
        QCOMPARE(h.state().LastIndex, placed ? 1 : 0);
        QCOMPARE(h.state().Points[0], at({100, 100}));
        if (placed) {
            QCOMPARE(h.state().Points[1], at(second));
        }
        QCOMPARE(h.pixel({100, 100}), kOlivePixel);
    }

    // The event position is the point: no frame offsets, also at the area's corners.
    void placesExactlyAtTheCorners() {
        WindowHarness h;
        h.clickAll({{0, 0}, {648, 440}});
        QCOMPARE(h.state().LastIndex, 1);
        QCOMPARE(h.state().Points[0], at({0, 0}));
        QCOMPARE(h.state().Points[1], at({648, 440}));
    }

    void refusesTheFortySecondPointAndItsPreview() {
        WindowHarness h;
        for (int i = 0; i < telvor::kMaxPoints; ++i) {
            h.click({10 + 15 * (i % 20), 10 + 15 * (i / 20)});
        }
        QCOMPARE(h.state().LastIndex, 40);
        h.click({500, 400});
        QCOMPARE(h.state().LastIndex, 40);
        QCOMPARE(h.pixel({500, 400}), kWhitePixel);

        h.control<QCheckBox>("Vykr")->setChecked(true);
        h.moveOverImage({500, 400});
        QCOMPARE(h.state().LastIndex, 40);
        QCOMPARE(h.pixel({500, 400}), kWhitePixel);
    }

    void deletesTheNearestPointTiesToTheLowerIndex() {
        WindowHarness h;
        h.clickAll({{100, 100}, {200, 100}, {300, 100}});
        h.press("Vymazanie");
        h.click({150, 100});  // as far from point 0 as from point 1
        QCOMPARE(h.state().LastIndex, 1);
        QCOMPARE(h.state().Points[0], at({200, 100}));
        QCOMPARE(h.state().Points[1], at({300, 100}));
        QCOMPARE(h.pixel({100, 100}), kWhitePixel);

        h.click({640, 10});  // no distance limit
        h.click({0, 400});
        QCOMPARE(h.state().LastIndex, -1);
        h.click({200, 100});  // nothing left to delete
        QCOMPARE(h.state().LastIndex, -1);
        QVERIFY(h.isWhite());
    }

    void dragsWithClicksOfTheOtherButtons_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void dragsWithClicksOfTheOtherButtons() {
        QFETCH(Qt::MouseButton, button);
        WindowHarness h;
        h.clickAll({{100, 100}, {300, 200}});
        h.moveOverImage({290, 190});
        QCOMPARE(h.w().cursor().shape(), Qt::CrossCursor);

        h.click({290, 190}, button);
        QCOMPARE(h.state().DragIndex, 1);
        QCOMPARE(h.state().Points[1], at({290, 190}));
        QCOMPARE(h.w().cursor().shape(), Qt::SizeAllCursor);

        h.moveOverImage({350, 250});
        QCOMPARE(h.state().Points[1], at({350, 250}));
        QCOMPARE(h.pixel({350, 250}), kOlivePixel);
        QCOMPARE(h.pixel({300, 200}), kWhitePixel);

        h.click({102, 102});  // the dragged point lies under the pointer: no new point
        QCOMPARE(h.state().LastIndex, 1);

        h.click({350, 250}, button);
        QCOMPARE(h.state().DragIndex, telvor::kNoDrag);
        QCOMPARE(h.w().cursor().shape(), Qt::CrossCursor);
        h.moveOverImage({400, 300});
        QCOMPARE(h.state().Points[1], at({350, 250}));
    }

    void extraMouseButtonsDoNothing() {
        WindowHarness h;
        h.click({100, 100});
        h.click({100, 100}, Qt::BackButton);
        h.click({300, 300}, Qt::ForwardButton);
        QCOMPARE(h.state().LastIndex, 0);
        QCOMPARE(h.state().DragIndex, telvor::kNoDrag);
    }

    void leavingTheAreaPutsTheDraggedPointBack() {
        WindowHarness h;
        h.clickAll({{100, 100}, {300, 200}});
        h.click({300, 200}, Qt::RightButton);
        h.moveOverImage({350, 250});

        h.moveOverBareWindow();
        QCOMPARE(h.state().Points[1], at({300, 200}));
        QCOMPARE(h.pixel({300, 200}), kOlivePixel);
        QCOMPARE(h.state().DragIndex, 1);
        QCOMPARE(h.w().cursor().shape(), Qt::ArrowCursor);

        h.moveOverImage({360, 260});
        QCOMPARE(h.state().Points[1], at({360, 260}));
    }

    // Deleting a point during a drag leaves DragIndex as it is: the drag then moves the point
    // that now holds that index, or nothing visible when no point holds it any longer. The
    // dragged point comes along to the deleting click, so it is the nearest one there, unless a
    // point of lower index lies at that very place.
    void deletingDuringADragKeepsTheDraggedIndex_data() {
        QTest::addColumn<QPoint>("pickUpAt");
        QTest::addColumn<QPoint>("deleteAt");
        QTest::addColumn<QVector<QPoint>>("afterMove");
        QTest::newRow("a lower point under the pointer: the next one follows")
            << QPoint(300, 200) << QPoint(100, 100) << QVector<QPoint>{{100, 100}, kMovedTo};
        QTest::newRow("the dragged point: the next one follows")
            << QPoint(300, 200) << QPoint(200, 150) << QVector<QPoint>{{100, 100}, kMovedTo};
        QTest::newRow("the dragged last point: nothing follows")
            << QPoint(500, 300) << QPoint(450, 250) << QVector<QPoint>{{100, 100}, {300, 200}};
    }
    void deletingDuringADragKeepsTheDraggedIndex() {
        QFETCH(QPoint, pickUpAt);
        QFETCH(QPoint, deleteAt);
        QFETCH(QVector<QPoint>, afterMove);
        WindowHarness h;
        h.clickAll({{100, 100}, {300, 200}, {500, 300}});
        h.press("Vymazanie");
        h.click(pickUpAt, Qt::RightButton);
        const int dragIndex = h.state().DragIndex;
        h.click(deleteAt);
        h.moveOverImage(kMovedTo);

        QCOMPARE(h.state().DragIndex, dragIndex);
        QCOMPARE(h.state().LastIndex, 1);
        for (int i = 0; i < afterMove.size(); ++i) {
            QCOMPARE(h.state().Points[i], at(afterMove[i]));
            QCOMPARE(h.pixel(afterMove[i]), kOlivePixel);
        }
        if (!afterMove.contains(kMovedTo)) {
            QCOMPARE(h.pixel(kMovedTo), kWhitePixel);
        }
    }

    // With the preview on, every move of a drag redraws twice: with the preview point and the
    // dragged point where it was, then without the preview and with the point moved. Only the
    // second stays.
    void aDragWithThePreviewShowsTheSecondRedrawOnly() {
        WindowHarness h;
        h.clickAll({{100, 100}, {300, 200}, {500, 300}});
        h.press("LomCiara");
        h.press("Bezier");
        h.control<QCheckBox>("Vykr")->setChecked(true);
        h.click({300, 200}, Qt::RightButton);
        h.moveOverImage(kMovedTo);

        QCOMPARE(h.state().LastIndex, 2);
        QCOMPARE(h.state().Points[1], at(kMovedTo));
        auto alone = std::make_unique<telvor::EditorState>(h.state());
        telvor::RasterCanvas oneRedraw;
        telvor::Refres(*alone, oneRedraw);
        QCOMPARE(h.w().picture(), oneRedraw.image());
    }

    // A fast move skips the bare strip around the area: leaving the area by any route does
    // what a move over the bare window does. The preview point goes, a dragged point goes back.
    void leavingTheAreaByAnyRouteIsAMoveOverTheBareWindow_data() {
        QTest::addColumn<QString>("onto");
        QTest::newRow("a curve button") << "Lagrange";
        QTest::newRow("a field") << "E1";
        QTest::newRow("a check box") << "Riad";
        QTest::newRow("a label") << "Label1";
        QTest::newRow("a bevel") << "Bevel1";
        QTest::newRow("out of the window") << QString();
    }
    void leavingTheAreaByAnyRouteIsAMoveOverTheBareWindow() {
        QFETCH(QString, onto);
        WindowHarness h;
        const auto leave = [&] {
            if (onto.isEmpty()) {
                QEvent left(QEvent::Leave);
                QCoreApplication::sendEvent(h.w().windowHandle(), &left);
            } else {
                h.moveOver(h.control(onto.toLatin1().constData()), QPoint(4, 4));
            }
        };
        h.clickAll({{100, 100}, {300, 200}});
        auto* preview = h.control<QCheckBox>("Vykr");
        preview->setChecked(true);
        h.moveOverImage({400, 300});
        QCOMPARE(h.pixel({400, 300}), kOlivePixel);
        leave();
        QCOMPARE(h.pixel({400, 300}), kWhitePixel);
        QCOMPARE(h.w().cursor().shape(), Qt::ArrowCursor);

        preview->setChecked(false);
        h.click({300, 200}, Qt::RightButton);
        h.moveOverImage({350, 250});
        leave();
        QCOMPARE(h.state().Points[1], at({300, 200}));
        QCOMPARE(h.pixel({300, 200}), kOlivePixel);
        QCOMPARE(h.pixel({350, 250}), kWhitePixel);
        QCOMPARE(h.state().DragIndex, 1);
    }

    // While a button is held Qt sends the area the moves from anywhere; off the area the point
    // does not follow.
    void aMoveOffTheAreaWithAButtonHeldLeavesIt() {
        WindowHarness h;
        h.clickAll({{100, 100}, {300, 200}});
        h.click({300, 200}, Qt::RightButton);
        h.moveOverImage({350, 250});
        QWindow* window = h.w().windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, h.inWindow(h.image(), {350, 250}));
        QCOMPARE(h.state().LastIndex, 1);  // the dragged point lies under the pointer
        h.moveOverImage({360, 260});
        QCOMPARE(h.state().Points[1], at({360, 260}));

        const QPoint offTheArea = h.inWindow(h.control("Lagrange"), {10, 10});
        QTest::mouseMove(window, offTheArea);
        QCOMPARE(h.state().Points[1], at({300, 200}));
        QCOMPARE(h.pixel({300, 200}), kOlivePixel);
        QCOMPARE(h.w().cursor().shape(), Qt::ArrowCursor);
        QTest::mouseRelease(window, Qt::LeftButton, {}, offTheArea);
        QCOMPARE(h.state().Points[1], at({300, 200}));
        QCOMPARE(h.state().DragIndex, 1);
    }

    // A right click on an empty area starts a drag of slot 0; the next point placed follows.
    void dragStartedWithoutPointsTakesTheNextPoint() {
        WindowHarness h;
        h.click({50, 50}, Qt::RightButton);
        QCOMPARE(h.state().DragIndex, 0);
        QCOMPARE(h.w().cursor().shape(), Qt::SizeAllCursor);
        QVERIFY(h.isWhite());
        h.click({200, 200});
        QCOMPARE(h.state().LastIndex, 0);
        h.moveOverImage({300, 300});
        QCOMPARE(h.state().Points[0], at({300, 300}));
    }

    // Two presses of a double click are two clicks, not three.
    void aRightDoubleClickPicksUpAndPutsDown() {
        WindowHarness h;
        h.clickAll({{100, 100}, {300, 200}});
        h.doubleClick({300, 200}, Qt::RightButton);
        QCOMPARE(h.state().DragIndex, telvor::kNoDrag);
    }

    void resetEndsADrag() {
        WindowHarness h;
        h.clickAll({{100, 100}, {300, 200}});
        h.click({300, 200}, Qt::RightButton);
        h.press("Res");
        QCOMPARE(h.state().DragIndex, telvor::kNoDrag);
        QCOMPARE(h.state().LastIndex, -1);
        h.moveOverImage({350, 250});
        QVERIFY(h.isWhite());
        QCOMPARE(h.w().cursor().shape(), Qt::CrossCursor);
    }

    // With the preview on, one point and Lagrange: the line through the point and the pointer,
    // and the pointer numbered 1; both go when the pointer leaves the area.
    void previewFollowsThePointerOverTheAreaOnly() {
        WindowHarness h;
        h.click({100, 100});
        h.press("Lagrange");
        h.control<QCheckBox>("Vykr")->setChecked(true);
        QCOMPARE(h.countPixels(kBluePixel), 0);

        h.moveOverImage({400, 300});
        QVERIFY(h.countPixels(kBluePixel) > 300);
        QCOMPARE(h.pixel({250, 200}), kBluePixel);  // halfway along the line
        QCOMPARE(h.pixel({400, 300}), kBluePixel);
        QCOMPARE(h.state().LastIndex, 0);

        h.moveOverBareWindow();
        QCOMPARE(h.countPixels(kBluePixel), 0);
        QCOMPARE(h.pixel({400, 300}), kWhitePixel);
    }
};

QTEST_MAIN(MouseEditingTest)
#include "mouse_editing_test.moc"
