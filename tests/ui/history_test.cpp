// Undo and redo in the real window: which handlers make a step, what a step puts back, and the
// keys and menu entries that take them.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

#include "constructions/catalog.h"
#include "state/fpu.h"
#include "window_harness.h"

using telvor::TPoint;
using namespace telvor::test;

namespace {

// The keys as the user presses them, wherever the focus is outside the fields.
void undo(WindowHarness& h) {
    QTest::keyClick(&h.w(), Qt::Key_Z, Qt::ControlModifier);
}
void redo(WindowHarness& h) {
    QTest::keyClick(&h.w(), Qt::Key_Y, Qt::ControlModifier);
}

}  // namespace

class HistoryTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { telvor::InitFpu(); }

    void theStartIsNoStep() {
        WindowHarness h;
        QVERIFY(!entry(h, "Undo1")->isEnabled());
        QVERIFY(!entry(h, "Redo1")->isEnabled());
    }

    // Each placement is a step; undo and redo redraw what the window showed then.
    void placedPointsGoAndComeBack() {
        WindowHarness h;
        h.press("Lagrange");
        std::vector<QImage> pictures{h.w().picture()};
        for (QPoint p : kThreePoints) {
            h.click(p);
            pictures.push_back(h.w().picture());
        }
        undo(h);
        QCOMPARE(h.state().LastIndex, 1);
        QCOMPARE(h.w().picture(), pictures[2]);
        undo(h);
        QCOMPARE(h.state().LastIndex, 0);
        QCOMPARE(h.w().picture(), pictures[1]);
        QVERIFY(entry(h, "Redo1")->isEnabled());
        redo(h);
        QCOMPARE(h.state().LastIndex, 1);
        QCOMPARE(h.w().picture(), pictures[2]);
        QTest::keyClick(&h.w(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(h.points(), asPoints(kThreePoints));
        QCOMPARE(h.w().picture(), pictures[3]);
        QVERIFY(!entry(h, "Redo1")->isEnabled());
    }

    void theMenuEntriesUndoAndRedo() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        entry(h, "Undo1")->trigger();
        QCOMPARE(h.state().LastIndex, 1);
        entry(h, "Redo1")->trigger();
        QCOMPARE(h.state().LastIndex, 2);
    }

    // The deleted point comes back in its place in the order, and the numbers after it with it.
    void aDeletedPointComesBack() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        const QImage before = h.w().picture();
        h.press("Vymazanie");
        h.click({290, 110});
        QCOMPARE(h.points(), asPoints({kThreePoints[0], kThreePoints[2]}));
        undo(h);
        QCOMPARE(h.points(), asPoints(kThreePoints));
        QCOMPARE(h.w().picture(), before);
    }

    void aDragIsOneStep() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.click(kThreePoints[1], Qt::RightButton);
        for (QPoint p : {QPoint(320, 120), QPoint(350, 150), QPoint(400, 200)}) {
            h.moveOverImage(p);
        }
        h.click({400, 200}, Qt::RightButton);
        QCOMPARE(h.state().Points[1], (TPoint{400, 200}));
        undo(h);
        QCOMPARE(h.points(), asPoints(kThreePoints));
        redo(h);
        QCOMPARE(h.state().Points[1], (TPoint{400, 200}));
        undo(h);
        undo(h);
        QCOMPARE(h.state().LastIndex, 1);
    }

    // Picked up on the point itself and put down there again: nothing changed, no step.
    void aDragPutDownWhereItBeganIsNoStep() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.click(kThreePoints[1], Qt::RightButton);
        h.moveOverImage({350, 150});
        h.moveOverImage(kThreePoints[1]);
        h.click(kThreePoints[1], Qt::RightButton);
        undo(h);
        QCOMPARE(h.points(), asPoints({kThreePoints[0], kThreePoints[1]}));
    }

    // The drag in progress is taken back first, and the drag ends; the next undo takes the last
    // step.
    void undoDuringADragPutsThePointBack() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.click(kThreePoints[1], Qt::RightButton);
        h.moveOverImage({400, 200});
        QVERIFY(entry(h, "Undo1")->isEnabled());
        undo(h);
        QCOMPARE(h.state().DragIndex, telvor::kNoDrag);
        QCOMPARE(h.points(), asPoints(kThreePoints));
        QCOMPARE(h.pixel({400, 200}), kWhitePixel);
        h.moveOverImage({410, 210});
        QCOMPARE(h.points(), asPoints(kThreePoints));
        undo(h);
        QCOMPARE(h.state().LastIndex, 1);
    }

    void whatChangesNoPointIsNoStep_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("a point too close") << "refused";
        QTest::newRow("deleting with no point") << "delete nothing";
        QTest::newRow("the preview") << "preview";
        QTest::newRow("a curve button") << "curve";
        QTest::newRow("a box") << "box";
        QTest::newRow("a field and Enter") << "field";
    }
    void whatChangesNoPointIsNoStep() {
        QFETCH(QString, action);
        WindowHarness h;
        h.click({100, 100});
        if (action == "refused") {
            h.click({102, 102});
        } else if (action == "delete nothing") {
            h.press("Vymazanie");
            h.click({100, 100});
            h.click({200, 200});  // no point left: no step
            QCOMPARE(h.state().LastIndex, -1);
            undo(h);
            QCOMPARE(h.state().LastIndex, 0);
            return;
        } else if (action == "preview") {
            h.press("Vykr");
            h.moveOverImage({300, 300});
            h.moveOverImage({310, 300});
        } else if (action == "curve") {
            h.press("Bezier");
        } else if (action == "box") {
            h.press("LomCiara");
        } else if (action == "field") {
            auto* e1 = h.control<QLineEdit>("E1");
            QTest::mouseClick(e1, Qt::LeftButton);
            QTest::keyClick(e1, Qt::Key_2);
            QTest::keyClick(e1, Qt::Key_Return);
            h.control<QWidget>("Exit2")->setFocus();
        }
        undo(h);
        QCOMPARE(h.state().LastIndex, -1);
        QVERIFY(!entry(h, "Undo1")->isEnabled());
    }

    // Reset is one step: undoing it brings back the points with the curve, both its type and
    // its button, the boxes and the fields.
    void resetComesBackWhole_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("button") << "Res";
        QTest::newRow("hidden menu entry") << "Reset1";
    }
    void resetComesBackWhole() {
        QFETCH(QString, from);
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.control<QLineEdit>("E1")->setText("0.5");
        h.press("kardinal");
        h.press("LomCiara");
        h.press("Vymazanie");
        const QImage before = h.w().picture();
        if (from == "Res") {
            h.press("Res");
        } else {
            entry(h, "Reset1")->trigger();
        }
        QVERIFY(h.isWhite());

        undo(h);
        QCOMPARE(h.points(), asPoints(kThreePoints));
        QCOMPARE(h.state().CurveType, telvor::kCardinal);
        QVERIFY(h.control<QAbstractButton>("kardinal")->isChecked());
        QVERIFY(h.control<QCheckBox>("LomCiara")->isChecked());
        QVERIFY(h.control<QCheckBox>("Riad")->isChecked());
        QVERIFY(h.control<QCheckBox>("Vymazanie")->isChecked());
        QCOMPARE(h.control<QLineEdit>("E1")->text(), QString("0.5"));
        QCOMPARE(h.w().picture(), before);
        QCOMPARE(h.boxes.size(), std::size_t{0});

        redo(h);
        QCOMPARE(h.state().LastIndex, -1);
        QCOMPARE(h.state().CurveType, telvor::kNoCurve);
        QVERIFY(!h.control<QAbstractButton>("kardinal")->isChecked());
        QVERIFY(!h.control<QCheckBox>("Vymazanie")->isChecked());
        QCOMPARE(h.control<QLineEdit>("E1")->text(), QString("1"));
        QVERIFY(h.isWhite());
    }

    // Undo and redo redraw as any handler does: a redraw that fails shows its box.
    void anUndoWhoseRedrawFailsShowsTheBox() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.press("kardinal");
        h.control<QLineEdit>("E1")->setText("abc");
        h.press("Res");
        QCOMPARE(h.boxes.size(), std::size_t{0});
        undo(h);
        QCOMPARE(h.boxes.size(), std::size_t{1});
        QCOMPARE(h.boxes[0].text, QString("Invalid variant type conversion."));
        QCOMPARE(h.points(), asPoints(kThreePoints));
        QVERIFY(h.isWhite());
    }

    // In a field the keys undo the typing, as in any text field; the points stay.
    void ctrlZInAFieldUndoesItsText() {
        WindowHarness h;
        h.click({100, 100});
        auto* e1 = h.control<QLineEdit>("E1");
        QTest::mouseClick(e1, Qt::LeftButton);
        QTest::keyClick(e1, Qt::Key_End);
        QTest::keyClick(e1, Qt::Key_5);
        QCOMPARE(e1->text(), QString("15"));
        QTest::keyClick(e1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e1->text(), QString("1"));
        QCOMPARE(h.state().LastIndex, 0);
    }
};

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
