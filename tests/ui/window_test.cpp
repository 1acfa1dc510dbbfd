// The real main window on the offscreen platform: its controls, Reset, the curve buttons, the
// parameter fields, the error box, About, Save and Exit, and the places where Qt's events differ
// from the ones the handlers were designed for.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include "constructions/catalog.h"
#include "state/errors.h"
#include "state/fpu.h"
#include "state/parameters.h"
#include "window_harness.h"

using namespace telvor::test;

namespace {

// Where the tests leave their stale preview: away from kThreePoints, and with room in the 649 by
// 441 area for the move to (410, 400) that leaveStalePreview makes first and for the pixels
// showsStalePreview scans, x and y from 398 to 401.
const QPoint kPreviewAt{400, 400};

// A real modal loop, closed as soon as it runs.
int closeAtOnce(QDialog& dialog) {
    // The zero timer cannot fire before an event loop runs, so accept() arrives inside exec() and
    // ends it. Called directly before exec(), accept() would come too early and the loop would
    // wait for a user. With the dialog as context, the timer is dropped if the dialog dies first.
    QTimer::singleShot(0, &dialog, &QDialog::accept);
    return dialog.exec();
}

// Takes the activation away from the main window and gives it back, so that the window gets one
// more activation. `other` lives until the main window is active again. A QVERIFY that fails here
// marks the test failed but returns only from this function; the caller goes on.
void activateAnotherWindowAndComeBack(WindowHarness& h) {
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    h.w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.w()));
}

// Reads `size` bytes, at most four, from the highest to the lowest, shifting the value up each
// time: 89 02 00 00 (hexadecimal) gives 0x0289 = 649. The cast to quint8 matters: where char is
// signed, 0x89 would otherwise widen to a negative number and set all the higher bits.
quint32 littleEndian(const QByteArray& bytes, int offset, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<quint8>(bytes[offset + i]);
    }
    return value;
}

}  // namespace

// Qt Test runs each private slot as a test and calls it once per row of the slot with the same
// name and `_data`. Every test builds its own WindowHarness, so points, fields, recorded boxes and
// the answers set for dialogs do not pass from one test or row to the next.
class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test knows this slot by its name and runs it once before the first test, so InitFpu has
    // run before any window is built or any curve drawn.
    void initTestCase() { telvor::InitFpu(); }

    // The harness returns from show() only when the window is active, so the values checked are
    // those after the reset of the first activation. LastIndex is the index of the last point, not
    // a count: -1 means no points.
    void startsReset() {
        WindowHarness h;
        QCOMPARE(h.w().windowTitle(), QString("Telvor2000"));
        QVERIFY(h.isWhite());
        QCOMPARE(downCurveButtons(h), QStringList());
        QCOMPARE(h.checkedBoxes(), QStringList{"Riad"});
        QCOMPARE(h.fieldTexts(), (QStringList{"1", "0", "3"}));
        QCOMPARE(QApplication::focusWidget(), h.control("Exit2"));
        QCOMPARE(h.state().LastIndex, -1);
        QCOMPARE(h.state().CurveType, telvor::kNoCurve);
        QCOMPARE(h.state().SegmentCount, 0);
        QCOMPARE(h.state().DragIndex, telvor::kNoDrag);
        QCOMPARE(h.state().MaxX, 649);
        QCOMPARE(h.state().MaxY, 441);
        // The frame is compared, title bar included, with the part of the screen free for windows.
        // QRect::center() rounds to whole pixels, so a centred window may be off by a pixel each
        // way; hence the tolerance of 2 for both directions together.
        const QPoint offCentre =
            h.w().frameGeometry().center() - h.w().screen()->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2, "the window is not centred");
    }

    void controlsKeepTheirDesignPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        const struct {
            const char* name;
            QRect geometry;
            const char* text;
        } design[] = {
            {"Image", {24, 24, 649, 441}, nullptr},
            {"Lagrange", {704, 8, 73, 25}, "Lagrange"},
            {"Newton", {704, 40, 73, 25}, "Newton"},
            {"Bezier", {704, 72, 73, 25}, "Bezier"},
            {"Splajn", {704, 104, 73, 25}, "C2-Spline"},
            {"kardinal", {704, 136, 73, 25}, "Kardinal spline"},
            {"Beta", {704, 168, 73, 25}, "Beta spline"},
            {"bspline", {704, 200, 73, 25}, "B-spline"},
            {"ciastBK", {704, 232, 73, 25}, "Ciastkova BK"},
            {"Label6", {712, 280, 45, 16}, "Stupen:"},
            {"E3", {704, 304, 65, 21}, "3"},
            {"Label4", {704, 336, 64, 16}, "Alfa,Beta1:"},
            {"E1", {704, 360, 65, 21}, "1"},
            {"Label5", {712, 392, 38, 16}, "Beta2:"},
            {"E2", {704, 416, 65, 21}, "0"},
            {"LomCiara", {696, 440, 89, 25}, "Lomena ciara"},
            {"Riad", {696, 464, 89, 25}, "Riadiace body"},
            {"Vymazanie", {696, 488, 89, 25}, "Vymazanie"},
            {"Vykr", {696, 512, 89, 25}, "Vykreslovanie"},
            {"Res", {448, 488, 81, 49}, "Reset"},
            {"Exit2", {568, 488, 81, 49}, "Koniec"},
            {"Label1", {24, 496, 183, 25}, "T E L V O R  2000"},
            {"Label2", {232, 488, 32, 38}, "by"},
            {"Label3", {296, 488, 99, 38}, "ZUBO"},
            {"Bevel1", {8, 16, 9, 465}, nullptr},
            {"Bevel2", {16, 472, 673, 9}, nullptr},
            {"Bevel3", {8, 8, 673, 9}, nullptr},
            {"Bevel4", {680, 8, 9, 465}, nullptr},
            {"Bevel5", {8, 488, 401, 41}, nullptr},
        };
        // A control without a text gets a null QString, not an empty one, and the test skips its
        // text check on isNull(). An empty string in the table would be compared.
        for (const auto& control : design) {
            QTest::newRow(control.name)
                << control.name << control.geometry << (control.text ? control.text : QString());
        }
    }
    void controlsKeepTheirDesignPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        WindowHarness h;
        // The temporary from toLatin1() lives until the end of the full expression, long enough
        // for control() to read the name. The pointer must not be kept in a variable for later
        // use.
        QWidget* control = h.control(name.toLatin1().constData());
        QCOMPARE(control->geometry(), geometry);
        QVERIFY(control->isVisible() && control->isEnabled());
        if (!text.isNull()) {
            // The rows mix buttons, labels and edit fields, which share no text() in a common base
            // class, so the text is read as a Qt property. A class without that property yields an
            // empty string and fails the comparison.
            QCOMPARE(control->property("text").toString(), text);
        }
        // The places are fixed and do not follow the window's size: a new size must move or
        // stretch nothing.
        h.w().resize(1000, 800);
        QCOMPARE(control->geometry(), geometry);
    }

    void menuHasItsEntriesAndAHiddenReset() {
        WindowHarness h;
        const QList<QAction*> bar = h.w().menuBar()->actions();
        QStringList titles;
        for (const QAction* entry : bar) {
            titles << entry->text();
        }
        // The design's two in order, the curves' and the teaching views' menus between them.
        QCOMPARE(titles, (QStringList{"&Subor", "&Krivka", "&Zobrazenie", "&O programe"}));
        // An entry counts as designed only if both its text and its visibility match. Were Reset
        // shown, it would read "&Reset", miss this list and land among the added ones, failing
        // both comparisons.
        const QStringList designed{"&Reset (hidden)", "Uloz o&brazok", "E&xit"};
        QStringList entries;
        QStringList added;
        for (const QAction* entry : bar[0]->menu()->actions()) {
            const QString shown = entry->text() + (entry->isVisible() ? "" : " (hidden)");
            if (designed.contains(shown)) {
                entries << shown;
            } else if (!entry->isSeparator()) {
                // Text, a space, then the shortcut: an entry without a shortcut therefore ends in
                // a space, as "&Exportuj obrazok... " does in the expected list.
                added << shown + " " + entry->shortcut().toString();
            }
        }
        QCOMPARE(entries, designed);
        QCOMPARE(added, (QStringList{"&Otvor body... Ctrl+O", "&Uloz body... Ctrl+S",
                                     "&Spat Ctrl+Z", "&Znova Ctrl+Shift+Z", "&Exportuj obrazok... ",
                                     "Exportuj &animaciu... "}));
    }

    void resetClearsPointsButtonsBoxesAndFields_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("button") << "Res";
        QTest::newRow("hidden menu entry") << "Reset1";
    }
    // Each thing Reset has to clear is first moved off its starting value: points, a curve button,
    // two boxes and a field. The red pixels of the polygon prove that there was a drawing to
    // clear.
    void resetClearsPointsButtonsBoxesAndFields() {
        QFETCH(QString, from);
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.press("Lagrange");
        h.press("LomCiara");
        h.press("Vymazanie");
        h.control<QLineEdit>("E1")->setText("2");
        QVERIFY(h.countPixels(kRedPixel) > 0);

        if (from == "Res") {
            h.press("Res");
        } else {
            // A hidden entry cannot be clicked, so it is triggered in code.
            h.w().findChild<QAction*>("Reset1")->trigger();
        }
        QCOMPARE(h.state().LastIndex, -1);
        QCOMPARE(h.state().CurveType, telvor::kNoCurve);
        QCOMPARE(downCurveButtons(h), QStringList());
        QCOMPARE(h.checkedBoxes(), QStringList{"Riad"});
        QCOMPARE(h.fieldTexts(), (QStringList{"1", "0", "3"}));
        QVERIFY(h.isWhite());
    }

    // Qt activates the window after every modal box and every switch back from another
    // program; only the first activation resets.
    void onlyTheFirstActivationResets() {
        // The window is built but not shown, so it has no activation yet. The point is put in by
        // calling the handler directly, since mouse events need a shown window, and it serves as
        // the mark: it is there before the first activation (LastIndex 0) and gone after it (-1).
        WindowHarness h(false);
        h.w().clickdown(Qt::LeftButton, {100, 100});
        QCOMPARE(h.state().LastIndex, 0);
        h.show();
        QCOMPARE(h.state().LastIndex, -1);

        h.clickAll(kThreePoints);
        h.press("Lagrange");
        h.control<QLineEdit>("E1")->setText("2");
        activateAnotherWindowAndComeBack(h);
        // Without this the harness would answer the box without running it, and the window would
        // never lose its activation to it. Now the box really opens and closes, which gives one
        // more activation between the two switches to another window.
        h.runForReal = closeAtOnce;
        h.w().findChild<QAction*>("About1")->trigger();
        activateAnotherWindowAndComeBack(h);
        QCOMPARE(h.state().LastIndex, 2);
        QCOMPARE(h.state().CurveType, telvor::kLagrange);
        QCOMPARE(downCurveButtons(h), QStringList{"Lagrange"});
        QCOMPARE(h.control<QLineEdit>("E1")->text(), QString("2"));
        QVERIFY(h.countPixels(kBluePixel) > 0);
    }

    // Qt may deliver the first activation after the click that caused it; the click stays.
    void aClickBeforeTheFirstActivationStays() {
        // The window's own show() is called here, not the harness's, which would wait for the
        // activation. The click is sent first and the wait comes after it, so that an activation
        // still on its way finds the point already placed.
        WindowHarness h(false);
        h.w().show();
        h.click({100, 100});
        QVERIFY(QTest::qWaitForWindowActive(&h.w()));
        QCOMPARE(h.state().LastIndex, 0);
        QCOMPARE(h.pixel({100, 100}), kOlivePixel);
    }

    // A field's focus redraws when the user moves it there, not when Qt hands it back.
    void fieldFocusRedrawsOnlyWhenTheUserMovesIt() {
        // Each step leaves a stale preview, moves the focus and looks whether the marker is gone.
        // Any redraw removes it, because the preview box is unchecked by then.
        WindowHarness h;
        auto* e1 = h.control<QLineEdit>("E1");
        h.leaveStalePreview(kPreviewAt);
        QTest::mouseClick(e1, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), e1);
        QVERIFY2(!h.showsStalePreview(kPreviewAt), "a click into a field did not redraw");

        // A new marker is needed, as the last redraw took the old one off. Making it does not
        // disturb the focus: leaveStalePreview only moves the mouse and sets the box in code,
        // without clicking it.
        h.leaveStalePreview(kPreviewAt);
        QTest::keyClick(e1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), h.control("E2"));
        QVERIFY2(!h.showsStalePreview(kPreviewAt), "Tab into a field did not redraw");

        h.leaveStalePreview(kPreviewAt);
        QTest::keyClick(h.control("E2"), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), e1);
        QVERIFY2(!h.showsStalePreview(kPreviewAt), "Shift+Tab into a field did not redraw");

        // The opposite case: the focus leaves E1 for a real box and then for another window and
        // comes back each time without the user choosing the field. The marker must still be there
        // at the end.
        h.leaveStalePreview(kPreviewAt);
        h.runForReal = closeAtOnce;
        h.w().findChild<QAction*>("About1")->trigger();
        activateAnotherWindowAndComeBack(h);
        QCOMPARE(QApplication::focusWidget(), e1);
        QVERIFY2(h.showsStalePreview(kPreviewAt), "focus handed back by Qt redrew");
    }

    // A click or Tab into a field of an inactive window moves the focus there and activates the
    // window; Qt reports the focus as the activation's. It redraws unless the focus only came
    // back to the field that had it.
    void focusMovedWhileTheWindowIsInactiveRedraws_data() {
        // In every row the focus starts in E2. `focused` is the field that must have it once the
        // window is active again, and `redraws` is true exactly where that is another field than
        // E2.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("redraws");
        QTest::newRow("click on another field") << "click E1"
                                                << "E1" << true;
        QTest::newRow("Tab to the next field") << "Tab"
                                               << "E3" << true;
        QTest::newRow("Shift+Tab to the previous field") << "Backtab"
                                                         << "E1" << true;
        QTest::newRow("click on the same field") << "click E2"
                                                 << "E2" << false;
        QTest::newRow("no move") << ""
                                 << "E2" << false;
    }
    void focusMovedWhileTheWindowIsInactiveRedraws() {
        QFETCH(QString, action);
        QFETCH(QString, focused);
        QFETCH(bool, redraws);
        WindowHarness h;
        auto* e2 = h.control<QLineEdit>("E2");
        QTest::mouseClick(e2, Qt::LeftButton);
        h.leaveStalePreview(kPreviewAt);

        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // "click E1" without its first six characters leaves the control's name, "E1". An empty
        // action matches no branch, and the window is merely activated again.
        if (action.startsWith("click ")) {
            // QTest sends the event straight to the widget, so the field gets it although another
            // window is active. The main window stays inactive until activateWindow() below.
            QTest::mouseClick(h.control(action.mid(6).toLatin1().constData()), Qt::LeftButton);
        } else if (action == "Tab") {
            QTest::keyClick(e2, Qt::Key_Tab);
        } else if (action == "Backtab") {
            QTest::keyClick(e2, Qt::Key_Backtab);
        }
        h.w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.w()));
        // Checked only after the activation, because QApplication::focusWidget() speaks for the
        // active window; before it, the main window's field would not be reported.
        QCOMPARE(QApplication::focusWidget(), h.control(focused.toLatin1().constData()));
        QCOMPARE(h.showsStalePreview(kPreviewAt), !redraws);
    }

    void enterRedrawsAndStillReachesTheField_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("redraws");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("a digit") << int(Qt::Key_5) << false;
    }
    void enterRedrawsAndStillReachesTheField() {
        QFETCH(int, key);
        QFETCH(bool, redraws);
        WindowHarness h;
        auto* e3 = h.control<QLineEdit>("E3");
        QTest::mouseClick(e3, Qt::LeftButton);
        h.leaveStalePreview(kPreviewAt);
        // The spy shows that the redraw does not use the key up: the field must still report
        // Return itself, exactly once.
        QSignalSpy reachedField(e3, &QLineEdit::returnPressed);
        QTest::keyClick(e3, Qt::Key(key));
        QCOMPARE(h.showsStalePreview(kPreviewAt), !redraws);
        QCOMPARE(reachedField.count(), redraws ? 1 : 0);
        if (!redraws) {
            // The click in the middle of the field puts the cursor behind the "3" it starts with,
            // so the digit 5 makes "35": other keys are ordinary input and redraw nothing.
            QCOMPARE(e3->text(), QString("35"));
        }
    }

    void curveButtonsChooseTheirType_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("curveType");
        // kCurveButtons starts at index 0 and the types at 1, hence `type - 1`. The loop stops
        // before the piecewise Bezier, which would be refused with the three points the test
        // places.
        for (int type = telvor::kLagrange; type <= telvor::kBSpline; ++type) {
            QTest::newRow(kCurveButtons[type - 1]) << kCurveButtons[type - 1] << type;
        }
    }
    void curveButtonsChooseTheirType() {
        QFETCH(QString, button);
        QFETCH(int, curveType);
        WindowHarness h;
        h.clickAll(kThreePoints);
        // For the rows other than Lagrange's, Lagrange is pressed first and has to come up again
        // when the row's button goes down, so that exactly one button is down at the end.
        const QString other = button == "Lagrange" ? "ciastBK" : "Lagrange";
        h.press(other.toLatin1().constData());
        h.press(button.toLatin1().constData());
        QCOMPARE(h.state().CurveType, curveType);
        QCOMPARE(downCurveButtons(h), QStringList{button});
    }

    // A down button stays down when pressed again, and its handler runs again.
    void pressingTheDownButtonAgainRedraws() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.press("Lagrange");
        QVERIFY(h.countPixels(kBluePixel) > 300);
        // The button and the type look the same before and after the second press, so only the
        // vanished marker can show that the handler ran.
        h.leaveStalePreview(kPreviewAt);
        h.press("Lagrange");
        QCOMPARE(downCurveButtons(h), QStringList{"Lagrange"});
        QVERIFY(!h.showsStalePreview(kPreviewAt));
    }

    // Refused with fewer than four points, by the button or by the menu: the curve in force
    // stays, drawn as before, with its button down again and its entry checked, and the button
    // says why, at once and in its tooltip, until a curve is chosen.
    void piecewiseBezierNeedsFourPoints_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("button") << "button";
        QTest::newRow("menu") << "menu";
    }
    void piecewiseBezierNeedsFourPoints() {
        QFETCH(QString, way);
        const QString why = "Ciastkova BK potrebuje aspon 4 body.";
        WindowHarness h;
        auto* piecewise = h.control<QAbstractButton>("ciastBK");
        h.clickAll(kThreePoints);
        h.press("Lagrange");
        // A copy by value: QImage shares its pixels until one side is written to, so later drawing
        // leaves this one as it was. It is compared after the refusal.
        const QImage before = h.w().picture();
        QCOMPARE(piecewise->toolTip(), QString());
        if (way == "menu") {
            entry(h, "ciastBK1")->trigger();
        } else {
            h.press("ciastBK");
        }
        QCOMPARE(downCurveButtons(h), QStringList{"Lagrange"});
        QVERIFY(entry(h, "Lagrange1")->isChecked());
        QVERIFY(!entry(h, "ciastBK1")->isChecked());
        QCOMPARE(h.state().CurveType, telvor::kLagrange);
        QCOMPARE(h.w().picture(), before);
        QCOMPARE(piecewise->toolTip(), why);
        QCOMPARE(piecewise->accessibleDescription(), why);
        // The reason must appear by itself, without the mouse resting on the button; the toolTip()
        // checked above is the text for later.
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), why);

        // The fourth point makes the choice possible but does not carry out the refused one:
        // Lagrange stays until the button is pressed again. That successful choice also clears the
        // tooltip and the accessible description.
        h.click({600, 200});
        QCOMPARE(downCurveButtons(h), QStringList{"Lagrange"});
        QCOMPARE(h.state().CurveType, telvor::kLagrange);
        h.press("ciastBK");
        QCOMPARE(downCurveButtons(h), QStringList{"ciastBK"});
        QCOMPARE(h.state().CurveType, telvor::kPiecewiseBezier);
        QCOMPARE(piecewise->toolTip(), QString());
        QCOMPARE(piecewise->accessibleDescription(), QString());
    }

    void checkBoxesShowPolygonAndMarkers() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        QCOMPARE(h.countPixels(kRedPixel), 0);
        h.press("LomCiara");
        QCOMPARE(h.pixel({200, 200}), kRedPixel);  // halfway from point 0 to point 1
        QVERIFY(h.countPixels(kOlivePixel) > 0);
        // Riad is checked from the start, so this press unchecks it and the markers go. No curve
        // is chosen in this test, so once the polygon is off too the picture must be entirely
        // white.
        h.press("Riad");
        QCOMPARE(h.countPixels(kOlivePixel), 0);
        h.press("LomCiara");
        QVERIFY(h.isWhite());
    }

    // An error ends the handler and shows one box; the points and the curve type stay.
    void aRedrawErrorShowsTheErrorBox() {
        WindowHarness h;
        // Twelve points, 0 to 11, with x from 0 to 55 in steps of 5 and y jumping between 20 and
        // 420. The Lagrange redraw of these is expected to end in a floating-point error.
        for (int i = 0; i < 12; ++i) {
            h.click({5 * i, i % 2 == 0 ? 20 : 420});
        }
        h.press("Lagrange");
        QCOMPARE(h.boxes.size(), std::size_t{1});
        QCOMPARE(h.boxes[0].title, QString("Telvor2000"));
        QCOMPARE(h.boxes[0].text, QString("Invalid floating point operation."));
        QCOMPARE(h.boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(h.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(h.state().LastIndex, 11);
        QCOMPARE(h.state().CurveType, telvor::kLagrange);
    }

    // With the preview on, every move redraws and fails the same way: one box, not one per move,
    // until another handler runs. The picture is the failed redraw's.
    void mouseMovesShowAMessageOnce() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.press("kardinal");
        // Setting the text and the box in code brings up no message yet. The first move over the
        // image redraws, the Kardinal spline meets "abc", and that makes box 1.
        h.control<QLineEdit>("E1")->setText("abc");
        h.control<QCheckBox>("Vykr")->setChecked(true);
        h.moveOverImage({400, 200});
        QCOMPARE(h.boxes.size(), std::size_t{1});
        QCOMPARE(h.boxes[0].text, QString("Invalid variant type conversion."));
        QVERIFY(h.isWhite());

        h.moveOverImage({410, 210});
        h.moveOverBareWindow();
        h.moveOverImage({420, 220});
        QCOMPARE(h.boxes.size(), std::size_t{1});
        QVERIFY(h.isWhite());

        // A handler that is not a mouse move reports its own failure, even with the same text: box
        // 2. The move after it fails alike but stays silent.
        h.press("kardinal");
        QCOMPARE(h.boxes.size(), std::size_t{2});
        h.moveOverImage({430, 230});
        QCOMPARE(h.boxes.size(), std::size_t{2});  // the button's box said it just now

        // About adds its own box as the third. It is a handler run between two failing moves, so
        // the next move may report again: box 4, at index 3.
        h.w().findChild<QAction*>("About1")->trigger();
        QCOMPARE(h.boxes.size(), std::size_t{3});
        h.moveOverImage({440, 240});
        QCOMPARE(h.boxes.size(), std::size_t{4});
        QCOMPARE(h.boxes[3].text, QString("Invalid variant type conversion."));
    }

    void aFieldThatIsNoNumberShowsItsError() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.control<QLineEdit>("E3")->setText("abc");
        h.press("bspline");
        QCOMPARE(h.boxes.size(), std::size_t{1});
        QCOMPARE(h.boxes[0].text, QString("Invalid variant type conversion."));
        QVERIFY(h.isWhite());
        // The bad text is still in E3, but only constructions that read the field fail on it:
        // Lagrange draws and adds no box.
        h.press("Lagrange");
        QCOMPARE(h.boxes.size(), std::size_t{1});
        QVERIFY(h.countPixels(kBluePixel) > 300);
    }

    // The redraw hands the constructions the field texts as they stand, to be read with the
    // decimal separator of the user's locale.
    void fieldsAreReadInTheUsersLocale() {
        // A default-constructed QLocale is the default in force now, kept to be put back. The
        // German one has to be set before the window is built, and it is withdrawn right after, so
        // that a check failing further down cannot leave it to the other tests.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        WindowHarness german;
        QLocale::setDefault(before);
        auto* e1 = german.control<QLineEdit>("E1");
        QTest::mouseClick(e1, Qt::LeftButton);
        e1->setText("2,5");
        german.control<QLineEdit>("E3")->setText("drei");
        // Return redraws, and the redraw brings the field texts into the state that is read below.
        QTest::keyClick(e1, Qt::Key_Return);

        // The parameters are read from a copy, which keeps the window's own state out of it. Its
        // separator is still the comma, although the default locale has been put back since.
        auto read = std::make_unique<telvor::EditorState>(german.state());
        QCOMPARE(read->DecimalSeparator, std::string(","));
        const telvor::Parameters fields = telvor::ReadParameters(*read);
        QCOMPARE(fields.alfaBeta1.value(), 2.5);
        QCOMPARE(fields.beta2.value(), 0.0);
        // A bad field throws only when its value is asked for: ReadParameters has returned
        // normally with "drei" in E3, and the other two values could be read.
        QVERIFY_THROWS_EXCEPTION(telvor::TelvorError, fields.degree.value());
    }

    void aboutShowsTheInformationBox() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.press("Lagrange");
        const QImage picture = h.w().picture();
        h.w().findChild<QAction*>("About1")->trigger();
        QCOMPARE(h.boxes.size(), std::size_t{1});
        QCOMPARE(h.boxes[0].title, QString("Information"));
        QCOMPARE(h.boxes[0].text, QString("Telvor2000 project by Dravnik."));
        QCOMPARE(h.boxes[0].icon, QMessageBox::Information);
        QCOMPARE(h.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(h.state().LastIndex, 2);
        QCOMPARE(h.w().picture(), picture);
    }

    // A name without an extension gets the dialog's default suffix, bmp. An extension that was
    // typed is kept, and the contents are a bitmap all the same: both rows go through the same
    // byte checks.
    void saveWritesTheBitmap_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "picture"
                                      << "picture.bmp";
        QTest::newRow("another extension") << "picture.png"
                                           << "picture.png";
    }
    void saveWritesTheBitmap() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir dir;
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.press("Lagrange");
        h.answerSave = [&](QFileDialog& dialog) {
            // On failure QCOMPARE executes a plain `return;`, which does not compile in a lambda
            // that returns a value. The checks therefore sit in an inner lambda without a result,
            // called at once; if one fails, the dialog is still answered.
            [&] {
                QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
                QCOMPARE(dialog.nameFilters(), QStringList{"*.bmp"});
                QCOMPARE(dialog.defaultSuffix(), QString("bmp"));
            }();
            dialog.selectFile(dir.filePath(typed));
            return QDialog::Accepted;
        };
        h.w().findChild<QAction*>("SavePicture1")->trigger();
        QCOMPARE(h.boxes.size(), std::size_t{0});

        QFile file(dir.filePath(written));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(written + " was not written"));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        // 54 bytes of headers, then 441 rows. A row has 649 * 3 = 1947 bytes and is padded to a
        // multiple of four, 1948, so the file has 54 + 859068 = 859122 bytes. The header must
        // state the size that the file really has.
        QCOMPARE(littleEndian(bytes, 2, 4), quint32(54 + 441 * 1948));
        QCOMPARE(bytes.size(), 54 + 441 * 1948);
        // Width, height and bits per pixel in the bitmap header. The positive height means that
        // the rows are stored from the bottom up.
        QCOMPARE(littleEndian(bytes, 18, 4), quint32(649));
        QCOMPARE(littleEndian(bytes, 22, 4), quint32(441));
        QCOMPARE(littleEndian(bytes, 28, 2), quint32(24));
        // Both images are brought to one format, so that the comparison is about colours and not
        // about how the pixels are stored.
        const QImage saved = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(saved, h.w().picture().convertToFormat(QImage::Format_RGB32));
        // The Lagrange curve passes through its points and covers the marker's centre, so the
        // first point is blue rather than olive.
        QCOMPARE(saved.pixel(kThreePoints[0]), kBluePixel);
    }

    // The user picks an existing picture in the dialog, then cancels: it stays as it was.
    void saveCancelledWritesNothing() {
        QTemporaryDir dir;
        const QString old = dir.filePath("picture.bmp");
        const QByteArray oldContents = "the picture saved before";
        {
            // The inner block ends the life of the QFile, which closes it and writes its contents
            // out before the program gets to see the name.
            QFile file(old);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(oldContents);
        }
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.answerSave = [&](QFileDialog& dialog) {
            dialog.selectFile(old);
            return QDialog::Rejected;
        };
        h.w().findChild<QAction*>("SavePicture1")->trigger();
        // Hidden files are listed too, so that a temporary file left beside the picture would also
        // fail the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"picture.bmp"});
        QFile file(old);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), oldContents);
        QCOMPARE(h.boxes.size(), std::size_t{0});
    }

    void saveToAFileThatCannotBeCreatedShowsTheError() {
        QTemporaryDir dir;
        // The folder "missing" does not exist, so the file cannot be created. The name already
        // ends in .bmp, so the message must contain it unchanged.
        const QString name = dir.filePath("missing/picture.bmp");
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.answerWith(name);
        h.w().findChild<QAction*>("SavePicture1")->trigger();
        QCOMPARE(h.boxes.size(), std::size_t{1});
        QCOMPARE(h.boxes[0].text, "Cannot create file " + name + ".");
        QCOMPARE(h.boxes[0].title, QString("Telvor2000"));
        QCOMPARE(h.state().LastIndex, 2);
    }

    void enterPressesTheFocusedPushButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("presses");
        QTest::newRow("Reset, Return") << "Res" << int(Qt::Key_Return) << true;
        QTest::newRow("Reset, keypad Enter") << "Res" << int(Qt::Key_Enter) << true;
        QTest::newRow("Reset, Space") << "Res" << int(Qt::Key_Space) << true;
        QTest::newRow("Reset, a letter") << "Res" << int(Qt::Key_A) << false;
        QTest::newRow("Koniec, Return") << "Exit2" << int(Qt::Key_Return) << true;
    }
    void enterPressesTheFocusedPushButton() {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(bool, presses);
        WindowHarness h;
        auto* pushButton = h.control<QPushButton>(button.toLatin1().constData());
        pushButton->setFocus();
        QSignalSpy clicked(pushButton, &QPushButton::clicked);
        QTest::keyClick(pushButton, Qt::Key(key));
        // Exactly one click: a key handled both by the window and by the button itself would count
        // two.
        QCOMPARE(clicked.count(), presses ? 1 : 0);
    }

    // A window far beyond the screen would cost memory for nothing, enough at the largest sizes
    // to freeze the machine. Without a window manager another program can resize the window as
    // it likes.
    void theWindowGrowsNoLargerThanTheLargestScreen_data() {
        QTest::addColumn<bool>("byTheWindowSystem");
        QTest::newRow("by the program") << false;
        QTest::newRow("by the window system") << true;
    }
    void theWindowGrowsNoLargerThanTheLargestScreen() {
        QFETCH(bool, byTheWindowSystem);
        WindowHarness h;
        const QSize design = h.w().size();
        QSize largest;
        for (const QScreen* screen : QGuiApplication::screens()) {
            // expandedTo takes the larger width and the larger height separately, so screens of
            // 1920 by 1080 and 1080 by 1920 give 1920 by 1920. The initial QSize is -1 by -1, and
            // the first screen replaces it.
            largest = largest.expandedTo(screen->availableSize());
        }
        if (byTheWindowSystem) {
            // Resizes the native window under the widget, past QWidget::resize(), as a change from
            // outside would come. The new size may reach the widget through events, hence
            // processEvents() before the checks.
            h.w().windowHandle()->resize(32000, 32000);
        } else {
            h.w().resize(32000, 32000);
        }
        QCoreApplication::processEvents();
        // On a screen smaller than the design the window may still have its design size, so the
        // larger of the two is the limit.
        QVERIFY(h.w().width() <= std::max(largest.width(), design.width()));
        QVERIFY(h.w().height() <= std::max(largest.height(), design.height()));
        h.w().resize(design);
        QCOMPARE(h.w().size(), design);
    }

    void exitClosesTheWindow_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("Koniec") << "Exit2";
        QTest::newRow("menu Exit") << "Exit1";
    }
    void exitClosesTheWindow() {
        QFETCH(QString, from);
        WindowHarness h;
        if (from == "Exit2") {
            h.press("Exit2");
        } else {
            h.w().findChild<QAction*>("Exit1")->trigger();
        }
        // The harness owns the window, so closing hides it but does not delete it, and it can
        // still be asked.
        QVERIFY(!h.w().isVisible());
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
