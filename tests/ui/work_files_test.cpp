// The real window with files: point sets opened, saved and dropped, figures exported.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "bad_point_sets.h"
#include "constructions/catalog.h"
#include "lecture_points.h"
#include "raster/raster_canvas.h"
#include "render/refres.h"
#include "state/fpu.h"
#include "svg_reading.h"
#include "test_files.h"
#include "window_harness.h"

using telvor::PointSet;
using telvor::TPoint;
using telvor::testing::ContentsOf;
using namespace telvor::test;

namespace {

// The picture that the redraw paints for a point set, as telvor-render paints it.
QImage pictureOf(const PointSet& set) {
    // The set goes into a fresh state, not the window's, so a test can compare the window's
    // picture with one that owes nothing to earlier clicks.
    std::unique_ptr<telvor::EditorState> s = telvor::FirstSeenState();
    telvor::TakePointSet(*s, set);
    telvor::RasterCanvas canvas;
    telvor::Refres(*s, canvas);
    return canvas.image();
}

// Plays a drag of one local file over the centre of the target. As in a real drag, the drop is
// sent only when the enter event was accepted; entered reports which it was. sendEvent returns
// after the handlers have run, so the mime data may live on the stack.
void dropOn(QWidget* target, const QString& file, bool& entered) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    // The path also travels as text, which a line edit would accept on its own. Without it the
    // drop over a field could not show that the file is opened rather than its path typed in.
    data.setText(file);
    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    entered = enter.isAccepted();
    if (entered) {
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }
}

}  // namespace

// Qt Test runs the private slots; one whose name ends in _data fills the table for the slot of the
// same name without it. Each test makes its own directory and window, so none depends on what
// another left behind.
class WorkFilesTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before the first test, so the window and pictureOf both calculate after the same
    // floating-point setup.
    void initTestCase() { telvor::InitFpu(); }

    // Opening sets the points, presses the curve's button and sets the fields and the two
    // boxes of the file; the other boxes stay; the picture is the file's.
    void openingShowsThePointSet() {
        QTemporaryDir dir;
        const QString file = writePointSet(dir, kLecture);
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.press("Vykr");
        // The answer has to be in place before the key is sent, because the file dialog is met
        // while the shortcut is being handled.
        h.answerWith(file);
        QTest::keyClick(&h.w(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(h.boxes.size(), std::size_t{0});
        QCOMPARE(h.points(), kLecture.points);
        QCOMPARE(h.state().CurveType, telvor::kBetaSpline);
        QVERIFY(h.control<QAbstractButton>("Beta")->isChecked());
        // LomCiara comes from the file and Vykr from the press above. Riad, which is checked in a
        // new window, is gone because the file turns it off.
        QCOMPARE(h.checkedBoxes(), (QStringList{"LomCiara", "Vykr"}));
        QCOMPARE(h.fieldTexts(), (QStringList{"2", "1", "3"}));
        QCOMPARE(h.w().picture(), pictureOf(kLecture));
    }

    // A drag holds an index into the points. Opening replaces those points, so the index must go
    // back to kNoDrag, or the next mouse move would shift a point of the new set.
    void openingEndsADrag() {
        QTemporaryDir dir;
        const QString file = writePointSet(dir, kLecture);
        WindowHarness h;
        h.clickAll(kThreePoints);
        // The right button on an existing point picks it up, and the file is opened while it is
        // still held.
        h.click(kThreePoints[0], Qt::RightButton);
        h.w().openFile(file);
        QCOMPARE(h.state().DragIndex, telvor::kNoDrag);
        h.moveOverImage({20, 20});
        QCOMPARE(h.points(), kLecture.points);
    }

    // One undo must bring back everything the opening replaced: curve, pressed button, boxes,
    // field texts and picture. One redo must then bring the file's set again.
    void openingIsAStep() {
        QTemporaryDir dir;
        const QString file = writePointSet(dir, kLecture);
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.press("Lagrange");
        const QImage before = h.w().picture();
        h.w().openFile(file);
        h.w().findChild<QAction*>("Undo1")->trigger();
        QCOMPARE(h.state().CurveType, telvor::kLagrange);
        QVERIFY(h.control<QAbstractButton>("Lagrange")->isChecked());
        QCOMPARE(h.checkedBoxes(), QStringList{"Riad"});
        QCOMPARE(h.fieldTexts(), (QStringList{"1", "0", "3"}));
        QCOMPARE(h.w().picture(), before);
        h.w().findChild<QAction*>("Redo1")->trigger();
        QCOMPARE(h.points(), kLecture.points);
        QCOMPARE(h.w().picture(), pictureOf(kLecture));
    }

    // Every bad file of the table: one box naming the file and the fault; nothing changes.
    void aBadFileChangesNothing_data() {
        // The table holds just an index, which spares registering BadPointSet as a meta type. The
        // test calls BadPointSets() again and looks the row up, so both calls must give the same
        // order.
        QTest::addColumn<int>("row");
        const auto rows = telvor::testing::BadPointSets();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QTest::newRow(rows[i].name) << static_cast<int>(i);
        }
    }
    void aBadFileChangesNothing() {
        QFETCH(int, row);
        const telvor::testing::BadPointSet bad = telvor::testing::BadPointSets()[row];
        QTemporaryDir dir;
        const QString name = bad.make(QDir(dir.path()));
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.press("Lagrange");
        const QImage before = h.w().picture();
        h.w().openFile(name);
        QCOMPARE(h.boxes.size(), std::size_t{1});
        QCOMPARE(h.boxes[0].title, QString("Telvor2000"));
        const QString expected =
            "Cannot read points from " + name + ": " + QString::fromStdString(bad.reason);
        // Only the start is fixed, since the message may go on after the reason; the full stop at
        // the end is checked separately.
        QVERIFY2(h.boxes[0].text.startsWith(expected), qPrintable(h.boxes[0].text));
        QVERIFY(h.boxes[0].text.endsWith('.'));
        QCOMPARE(h.points().size(), kThreePoints.size());
        QCOMPARE(h.state().CurveType, telvor::kLagrange);
        QCOMPARE(h.fieldTexts(), (QStringList{"1", "0", "3"}));
        QCOMPARE(h.w().picture(), before);
        // A failed opening must not add an undo step. The undo therefore takes back the last
        // click, leaving 2 of the 3 points; had the opening been recorded, all 3 would still be
        // there.
        QVERIFY(h.w().findChild<QAction*>("Undo1")->isEnabled());
        h.w().findChild<QAction*>("Undo1")->trigger();
        QCOMPARE(h.points().size(), kThreePoints.size() - 1);
    }

    // Saved under a name without extension, the file gets .tvr and holds the window's work.
    void savingWritesThePointSet() {
        QTemporaryDir dir;
        WindowHarness h;
        h.clickAll(kThreePoints);
        // The leading space is deliberate: the set keeps the field's text, not its number, so " 2"
        // must come back from the file unchanged.
        h.control<QLineEdit>("E1")->setText(" 2");
        h.press("kardinal");
        h.press("LomCiara");
        // Riad starts checked, so this press clears it, while the press before it sets LomCiara.
        // That gives the true and false at the end of the expected set.
        h.press("Riad");
        h.answerSave = [&](QFileDialog& dialog) {
            // QCOMPARE leaves its function with a plain return when it fails, which a lambda
            // returning a dialog code cannot do. The checks sit in a void lambda called at once,
            // so the dialog is answered even after a failure.
            [&] {
                QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
                QCOMPARE(dialog.defaultSuffix(), QString("tvr"));
                QCOMPARE(dialog.nameFilters().constFirst(), QString("Body Telvor2000 (*.tvr)"));
            }();
            dialog.selectFile(dir.filePath("lecture"));
            return QDialog::Accepted;
        };
        QTest::keyClick(&h.w(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(h.boxes.size(), std::size_t{0});
        const PointSet saved =
            telvor::ParsePointSet(ContentsOf(dir.filePath("lecture.tvr")), "lecture.tvr");
        QCOMPARE(saved.points.size(), kThreePoints.size());
        QVERIFY(saved == (PointSet{{{100, 300}, {300, 100}, {500, 350}},
                                   telvor::kCardinal,
                                   " 2",
                                   "0",
                                   "3",
                                   true,
                                   false}));
    }

    void savingToAFileThatCannotBeCreatedShowsTheError() {
        QTemporaryDir dir;
        WindowHarness h;
        h.clickAll(kThreePoints);
        // The new temporary directory has no subdirectory "missing", so the file cannot be created
        // there.
        h.answerWith(dir.filePath("missing/lecture.tvr"));
        h.w().findChild<QAction*>("SavePoints1")->trigger();
        QCOMPARE(h.boxes.size(), std::size_t{1});
        QCOMPARE(h.boxes[0].text,
                 "Cannot create file " + dir.filePath("missing/lecture.tvr") + ".");
    }

    // The format follows the filter, or the extension of the typed name.
    void exportWritesEachFormat_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("start");
        // The hex escape ends after 89 because P is not a hex digit, so the expected start is that
        // byte followed by the letters PNG.
        QTest::newRow("PNG") << "PNG (*.png)"
                             << "figure"
                             << "figure.png" << QByteArray("\x89PNG");
        QTest::newRow("SVG") << "SVG (*.svg)"
                             << "figure"
                             << "figure.svg" << QByteArray("<?xml");
        QTest::newRow("PDF") << "PDF (*.pdf)"
                             << "figure"
                             << "figure.pdf" << QByteArray("%PDF-");
        // The typed extension wins over the chosen filter, and no .png is added after it.
        QTest::newRow("typed SVG under the PNG filter") << "PNG (*.png)"
                                                        << "figure.svg"
                                                        << "figure.svg" << QByteArray("<?xml");
        QTest::newRow("TikZ") << "TikZ (*.tex)"
                              << "figure"
                              << "figure.tex" << QByteArray("% Telvor2000 figure");
        // The extension is matched without regard to case, and the file keeps the spelling that
        // was typed.
        QTest::newRow("typed TikZ under the PDF filter")
            << "PDF (*.pdf)"
            << "figure.TEX"
            << "figure.TEX" << QByteArray("% Telvor2000 figure");
    }
    void exportWritesEachFormat() {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.press("Bezier");
        h.answerWith(dir.filePath(typed), filter);
        h.w().findChild<QAction*>("ExportPicture1")->trigger();
        QCOMPARE(h.boxes.size(), std::size_t{0});
        const QByteArray contents = ContentsOf(dir.filePath(written));
        QVERIFY2(contents.startsWith(start), qPrintable(written + " holds no such figure"));
        // PNG is compared pixel by pixel and SVG by its elements; PDF and TikZ are checked by
        // their first bytes alone. Both images are brought to RGB32 because a decoded PNG may have
        // another pixel format, and images of different formats do not compare equal.
        if (written.endsWith(".png")) {
            QCOMPARE(QImage::fromData(contents, "PNG").convertToFormat(QImage::Format_RGB32),
                     h.w().picture().convertToFormat(QImage::Format_RGB32));
        } else if (written.endsWith(".svg")) {
            const auto svg = telvor::testing::ReadSvg(contents);
            QCOMPARE(svg.error, QString());
            QCOMPARE(svg.circles, 3);
            QCOMPARE(svg.strokedWith("#0000ff").size(), std::size_t{1});
        }
    }

    // The figure shows what the picture shows: here the white area of a failed redraw, not the
    // curve that a text typed since would draw.
    void anExportedFigureIsThePictures() {
        QTemporaryDir dir;
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.control<QLineEdit>("E1")->setText("abc");
        h.press("kardinal");
        // Typing alone does not redraw, so the picture stays white although the field is valid
        // again. An export that drew from the current fields would show a curve here.
        h.control<QLineEdit>("E1")->setText("1");
        QVERIFY(h.isWhite());
        h.answerWith(dir.filePath("figure.png"), "PNG (*.png)");
        h.w().findChild<QAction*>("ExportPicture1")->trigger();
        QCOMPARE(h.boxes.size(), std::size_t{1});  // the redraw's, not the export's
        QCOMPARE(QImage(dir.filePath("figure.png")).convertToFormat(QImage::Format_RGB32),
                 h.w().picture().convertToFormat(QImage::Format_RGB32));
    }

    // A point-set file dropped on the window opens, also over a field, which keeps its text.
    void droppingAPointSetOpensIt_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("the drawing area") << "Image";
        QTest::newRow("a field") << "E1";
    }
    void droppingAPointSetOpensIt() {
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString file = writePointSet(dir, kLecture);
        WindowHarness h;
        bool entered = false;
        // The temporary byte array lives until the whole call ends, so the name pointer is valid
        // during the lookup.
        dropOn(h.control(target.toLatin1().constData()), file, entered);
        QVERIFY(entered);
        // Waits for the points while events are processed, so the file may also be opened after
        // the drop event has returned.
        QTRY_COMPARE(h.points(), kLecture.points);
        QCOMPARE(h.fieldTexts(), (QStringList{"2", "1", "3"}));
    }

    void otherFilesAreNotTaken() {
        QTemporaryDir dir;
        const QString picture = dir.filePath("figure.png");
        // An empty file is enough, since it is to be refused at the enter event; the temporary
        // QFile closes it at the end of the statement.
        QFile(picture).open(QIODevice::WriteOnly);
        WindowHarness h;
        // Starts as the opposite of the expected result, so the check below rests on what dropOn
        // reports.
        bool entered = true;
        dropOn(&h.w(), picture, entered);
        QVERIFY(!entered);
    }
};

// Supplies main with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(WorkFilesTest)
#include "work_files_test.moc"
