// The tool window "Body": it opens from the menu beside the main window, which stays in use;
// it lists the points and follows every change; a coordinate typed there is one step of the
// history and redraws; what is no coordinate is refused with a word.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "constructions/catalog.h"
#include "files/point_set.h"
#include "state/fpu.h"
#include "ui/tools/points_window.h"
#include "ui/tools/teaching_views_window.h"
#include "window_harness.h"

using telvor::TPoint;
using namespace telvor::test;

namespace {

QTableWidget* tableOf(WindowHarness& h) {
    return h.w().findChild<QTableWidget*>("BodyTable");
}

// The table as the user reads it: "number: x, y" a row.
QStringList rows(WindowHarness& h) {
    QTableWidget* table = tableOf(h);
    QStringList shown;
    for (int row = 0; row < table->rowCount(); ++row) {
        shown << QString("%1: %2, %3")
                     .arg(table->item(row, 0)->text(), table->item(row, 1)->text(),
                          table->item(row, 2)->text());
    }
    return shown;
}

QStringList rowsOf(const std::vector<TPoint>& points) {
    QStringList shown;
    for (std::size_t i = 0; i < points.size(); ++i) {
        shown << QString("%1: %2, %3").arg(i).arg(points[i].X).arg(points[i].Y);
    }
    return shown;
}

// Types into a cell as the user does: the editor opens, the text goes in, Enter takes it.
void typeInto(WindowHarness& h, int row, int column, const QString& text) {
    QTableWidget* table = tableOf(h);
    table->setFocus();
    table->setCurrentCell(row, column);
    QTest::keyClick(table, Qt::Key_F2);
    const QPointer<QLineEdit> editor = table->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(editor.isNull());  // the text is taken before the editor goes
}

void undo(WindowHarness& h) {
    h.w().findChild<QAction*>("Undo1")->trigger();
}

}  // namespace

class PointsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { telvor::InitFpu(); }

    void opensFromTheMenuAndLeavesTheWindowInUse() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        auto* body = openBody(h);
        QVERIFY(body);
        QVERIFY(body->isVisible());
        QVERIFY(!body->isModal());
        QCOMPARE(body->windowTitle(), QString("Body"));
        QCOMPARE(h.w().findChild<QAction*>("Body1")->text(), QString("&Body..."));
        QCOMPARE(rows(h), (QStringList{"0: 100, 300", "1: 300, 100", "2: 500, 350"}));
        h.click({600, 200});
        QCOMPARE(h.state().LastIndex, 3);
        QCOMPARE(rows(h).last(), QString("3: 600, 200"));
    }

    // Neither tool window covers the picture, whichever of the two opens first. (The test's
    // screen is as large as the main window: both go over the controls, the teaching views from
    // the drawing area's top, "Body" from the screen's bottom; the placement on larger screens is
    // tool_window_placement_test's.)
    void coversNothingOfThePicture_data() {
        QTest::addColumn<bool>("bodyFirst");
        QTest::addColumn<int>("points");
        QTest::newRow("Body first") << true << 3;
        QTest::newRow("teaching views first") << false << 3;
        // The table asks for the room of all its rows, which the screen does not have.
        QTest::newRow("Body first, 41 points") << true << 41;
    }
    void coversNothingOfThePicture() {
        QFETCH(bool, bodyFirst);
        QFETCH(int, points);
        WindowHarness h;
        if (points == 3) {
            h.clickAll(kThreePoints);
        } else {
            for (int i = 0; i < points; ++i) {
                h.click({10 + 15 * i, 10 + 10 * i});
            }
        }
        telvor::PointsWindow* body = nullptr;
        telvor::TeachingViewsWindow* views = nullptr;
        if (bodyFirst) {
            body = openBody(h);
            views = openViews(h);
        } else {
            views = openViews(h);
            body = openBody(h);
        }
        QVERIFY(body && views);
        QVERIFY(QTest::qWaitForWindowExposed(views));
        const QWidget* area = h.control("Image");
        const QRect picture(area->mapToGlobal(QPoint(0, 0)), area->size());
        QVERIFY(!body->frameGeometry().intersects(picture));
        QVERIFY(!views->frameGeometry().intersects(picture));
        QVERIFY(views->frameGeometry().top() <= body->frameGeometry().top());
    }

    // The main window's keys work while "Body" is the active window.
    void theMainWindowsKeysWorkInBody_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("lastIndex");
        QTest::addColumn<int>("curveType");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Ctrl+Z") << QKeySequence("Ctrl+Z") << 1 << 0 << "";
        QTest::newRow("Ctrl+Y") << QKeySequence("Ctrl+Y") << 3 << 0 << "";
        QTest::newRow("Ctrl+S") << QKeySequence("Ctrl+S") << 2 << 0 << "Uloz body";
        QTest::newRow("Ctrl+O") << QKeySequence("Ctrl+O") << 2 << 0 << "Otvor body";
        QTest::newRow("Ctrl+3") << QKeySequence("Ctrl+3") << 2 << int(telvor::kBezier) << "";
    }
    void theMainWindowsKeysWorkInBody() {
        QFETCH(QKeySequence, keys);
        QFETCH(int, lastIndex);
        QFETCH(int, curveType);
        QFETCH(QString, dialog);
        WindowHarness h;
        h.clickAll({{100, 300}, {300, 100}, {500, 350}, {600, 200}});
        undo(h);  // something to redo
        QStringList opened;
        h.answerSave = [&](QFileDialog& d) {
            opened << d.windowTitle();
            return QDialog::Rejected;
        };
        auto* body = openBody(h);
        QVERIFY(body);
        QTRY_COMPARE(QGuiApplication::focusWindow(), body->windowHandle());
        tableOf(h)->setFocus();
        QTest::keySequence(body, keys);
        QCOMPARE(h.state().LastIndex, lastIndex);
        QCOMPARE(h.state().CurveType, curveType);
        QCOMPARE(opened, dialog.isEmpty() ? QStringList() : QStringList{dialog});
    }

    // Whatever changes the points, the table shows them as they are after it.
    void theListFollowsEveryChange_data() {
        QTest::addColumn<QString>("change");
        for (const char* change :
             {"click", "key", "delete", "pick up", "drag", "undo", "redo", "Reset", "open"}) {
            QTest::newRow(change) << change;
        }
    }
    void theListFollowsEveryChange() {
        QFETCH(QString, change);
        QTemporaryDir dir;
        WindowHarness h;
        h.clickAll(kThreePoints);
        openBody(h);
        h.w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.w()));
        if (change == "click") {
            h.click({600, 200});
        } else if (change == "key") {
            h.image()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(h.image(), Qt::Key_Space);
        } else if (change == "delete") {
            h.press("Vymazanie");
            h.click({290, 110});
        } else if (change == "pick up" || change == "drag") {
            h.click({310, 120}, Qt::RightButton);
            if (change == "drag") {
                h.moveOverImage({420, 180});
            }
        } else if (change == "undo" || change == "redo") {
            undo(h);
            if (change == "redo") {
                h.w().findChild<QAction*>("Redo1")->trigger();
            }
        } else if (change == "Reset") {
            h.press("Res");
        } else if (change == "open") {
            telvor::PointSet set;
            set.points = {{10, 20}, {-30, 40}};
            const QString name = dir.filePath("two.tvr");
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(telvor::EncodePointSet(set));
            file.close();
            h.w().openFile(name);
        }
        QVERIFY(h.boxes.empty());
        QCOMPARE(rows(h), rowsOf(h.points()));
    }

    // A coordinate typed in the window moves its point, redraws and is one step; off the area
    // within the range of point files is allowed.
    void aTypedCoordinateIsOneStep_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QPoint>("moved");
        QTest::newRow("x of point 1") << 1 << 1 << "250" << QPoint(250, 100);
        QTest::newRow("y of point 0") << 0 << 2 << "120" << QPoint(100, 120);
        QTest::newRow("blanks around") << 2 << 1 << " 640 " << QPoint(640, 350);
        QTest::newRow("off the area") << 0 << 2 << "-20" << QPoint(100, -20);
        QTest::newRow("the largest") << 1 << 1 << "1000000" << QPoint(1000000, 100);
        QTest::newRow("the smallest") << 1 << 2 << "-1000000" << QPoint(300, -1000000);
    }
    void aTypedCoordinateIsOneStep() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QPoint, moved);
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.press("Lagrange");
        const QImage before = h.w().picture();
        openBody(h);
        typeInto(h, row, column, typed);
        QCOMPARE(h.state().Points[row], (TPoint{moved.x(), moved.y()}));
        QVERIFY(h.w().picture() != before);
        if (QRect(0, 0, 649, 441).contains(moved)) {
            QVERIFY(h.showsStalePreview(moved));  // the marker's dot, under the curve
        }
        QCOMPARE(tableOf(h)->item(row, column)->text(), typed.trimmed());
        undo(h);
        QCOMPARE(h.points(), (std::vector<TPoint>{{100, 300}, {300, 100}, {500, 350}}));
        QCOMPARE(h.w().picture(), before);
        QCOMPARE(rows(h), rowsOf(h.points()));
    }

    // What is no whole number within the range is refused: the point stays, the cell shows it
    // again, a line says why, and no step is made.
    void whatIsNoCoordinateIsRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("beyond the largest") << "1000001";
        QTest::newRow("beyond the smallest") << "-1000001";
        QTest::newRow("far beyond") << "99999999999";
        QTest::newRow("a fraction") << "12.5";
        QTest::newRow("letters") << "abc";
        QTest::newRow("nothing") << "";
    }
    void whatIsNoCoordinateIsRefused() {
        QFETCH(QString, typed);
        WindowHarness h;
        h.clickAll(kThreePoints);
        openBody(h);
        auto* message = h.w().findChild<QLabel*>("BodyMessage");
        QVERIFY(message->text().isEmpty());
        typeInto(h, 1, 1, typed);
        QCOMPARE(h.points(), (std::vector<TPoint>{{100, 300}, {300, 100}, {500, 350}}));
        QCOMPARE(tableOf(h)->item(1, 1)->text(), QString("300"));
        QCOMPARE(message->text(), QString("\"%1\" nie je cele cislo od -1000000 do 1000000; bod "
                                          "ostal, kde bol.")
                                      .arg(typed));
        undo(h);
        QCOMPARE(h.state().LastIndex, 1);

        typeInto(h, 0, 1, "50");
        QVERIFY(message->text().isEmpty());
    }

    // During a drag a typed coordinate belongs to the drag, as a click does.
    void aCoordinateTypedDuringADragBelongsToIt() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        openBody(h);
        h.click({310, 110}, Qt::RightButton);
        typeInto(h, 0, 1, "150");
        h.click({320, 120}, Qt::RightButton);
        QCOMPARE(h.points(), (std::vector<TPoint>{{150, 300}, {320, 120}, {500, 350}}));
        undo(h);
        QCOMPARE(h.points(), (std::vector<TPoint>{{100, 300}, {300, 100}, {500, 350}}));
    }

    // The refusal has lines of its own between the table and "Zavriet", however narrow the
    // window and however long the text.
    void theRefusalHasLinesOfItsOwn_data() {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QString>("typed");
        QTest::newRow("a fraction") << false << "12.5";
        QTest::newRow("a fraction, narrow") << true << "12.5";
        QTest::newRow("a long text, narrow") << true << "1234567890 1234567890 1234567890";
    }
    void theRefusalHasLinesOfItsOwn() {
        QFETCH(bool, compact);
        QFETCH(QString, typed);
        WindowHarness h;
        h.clickAll(kThreePoints);
        telvor::PointsWindow* body = openBody(h);
        QVERIFY(body != nullptr);
        body->setCompact(compact);
        typeInto(h, 1, 1, typed);
        auto* message = body->findChild<QLabel*>("BodyMessage");
        const QWidget* close = body->findChild<QWidget*>("BodyZavriet");
        QTRY_VERIFY(message->isVisible() && !message->text().isEmpty());
        QCoreApplication::processEvents();
        const QRect table = tableOf(h)->geometry();
        const QRect line = message->geometry();
        QVERIFY2(
            line.top() >= table.bottom() && line.bottom() < close->mapTo(body, QPoint(0, 0)).y(),
            qPrintable(QString("table %1..%2, message %3..%4, Zavriet from %5")
                           .arg(table.top())
                           .arg(table.bottom())
                           .arg(line.top())
                           .arg(line.bottom())
                           .arg(close->mapTo(body, QPoint(0, 0)).y())));
        QVERIFY2(line.height() >= message->heightForWidth(line.width()),
                 qPrintable(QString("%1 pixels for lines of %2")
                                .arg(line.height())
                                .arg(message->heightForWidth(line.width()))));
    }

    // Eight points need no scrolling: the table is as tall as its rows.
    void eightPointsAreAllInSight_data() {
        QTest::addColumn<bool>("compact");
        QTest::newRow("at its size") << false;
        QTest::newRow("narrow") << true;
    }
    void eightPointsAreAllInSight() {
        QFETCH(bool, compact);
        WindowHarness h;
        h.clickAll(std::vector<QPoint>{{50, 50},
                                       {100, 100},
                                       {150, 150},
                                       {200, 200},
                                       {250, 250},
                                       {300, 300},
                                       {350, 350},
                                       {400, 400}});
        telvor::PointsWindow* body = openBody(h);
        QVERIFY(body != nullptr);
        body->setCompact(compact);
        QCoreApplication::processEvents();
        QTableWidget* table = tableOf(h);
        QCOMPARE(table->rowCount(), 8);
        QCOMPARE(table->verticalScrollBar()->maximum(), 0);
    }
};

QTEST_MAIN(PointsWindowTest)
#include "points_window_test.moc"
