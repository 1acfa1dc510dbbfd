// The real window with unsaved work: the title and its mark, the question before unsaved points
// are closed or opened over, the autosave, and the work that a killed window left, offered back.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "constructions/catalog.h"
#include "files/point_set.h"
#include "lecture_points.h"
#include "left_work.h"
#include "state/fpu.h"
#include "window_harness.h"

using telvor::PointSet;
using telvor::TPoint;
using namespace telvor::test;

namespace {

// Both questions are compared whole with the text of the box, so a change of wording in the window
// has to be made here too.
const QString kQuestion = "Body nie su ulozene. Ulozit ich?";
const QString kLeftWorkQuestion =
    "Okno, ktore sa neukoncilo riadne, zanechalo neulozene body. Obnovit ich?";

// The three points of kThreePoints as the window keeps them, with the settings after Reset.
PointSet threePointsWith(int curveType) {
    // The fields not set here keep the defaults of PointSet. The tests compare whole sets, so
    // these defaults have to equal the settings of a window after Reset.
    PointSet set;
    set.points = asPoints(kThreePoints);
    set.curveType = curveType;
    return set;
}

// Answers a box in a real modal loop with a key, as the user does.
int answerWithKey(QMessageBox& box, Qt::Key key) {
    // exec blocks until the box is closed, so the key is queued first and delivered by the box's
    // own event loop. With the box as context, the timer is dropped if the box goes away before it
    // fires.
    QTimer::singleShot(0, &box, [&box, key] { QTest::keyClick(&box, key); });
    return box.exec();
}

}  // namespace

// Each test drives a WindowHarness and looks at three things: what the window shows, which boxes
// it raised, and which files lie in the autosave folder. The harness keeps questions apart from
// boxes, which hold the reports, so tests can require one without the other. Autosaves are checked
// with the QTRY macros, which keep the event loop running until the files are as expected or time
// runs out. Windows are locals of the tests, so they end before cleanup removes the folders they
// write to.
class UnsavedWorkTest : public QObject {
    Q_OBJECT

  private:
    // Kept apart from files_, so that a set saved by the user is never counted as an autosave.
    std::unique_ptr<QTemporaryDir> state_;  // the test's XDG_STATE_HOME
    std::unique_ptr<QTemporaryDir> files_;  // the user's point sets

    QString autosaveFolder() const { return state_->filePath("telvor"); }
    // Hidden files are listed too, as QDir would otherwise pass over them and a leftover could go
    // unnoticed. A folder that does not exist yet gives an empty list.
    QStringList autosaveFiles(const QString& pattern = "*") const {
        return QDir(autosaveFolder()).entryList({pattern}, QDir::Files | QDir::Hidden);
    }
    // One set for each .tvr file, so the size of the result also tells how many pieces of work are
    // kept.
    std::vector<PointSet> autosaved() const {
        std::vector<PointSet> sets;
        for (const QString& name : autosaveFiles("*.tvr")) {
            sets.push_back(telvor::ReadPointSet(QDir(autosaveFolder()).filePath(name)));
        }
        return sets;
    }
    // Writes the file at each call, so a test gets a readable lecture.tvr without any preparation.
    QString lectureFile() const {
        const QString name = files_->filePath("lecture.tvr");
        telvor::WritePointSet(name, kLecture);
        return name;
    }
    PointSet savedIn(const QString& name) const {
        return telvor::ReadPointSet(files_->filePath(name));
    }

    // Turns the step names of the data tables into actions on the window, so that a row can
    // describe a whole session as a list of words.
    void take(WindowHarness& h, const QString& step) {
        if (step == "place") {
            h.clickAll(kThreePoints);
        } else if (step == "place one") {
            h.click({200, 200});
        } else if (step == "undo") {
            entry(h, "Undo1")->trigger();
        } else if (step == "open") {
            h.w().openFile(lectureFile());
        } else if (step == "pick up" || step == "put down") {
            // Both steps are the same right click: the first takes the point of the lecture set
            // lying there, the second puts it down on the same spot. They therefore need "open"
            // before them.
            h.click({100, 300}, Qt::RightButton);
        } else if (step == "reset") {
            h.press("Res");
        } else if (step == "curve") {
            h.press("Lagrange");
        } else if (step == "save" || step == "save odd") {
            // The file name has to be set before the menu entry is triggered, because the save
            // asks for it during the trigger.
            h.answerWith(files_->filePath(step == "save" ? "work.tvr" : "odd[*].tvr"));
            entry(h, "SavePoints1")->trigger();
        } else {
            // QFAIL returns from this helper only. The calling test is marked as failed but goes
            // on with its next step.
            QFAIL(qPrintable("no such step: " + step));
        }
    }

  private slots:
    void initTestCase() { telvor::InitFpu(); }
    // Qt Test calls this before each row, so no row sees the files of another. The variable has to
    // be set before a harness is built, since the window finds its autosave folder through it.
    void init() {
        state_ = std::make_unique<QTemporaryDir>();
        files_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_STATE_HOME", QFile::encodeName(state_->path()));
    }
    // A QTemporaryDir deletes its folder with everything in it when it is destroyed.
    void cleanup() {
        state_.reset();
        files_.reset();
    }

    // The title as the desktop shows it, the mark included.
    void theTitleShowsTheFileAndTheMark_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("modified");
        const QString lecture = "lecture.tvr - Telvor2000";
        const QString changedLecture = "lecture.tvr* - Telvor2000";
        QTest::newRow("nothing") << QStringList() << "Telvor2000" << false;
        QTest::newRow("points placed") << QStringList{"place"} << "Telvor2000*" << true;
        // Three points take three undo steps. Back at no points there is nothing to lose, so the
        // mark goes.
        QTest::newRow("points placed and undone")
            << QStringList{"place", "undo", "undo", "undo"} << "Telvor2000" << false;
        QTest::newRow("a curve chosen") << QStringList{"curve"} << "Telvor2000" << false;
        QTest::newRow("opened") << QStringList{"open"} << lecture << false;
        QTest::newRow("opened, a point placed")
            << QStringList{"open", "place one"} << changedLecture << true;
        QTest::newRow("opened, a point picked up")
            << QStringList{"open", "pick up"} << changedLecture << true;
        // The mark depends on what the points are, not on how many steps were taken: back at the
        // file's content, the title is unmarked again.
        QTest::newRow("opened, a point picked up and put down where it was")
            << QStringList{"open", "pick up", "put down"} << lecture << false;
        // The points differ from the file's, yet an empty area counts as nothing unsaved. The
        // title keeps the file's name.
        QTest::newRow("opened, then Reset: no point to lose")
            << QStringList{"open", "reset"} << lecture << false;
        QTest::newRow("placed, then saved")
            << QStringList{"place", "save"} << "work.tvr - Telvor2000" << false;
        QTest::newRow("saved, then a point placed")
            << QStringList{"place", "save", "place one"} << "work.tvr* - Telvor2000" << true;
        // Qt replaces "[*]" in a window title by the mark, so one that belongs to the file's name
        // has to be escaped to be shown as it is.
        QTest::newRow("saved under a name with [*], then a point placed")
            << QStringList{"place", "save odd", "place one"} << "odd[*].tvr* - Telvor2000" << true;
    }
    void theTitleShowsTheFileAndTheMark() {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(bool, modified);
        WindowHarness h;
        for (const QString& step : steps) {
            take(h, step);
        }
        // The window handle holds the title after Qt has put in or removed the mark; windowTitle()
        // would still return the raw "[*]".
        QCOMPARE(h.w().windowHandle()->title(), shown);
        QCOMPARE(h.w().isWindowModified(), modified);
        QCOMPARE(h.boxes.size(), std::size_t{0});
    }

    // Every way of closing asks; only Discard and a save that succeeds let the window close.
    void closingAsksAboutUnsavedPoints_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saves");
        // Four routes with two answers each give eight rows. The rows after the loop try the keys
        // and the ways a save can end on selected routes only.
        for (const char* route : {"Koniec", "Enter on Koniec", "hidden Exit entry", "frame"}) {
            QTest::addRow("%s, Cancel", route) << route << "Cancel" << false << false;
            QTest::addRow("%s, Discard", route) << route << "Discard" << true << false;
        }
        QTest::newRow("Enter on Koniec, Escape") << "Enter on Koniec"
                                                 << "Escape" << false << false;
        QTest::newRow("frame, Escape") << "frame"
                                       << "Escape" << false << false;
        QTest::newRow("Koniec, Save") << "Koniec"
                                      << "Save" << true << true;
        QTest::newRow("Koniec, Enter: Save") << "Koniec"
                                             << "Enter" << true << true;
        // No file name is set for this row, which stands for a cancelled file dialog. The window
        // has to stay open as if Cancel had been chosen.
        QTest::newRow("Koniec, Save, the dialog cancelled") << "Koniec"
                                                            << "Save, cancelled" << false << false;
        QTest::newRow("Koniec, Save to a file that cannot be created")
            << "Koniec"
            << "Save, fails" << false << false;
    }
    void closingAsksAboutUnsavedPoints() {
        QFETCH(QString, route);
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saves);
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.press("Lagrange");
        const QImage before = h.w().picture();
        const std::vector<PointSet> work{threePointsWith(telvor::kLagrange)};
        // Waits until the work is really on disk. Without this, the check for an empty folder
        // after closing could pass merely because nothing had been written yet.
        QTRY_VERIFY(autosaved() == work);
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        h.answerQuestion = [&](QMessageBox& box) {
            // The default button is read here because the box is at hand only during the question.
            defaultButton = box.standardButton(box.defaultButton());
            // Escape and Enter go through the real box, to prove which button each key stands for.
            // The other answers are returned directly and the box is never run.
            if (answer == "Escape") {
                return answerWithKey(box, Qt::Key_Escape);
            }
            if (answer == "Enter") {
                return answerWithKey(box, Qt::Key_Return);
            }
            // All three answers beginning with "Save" press Save; they differ only in the file
            // name prepared below.
            return int(answer.startsWith("Save") ? QMessageBox::Save
                       : answer == "Discard"     ? QMessageBox::Discard
                                                 : QMessageBox::Cancel);
        };
        if (answer == "Save, fails") {
            // The folder "missing" does not exist, so the file cannot be created and the save
            // fails after the user has agreed to it.
            h.answerWith(files_->filePath("missing/work.tvr"));
        } else if (answer != "Save, cancelled") {
            h.answerWith(files_->filePath("work.tvr"));
        }

        auto* koniec = h.control<QPushButton>("Exit2");
        if (route == "Koniec") {
            h.press("Exit2");
        } else if (route == "Enter on Koniec") {
            koniec->setFocus();
            QTest::keyClick(koniec, Qt::Key_Return);
        } else if (route == "hidden Exit entry") {
            entry(h, "Exit1")->trigger();
        } else {
            // Closes the native window, as the desktop does when the user clicks the frame's close
            // button, without going through a control of the program.
            h.w().windowHandle()->close();
        }

        // Exactly one question on each route: a button that ends in closing the window must not
        // ask once for itself and again for the close.
        QCOMPARE(h.questions.size(), std::size_t{1});
        QCOMPARE(h.questions[0].text, kQuestion);
        QCOMPARE(h.questions[0].title, QString("Telvor2000"));
        QCOMPARE(h.questions[0].buttons,
                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(defaultButton, QMessageBox::Save);
        QCOMPARE(h.w().isVisible(), !closes);
        // This also covers the failed save, which must not leave a file in the folder itself.
        QCOMPARE(QFile::exists(files_->filePath("work.tvr")), saves);
        if (saves) {
            QVERIFY(savedIn("work.tvr") == threePointsWith(telvor::kLagrange));
        }
        if (closes) {
            // The answer settled what happens to the points, so the autosave has to go after
            // Discard as well as after Save.
            QTRY_COMPARE(autosaveFiles("*.tvr"), QStringList());
            return;
        }
        // Only the failed save is reported; a cancelled one is the user's own choice. From here on
        // the window must be just as it was before the question.
        QCOMPARE(h.boxes.size(), std::size_t(answer == "Save, fails" ? 1 : 0));
        QCOMPARE(h.points(), asPoints(kThreePoints));
        QCOMPARE(h.state().CurveType, telvor::kLagrange);
        QCOMPARE(h.w().picture(), before);
        // The raw title has no file name in it: a save that failed or was cancelled must not leave
        // its name on the window.
        QCOMPARE(h.w().windowTitle(), QString("Telvor2000[*]"));
        QVERIFY(entry(h, "Undo1")->isEnabled());
        QTRY_VERIFY(autosaved() == work);
    }

    // With nothing to lose the window closes at once, as it always did.
    void nothingUnsavedClosesAtOnce_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("opened") << QStringList{"open"};
        QTest::newRow("saved") << QStringList{"place", "save"};
        QTest::newRow("placed and undone") << QStringList{"place", "undo", "undo", "undo"};
        QTest::newRow("opened, then Reset") << QStringList{"open", "reset"};
    }
    void nothingUnsavedClosesAtOnce() {
        QFETCH(QStringList, steps);
        WindowHarness h;
        for (const QString& step : steps) {
            take(h, step);
        }
        h.press("Exit2");
        QCOMPARE(h.questions.size(), std::size_t{0});
        QVERIFY(!h.w().isVisible());
        QTRY_COMPARE(autosaveFiles("*.tvr"), QStringList());
    }

    // The file is read first: a bad file asks nothing; a good one asks before it replaces the
    // unsaved points.
    void openingOverUnsavedPointsAsks_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("opens");
        // In each row the window starts with three unsaved points, and "opens" tells whether the
        // lecture's points replace them.
        QTest::newRow("Cancel") << "Cancel" << false;
        QTest::newRow("Discard") << "Discard" << true;
        QTest::newRow("Save") << "Save" << true;
        QTest::newRow("a bad file") << "none" << false;
    }
    void openingOverUnsavedPointsAsks() {
        QFETCH(QString, answer);
        QFETCH(bool, opens);
        WindowHarness h;
        h.clickAll(kThreePoints);
        const QImage before = h.w().picture();
        h.answerQuestion = [&](QMessageBox&) {
            return int(answer == "Save"      ? QMessageBox::Save
                       : answer == "Discard" ? QMessageBox::Discard
                                             : QMessageBox::Cancel);
        };
        // The name is prepared for each answer, not just for Save, so the check that work.tvr
        // exists only after Save means something.
        h.answerWith(files_->filePath("work.tvr"));
        QString file = lectureFile();
        if (answer == "none") {
            file = files_->filePath("missing.tvr");
        }
        h.w().openFile(file);
        // A file that cannot be read gives one report and no question, and a readable one gives
        // one question and no report.
        QCOMPARE(h.questions.size(), std::size_t(answer == "none" ? 0 : 1));
        QCOMPARE(h.boxes.size(), std::size_t(answer == "none" ? 1 : 0));
        QCOMPARE(QFile::exists(files_->filePath("work.tvr")), answer == "Save");
        if (answer == "Save") {
            // No curve was chosen in this test, so the saved set must say so, unlike the one in
            // the closing test.
            QVERIFY(savedIn("work.tvr") == threePointsWith(telvor::kNoCurve));
        }
        if (opens) {
            QCOMPARE(h.points(), kLecture.points);
            // The title names the opened file and not work.tvr, even when the old points were
            // saved there a moment before.
            QCOMPARE(h.w().windowTitle(), QString("lecture.tvr[*] - Telvor2000"));
            QVERIFY(!h.w().isWindowModified());
            QTRY_COMPARE(autosaveFiles("*.tvr"), QStringList());
        } else {
            QCOMPARE(h.points(), asPoints(kThreePoints));
            QCOMPARE(h.w().picture(), before);
            QCOMPARE(h.w().windowTitle(), QString("Telvor2000[*]"));
        }
    }

    // The autosave holds the points as the history knows them: a drag in progress is not yet
    // written, the points it ends with are.
    void theAutosaveHoldsTheUnsavedWork() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.press("Bezier");
        PointSet expected = threePointsWith(telvor::kBezier);
        QTRY_VERIFY(autosaved() == std::vector<PointSet>{expected});

        // A box clicked during the drag, with the pointer still over the area.
        h.click({300, 100}, Qt::RightButton);
        // The point is now under way to (320, 130). The click on the box below causes an autosave
        // in the middle of the drag, which must hold the new polygon setting but still the old
        // place of the point.
        h.moveOverImage({320, 130});
        h.control<QCheckBox>("LomCiara")->click();
        expected.polygon = true;
        QTRY_VERIFY(autosaved() == std::vector<PointSet>{expected});
        h.click({320, 130}, Qt::RightButton);
        // The second right click ends the drag, and only now does the expected set take the
        // point's new place.
        expected.points[1] = {320, 130};
        QTRY_VERIFY(autosaved() == std::vector<PointSet>{expected});

        h.control<QLineEdit>("E1")->setText("2");
        h.press("Riad");
        // One press of the button changes two settings at once: the text of the field becomes part
        // of the work, and the markers are expected to be off.
        expected.e1 = "2";
        expected.markers = false;
        QTRY_VERIFY(autosaved() == std::vector<PointSet>{expected});

        // The autosave follows the unsaved state both ways: saving removes it, a further point
        // brings it back, and undoing that point returns to the saved set and removes it again.
        take(h, "save");
        QTRY_COMPARE(autosaveFiles("*.tvr"), QStringList());
        take(h, "place one");
        QTRY_COMPARE(autosaved().size(), std::size_t{1});
        take(h, "undo");
        QTRY_COMPARE(autosaveFiles("*.tvr"), QStringList());
    }

    void aWindowThatEndsInOrderLeavesNothing_data() {
        QTest::addColumn<bool>("closed");
        QTest::newRow("closed with Discard") << true;
        QTest::newRow("destroyed") << false;
    }
    void aWindowThatEndsInOrderLeavesNothing() {
        QFETCH(bool, closed);
        {
            // The inner block ends the window before the folder is checked. In the "destroyed" row
            // that is the only end it gets, with no question asked first.
            WindowHarness h;
            h.clickAll(kThreePoints);
            QTRY_COMPARE(autosaved().size(), std::size_t{1});
            if (closed) {
                // No answer is set here, so the row relies on the harness's own answer letting the
                // window close; the next check would fail otherwise.
                h.press("Exit2");
                QVERIFY(!h.w().isVisible());
            }
        }
        // The pattern is left out on purpose: no file of any name may remain, not just no .tvr
        // file.
        QTRY_COMPARE(autosaveFiles(), QStringList());
    }

    void anAutosaveThatCannotBeWrittenIsReportedOnce() {
        // An ordinary file stands where the state folder should be, so no folder can be made below
        // it and each autosave fails. The variable is set again before the window is built, and
        // init restores it for the next test.
        const QString blocking = state_->filePath("file");
        QFile(blocking).open(QIODevice::WriteOnly);
        qputenv("XDG_STATE_HOME", QFile::encodeName(blocking));
        WindowHarness h;
        h.click({100, 100});
        QTRY_COMPARE(h.boxes.size(), std::size_t{1});
        QVERIFY2(h.boxes[0].text.startsWith("Cannot create file " + blocking + "/telvor/autosave-"),
                 qPrintable(h.boxes[0].text));
        QCOMPARE(h.boxes[0].icon, QMessageBox::Critical);
        h.click({200, 100});
        h.click({300, 100});
        // There is no event to wait for when nothing should happen, so the test lets the event
        // loop run for a while to give a second report its chance.
        QTest::qWait(200);
        QCOMPARE(h.boxes.size(), std::size_t{1});
        // The failed autosave must not get in the way of the work itself: all three clicks placed
        // their points.
        QCOMPARE(h.points().size(), std::size_t{3});
    }

    // Work that a killed window left is offered back in a question whose default button
    // restores it, as unsaved work. Escape and a closed question mean "not now": the work stays
    // for the next start, which offers it again; only Discard removes it.
    void leftWorkIsOfferedBack_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("Enter") << "Enter"
                               << "restored";
        QTest::newRow("Discard") << "Discard"
                                 << "removed";
        QTest::newRow("Escape") << "Escape"
                                << "kept";
        QTest::newRow("closed") << "close"
                                << "kept";
    }
    void leftWorkIsOfferedBack() {
        QFETCH(QString, answer);
        QFETCH(QString, outcome);
        // The work has to lie in the folder before the window makes its offer.
        QVERIFY(telvor::testing::LeaveWorkAsAKilledWindow(autosaveFolder(), kLecture));
        auto h = std::make_unique<WindowHarness>();
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
        h->answerQuestion = [&](QMessageBox& box) {
            // Both buttons are read from the live box: Enter takes the default one, while Escape
            // and closing the box take the escape one.
            defaultButton = box.standardButton(box.defaultButton());
            escapeButton = box.standardButton(box.escapeButton());
            if (answer == "Discard") {
                // The click is queued, like the keys, because exec does not return before the box
                // is closed.
                QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Discard)->click(); });
                return box.exec();
            }
            if (answer == "close") {
                QTimer::singleShot(0, &box, [&box] { box.close(); });
                return box.exec();
            }
            return answerWithKey(box, answer == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
        };
        h->w().offerLeftWork();
        QCOMPARE(h->questions.size(), std::size_t{1});
        QCOMPARE(h->questions[0].text, kLeftWorkQuestion);
        QCOMPARE(h->questions[0].buttons,
                 QMessageBox::Yes | QMessageBox::Cancel | QMessageBox::Discard);
        QCOMPARE(defaultButton, QMessageBox::Yes);
        QCOMPARE(escapeButton, QMessageBox::Cancel);
        QCOMPARE(h->boxes.size(), std::size_t{0});
        if (outcome == "removed") {
            // LastIndex is the index of the last point, so -1 means that there is none: the work
            // was not restored.
            QCOMPARE(h->state().LastIndex, -1);
            QCOMPARE(h->w().windowTitle(), QString("Telvor2000"));
            QTRY_COMPARE(autosaveFiles("*.tvr"), QStringList());
            // A second window proves that the work is gone for good and is not offered again.
            WindowHarness next;
            next.w().offerLeftWork();
            QCOMPARE(next.questions.size(), std::size_t{0});
            return;
        }
        if (outcome == "kept") {
            QCOMPARE(h->state().LastIndex, -1);
            QCOMPARE(h->w().windowTitle(), QString("Telvor2000"));
            // The window's own work is kept apart from the left work, which a window started
            // meanwhile offers, and so does the next start once this window has ended.
            h->click({200, 200});
            // Two files now: the work that was left and this window's own point.
            QTRY_COMPARE(autosaved().size(), std::size_t{2});
            WindowHarness meanwhile;
            meanwhile.answerQuestion = [](QMessageBox&) { return int(QMessageBox::Cancel); };
            meanwhile.w().offerLeftWork();
            // One question, though two files lie in the folder: the work of a window that is still
            // running must not be offered to another.
            QCOMPARE(meanwhile.questions.size(), std::size_t{1});
            // The first window ends in order and takes its own autosave with it. The left work,
            // refused twice by now, has to survive this.
            h.reset();
            QTRY_VERIFY(autosaved() == std::vector<PointSet>{kLecture});
            h = std::make_unique<WindowHarness>();
            h->answerQuestion = [](QMessageBox&) { return int(QMessageBox::Yes); };
            h->w().offerLeftWork();
            QCOMPARE(h->questions.size(), std::size_t{1});
            QCOMPARE(h->points(), kLecture.points);
            return;
        }
        // Exactly as the same set opened from a file, but not saved.
        WindowHarness opened;
        opened.w().openFile(lectureFile());
        QCOMPARE(h->points(), kLecture.points);
        QCOMPARE(h->state().CurveType, kLecture.curveType);
        QVERIFY(h->control<QAbstractButton>("Beta")->isChecked());
        QCOMPARE(h->fieldTexts(), opened.fieldTexts());
        QCOMPARE(h->checkedBoxes(), opened.checkedBoxes());
        QCOMPARE(h->w().picture(), opened.w().picture());
        // Here the two windows differ: restored work belongs to no file, so the title has no name
        // and carries the mark.
        QCOMPARE(h->w().windowTitle(), QString("Telvor2000[*]"));
        QVERIFY(h->w().isWindowModified());
        QVERIFY(entry(*h, "Undo1")->isEnabled());
        // Exactly one file: the restored work is autosaved again for this window, and the file it
        // came from must not stay beside it, or it would be offered a second time.
        QTRY_VERIFY(autosaved() == std::vector<PointSet>{kLecture});
    }

    void anUnreadableLeftWorkIsReportedAndRemoved() {
        QVERIFY(telvor::testing::LeaveWorkAsAKilledWindow(autosaveFolder(), kLecture));
        // The file's name is not known beforehand, so it is looked up. If there were none,
        // value(0) would give an empty string instead of failing.
        const QString left = QDir(autosaveFolder()).filePath(autosaveFiles("*.tvr").value(0));
        QFile file(left);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The text breaks off inside a string, as in a file that was only partly written.
        file.write("{\"format\": \"telvor-po");
        file.close();
        WindowHarness h;
        h.w().offerLeftWork();
        QCOMPARE(h.questions.size(), std::size_t{0});
        QCOMPARE(h.boxes.size(), std::size_t{1});
        // The words in the brackets are left open; the test fixes only the start of the message
        // and its closing full stop.
        const QString expected = "Cannot read points from " + left + ": no JSON at line 1 (";
        QVERIFY2(h.boxes[0].text.startsWith(expected), qPrintable(h.boxes[0].text));
        QVERIFY(h.boxes[0].text.endsWith('.'));
        QCOMPARE(h.state().LastIndex, -1);
        // The file is removed once reported, so the next start does not complain about it again.
        QTRY_COMPARE(autosaveFiles("*.tvr"), QStringList());
    }

    // With an empty folder the offer must pass unnoticed, with neither a question nor a report.
    void nothingLeftAsksNothing() {
        WindowHarness h;
        h.w().offerLeftWork();
        QCOMPARE(h.questions.size(), std::size_t{0});
        QCOMPARE(h.boxes.size(), std::size_t{0});
    }

    // The offer is the user's: the Reset of the first showing does not wipe what it restored.
    void restoredWorkOutlivesTheStartsReset() {
        QVERIFY(telvor::testing::LeaveWorkAsAKilledWindow(autosaveFolder(), kLecture));
        // The window is built but not yet shown, so that the offer can be accepted before the
        // first showing. Showing it earlier would let the Reset run first and prove nothing.
        WindowHarness h(false);
        h.answerQuestion = [](QMessageBox&) { return int(QMessageBox::Yes); };
        h.w().offerLeftWork();
        h.show();
        QCOMPARE(h.points(), kLecture.points);
        QCOMPARE(h.w().windowTitle(), QString("Telvor2000[*]"));
    }
};

QTEST_MAIN(UnsavedWorkTest)
#include "unsaved_work_test.moc"
