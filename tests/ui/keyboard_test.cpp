// The window by keyboard alone: the menu "Krivka" and its keys, a curve button pressed in every
// way, the keys of the drawing area with their steps of the history, the keyboard cursor and the
// focus ring, and the menu bar's keys.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include "constructions/catalog.h"
#include "files/point_set.h"
#include "menu_check.h"
#include "state/fpu.h"
#include "ui/area/image_view.h"
#include "ui/area/keyboard_cursor.h"
#include "window_harness.h"

using telvor::TPoint;
using namespace telvor::test;

namespace {

// The entries of "Krivka" that are checked, by the names of their buttons.
QStringList checkedCurveEntries(WindowHarness& h) {
    QStringList checked;
    for (const char* name : kCurveButtons) {
        const QString entry = QString::fromLatin1(name) + "1";
        if (h.w().findChild<QAction*>(entry)->isChecked()) {
            checked << QString::fromLatin1(name);
        }
    }
    return checked;
}

// The three points as the rows of the tables hold them.
const QList<QPoint> kThree(kThreePoints.begin(), kThreePoints.end());

// The keys go to the active window; of two windows in a test, the one whose turn it is.
void activate(WindowHarness& h) {
    h.w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.w()));
}

// Keys as a user types them, wherever the keyboard is: "Shift+Left*3 Space" is Shift+Left
// three times, then Space.
void type(const QString& keys) {
    for (const QString& word : keys.split(' ', Qt::SkipEmptyParts)) {
        const QStringList keyAndCount = word.split('*');
        const QKeyCombination combination = QKeySequence(keyAndCount[0])[0];
        const int count = keyAndCount.size() > 1 ? keyAndCount[1].toInt() : 1;
        for (int i = 0; i < count; ++i) {
            // An open menu has the keyboard, as it grabs it on the screen.
            QWidget* popup = QApplication::activePopupWidget();
            QTest::keyClick(popup != nullptr ? popup : QApplication::focusWidget(),
                            combination.key(), combination.keyboardModifiers());
        }
    }
}

// Shift+Tab from "Koniec", as the user reaches the area first.
void focusAreaByKeyboard(WindowHarness& h) {
    h.control("Exit2")->setFocus();
    type("Shift+Tab");
    QCOMPARE(QApplication::focusWidget(), h.image());
}

auto* areaOf(WindowHarness& h) {
    return h.control<telvor::ImageView>("Image");
}

// A point set file of three points with the Bezier curve, for the paths through opening.
QString writeBezierSet(const QTemporaryDir& dir) {
    telvor::PointSet set;
    set.points = asPoints(kThree);
    set.curveType = telvor::kBezier;
    return writePointSet(dir, set, "bezier.tvr");
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { telvor::InitFpu(); }

    void theCurveMenuHasTheButtonsInTheirOrder() {
        WindowHarness h;
        auto* curves = h.w().findChild<QMenu*>("Krivka1");
        QVERIFY(curves);
        QStringList captions;
        QStringList shortcuts;
        for (QAction* action : curves->actions()) {
            QVERIFY(action->isCheckable());
            captions << QString(action->text()).remove('&');
            shortcuts << action->shortcut().toString();
        }
        QStringList buttonCaptions;
        for (const char* name : kCurveButtons) {
            buttonCaptions << h.control<QAbstractButton>(name)->text();
        }
        QCOMPARE(captions, buttonCaptions);
        QCOMPARE(shortcuts, (QStringList{"Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4", "Ctrl+5", "Ctrl+6",
                                         "Ctrl+7", "Ctrl+8"}));
    }

    // On the bar and in each menu every entry has a mnemonic of its own.
    void everyEntryHasAMnemonicOfItsOwn() {
        WindowHarness h;
        verifyOwnMnemonics(h.w().menuBar());
    }

    void aCurveKeyDoesWhatItsButtonDoes_data() {
        QTest::addColumn<int>("curveType");
        for (int type = telvor::kLagrange; type <= telvor::kPiecewiseBezier; ++type) {
            QTest::newRow(kCurveButtons[type - 1]) << type;
        }
    }
    void aCurveKeyDoesWhatItsButtonDoes() {
        QFETCH(int, curveType);
        const QString button = kCurveButtons[curveType - 1];
        WindowHarness byKey;
        WindowHarness byClick;
        for (WindowHarness* h : {&byKey, &byClick}) {
            h->clickAll({{100, 300}, {300, 100}, {500, 350}, {600, 120}});
        }
        byClick.press(button.toLatin1().constData());
        activate(byKey);
        type(QString("Ctrl+%1").arg(curveType));
        QCOMPARE(byKey.state().CurveType, curveType);
        QCOMPARE(downCurveButtons(byKey), QStringList{button});
        QCOMPARE(checkedCurveEntries(byKey), QStringList{button});
        QCOMPARE(byKey.w().picture(), byClick.w().picture());
    }

    // As its button: refused with fewer than four points, the earlier curve still drawn, its
    // button down and its entry checked again.
    void thePiecewiseBezierKeyNeedsFourPoints() {
        WindowHarness h;
        h.clickAll(kThree);
        type("Ctrl+1 Ctrl+8");
        QCOMPARE(h.state().CurveType, telvor::kLagrange);
        QCOMPARE(downCurveButtons(h), QStringList{"Lagrange"});
        QCOMPARE(checkedCurveEntries(h), QStringList{"Lagrange"});
        QVERIFY(h.countPixels(kBluePixel) > 300);
    }

    // The menu shows the button that is down, whichever way the buttons changed.
    void theMenuAgreesWithTheButtons_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("down");
        QTest::newRow("a button clicked") << "click" << QStringList{"Beta"};
        QTest::newRow("the entry of the down curve again") << "again" << QStringList{"Beta"};
        QTest::newRow("refused piecewise Bezier") << "refused" << QStringList{"Beta"};
        QTest::newRow("Reset") << "reset" << QStringList();
        QTest::newRow("Reset undone") << "reset undone" << QStringList{"Beta"};
        QTest::newRow("a point set opened") << "open" << QStringList{"Bezier"};
        QTest::newRow("the opening undone") << "open undone" << QStringList{"Beta"};
    }
    void theMenuAgreesWithTheButtons() {
        QFETCH(QString, path);
        QFETCH(QStringList, down);
        QTemporaryDir dir;
        WindowHarness h;
        h.clickAll(kThree);
        h.press("Beta");
        if (path == "again") {
            entry(h, "Beta1")->trigger();
        } else if (path == "refused") {
            entry(h, "ciastBK1")->trigger();
        } else if (path.startsWith("reset")) {
            h.press("Res");
        } else if (path.startsWith("open")) {
            h.w().openFile(writeBezierSet(dir));
        }
        if (path.endsWith("undone")) {
            entry(h, "Undo1")->trigger();
        }
        QCOMPARE(downCurveButtons(h), down);
        QCOMPARE(checkedCurveEntries(h), down);
    }

    // Each way of pressing a curve button runs its handler once. A field that is no number
    // makes every run show one box, so the boxes count the runs.
    void aCurveButtonReactsOncePerPress_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("wasDown");
        for (const char* way : {"mouse", "Space", "Press", "Toggle", "menu"}) {
            QTest::newRow(qPrintable(QString("%1, button up").arg(way))) << way << false;
            QTest::newRow(qPrintable(QString("%1, button down").arg(way))) << way << true;
        }
    }
    void aCurveButtonReactsOncePerPress() {
        QFETCH(QString, way);
        QFETCH(bool, wasDown);
        WindowHarness h;
        h.clickAll(kThree);
        h.press(wasDown ? "bspline" : "Lagrange");
        h.control<QLineEdit>("E3")->setText("abc");
        h.boxes.clear();

        auto* button = h.control<QAbstractButton>("bspline");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        if (way == "mouse") {
            h.press("bspline");
        } else if (way == "Space") {
            button->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(button, Qt::Key_Space);
        } else if (way == "menu") {
            entry(h, "bspline1")->trigger();
        } else {
            QVERIFY(accessible->actionInterface()->actionNames().contains(way));
            accessible->actionInterface()->doAction(way);
        }
        QTRY_COMPARE(h.boxes.size(), std::size_t{1});
        QTest::qWait(300);  // a second run would come within the click's animation
        QCOMPARE(h.boxes.size(), std::size_t{1});
        QCOMPARE(h.boxes[0].text, QString("Invalid variant type conversion."));
        QCOMPARE(h.state().CurveType, telvor::kBSpline);
        QCOMPARE(downCurveButtons(h), QStringList{"bspline"});
        QVERIFY(accessible->state().checked);
    }

    // Within the buttons the arrow keys move the focus; from the button that is down they
    // press the next one, once, as with radio buttons.
    void theArrowKeysGoThroughTheCurveButtons() {
        WindowHarness h;
        h.clickAll(kThree);
        h.press("Beta");
        h.control<QLineEdit>("E3")->setText("abc");
        h.boxes.clear();
        h.control("Vymazanie")->setFocus();
        type("Tab");
        QCOMPARE(QApplication::focusWidget(), h.control("Beta"));
        type("Down");
        QCOMPARE(QApplication::focusWidget(), h.control("bspline"));
        QCOMPARE(h.state().CurveType, telvor::kBSpline);
        QCOMPARE(checkedCurveEntries(h), QStringList{"bspline"});
        QCOMPARE(h.boxes.size(), std::size_t{1});
        type("Up");
        QCOMPARE(h.state().CurveType, telvor::kBetaSpline);
        QCOMPARE(downCurveButtons(h), QStringList{"Beta"});
        QCOMPARE(h.boxes.size(), std::size_t{1});
    }

    // Space and Enter click at the keyboard cursor, Delete and Escape act there, the arrows and
    // Page Down / Page Up move it; each change is a step exactly as the mouse's twin would be.
    // Columns: the points before (placed by the mouse), whether "Vymazanie" is checked, the
    // keys, the points after them, and the points after one undo.
    void theKeysActAtTheKeyboardCursor_data() {
        QTest::addColumn<QList<QPoint>>("before");
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<QPoint>>("after");
        QTest::addColumn<QList<QPoint>>("undone");
        const QList<QPoint> none;
        const QList<QPoint> firstTwo{kThree[0], kThree[1]};
        QTest::newRow("Space places at the centre")
            << none << false << "Space" << QList<QPoint>{{324, 220}} << none;
        QTest::newRow("arrows move by 1, with Shift by 10")
            << none << false << "Right Right Shift+Down Left Shift+Up*2 Space"
            << QList<QPoint>{{325, 210}} << none;
        QTest::newRow("the cursor stays on the area, left and top")
            << none << false << "Shift+Left*40 Shift+Up*30 Space" << QList<QPoint>{{0, 0}} << none;
        QTest::newRow("the cursor stays on the area, right and bottom")
            << none << false << "Shift+Right*40 Shift+Down*30 Space" << QList<QPoint>{{648, 440}}
            << none;
        QTest::newRow("Space within 4 pixels of a point places none")
            << QList<QPoint>{{327, 223}} << false << "Space" << QList<QPoint>{{327, 223}} << none;
        QTest::newRow("Space with Vymazanie deletes the nearest")
            << kThree << true << "Space" << QList<QPoint>{kThree[0], kThree[2]} << kThree;
        QTest::newRow("Delete deletes the nearest")
            << kThree << false << "Delete" << QList<QPoint>{kThree[0], kThree[2]} << kThree;
        QTest::newRow("Enter picks up the nearest, which follows; Enter puts it down")
            << kThree << false << "Return Shift+Up Right Return"
            << QList<QPoint>{kThree[0], {325, 210}, kThree[2]} << kThree;
        QTest::newRow("keypad Enter as Enter")
            << kThree << false << "Enter Shift+Up Enter"
            << QList<QPoint>{kThree[0], {324, 210}, kThree[2]} << kThree;
        QTest::newRow("Escape puts the dragged point back, no step")
            << kThree << false << "Return Shift+Up Escape" << kThree << firstTwo;
        QTest::newRow("Escape with no drag does nothing")
            << kThree << false << "Escape" << kThree << firstTwo;
        QTest::newRow("Page Down goes to the first point, then the next")
            << kThree << false << "PgDown PgDown Return Shift+Down Return"
            << QList<QPoint>{kThree[0], {300, 110}, kThree[2]} << kThree;
        QTest::newRow("Page Up goes to the last point")
            << kThree << false << "PgUp Delete" << firstTwo << kThree;
        QTest::newRow("Page Down goes round") << kThree << false << "PgDown*4 Delete"
                                              << QList<QPoint>{kThree[1], kThree[2]} << kThree;
        QTest::newRow("paging goes on from the point under the cursor")
            << QList<QPoint>{{100, 300}, {324, 220}, {500, 350}} << false << "PgUp Delete"
            << QList<QPoint>{{324, 220}, {500, 350}}
            << QList<QPoint>{{100, 300}, {324, 220}, {500, 350}};
        QTest::newRow("paging with no point stays")
            << none << false << "PgDown Space" << QList<QPoint>{{324, 220}} << none;
    }
    void theKeysActAtTheKeyboardCursor() {
        QFETCH(QList<QPoint>, before);
        QFETCH(bool, deleting);
        QFETCH(QString, keys);
        QFETCH(QList<QPoint>, after);
        QFETCH(QList<QPoint>, undone);
        WindowHarness h;
        h.clickAll(before);
        h.control<QCheckBox>("Vymazanie")->setChecked(deleting);
        focusAreaByKeyboard(h);
        type(keys);
        QCOMPARE(h.state().DragIndex, telvor::kNoDrag);
        QCOMPARE(h.points(), asPoints(after));
        type("Ctrl+Z");
        QCOMPARE(h.points(), asPoints(undone));
        QVERIFY(h.boxes.empty());
    }

    // A picked-up point follows the cursor and Ctrl+Z during the drag takes it back, as for the
    // mouse; the curve follows too.
    void aKeyboardDragRedrawsAsAMouseDrag() {
        WindowHarness byKeys;
        WindowHarness byMouse;
        for (WindowHarness* h : {&byKeys, &byMouse}) {
            h->clickAll(kThree);
            h->press("Bezier");
        }
        byMouse.click({300, 100}, Qt::RightButton);
        byMouse.moveOverImage({310, 210});
        activate(byKeys);
        focusAreaByKeyboard(byKeys);
        type("PgDown PgDown Return");
        QCOMPARE(byKeys.state().DragIndex, 1);
        type("Right*10 Shift+Down*11");
        QCOMPARE(byKeys.points(), byMouse.points());
        QCOMPARE(byKeys.w().picture(), byMouse.w().picture());
        type("Ctrl+Z");
        QCOMPARE(byKeys.state().DragIndex, telvor::kNoDrag);
        QCOMPARE(byKeys.points(), asPoints(kThree));
    }

    // With "Vykreslovanie" the preview point follows the keyboard cursor; leaving the area by
    // Tab takes it off, as leaving with the mouse does.
    void thePreviewFollowsTheKeyboardCursor() {
        WindowHarness h;
        h.clickAll(kThree);
        h.press("Lagrange");
        h.control<QCheckBox>("Vykr")->setChecked(true);
        focusAreaByKeyboard(h);
        type("Shift+Right*5");
        QVERIFY(h.showsStalePreview({374, 220}));
        QCOMPARE(h.state().LastIndex, 2);
        type("Tab");
        QTRY_VERIFY(!h.showsStalePreview({374, 220}));
    }

    // The window's shortcuts work while the area has the keyboard.
    void shortcutsReachTheWindowFromTheArea() {
        WindowHarness h;
        focusAreaByKeyboard(h);
        type("Space Shift+Right*5 Space Ctrl+3");
        QCOMPARE(h.state().CurveType, telvor::kBezier);
        QCOMPARE(h.state().LastIndex, 1);
        type("Ctrl+Z");
        QCOMPARE(h.state().LastIndex, 0);
        QCOMPARE(QApplication::focusWidget(), h.image());
    }

    // A menu opened from the area by the keyboard gives the keyboard back: the cursor stays
    // where it was and shows again.
    void theAreaKeepsTheKeyboardAcrossAMenu_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("Alt, then the menu's letter") << "Alt K B";
        QTest::newRow("Alt and the letter together") << "Alt+K B";
        QTest::newRow("F10, then Escape") << "F10 Esc Esc";
    }
    void theAreaKeepsTheKeyboardAcrossAMenu() {
        QFETCH(QString, keys);
        WindowHarness h;
        focusAreaByKeyboard(h);
        type("Shift+Right");
        type(keys);
        QTRY_COMPARE(QApplication::focusWidget(), h.image());
        QVERIFY(areaOf(h)->showsKeyboard());
        QCOMPARE(areaOf(h)->keyboardCursor(), QPoint(334, 220));
    }

    // Tab reaches the curve buttons and then the area, after the design's controls; "Koniec"
    // comes next. The buttons form one stop, as a group of radio buttons does.
    void tabReachesTheCurveButtonsAndTheArea_data() {
        QTest::addColumn<QString>("down");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("reached");
        QTest::newRow("Tab, no button down")
            << ""
            << "Tab Tab Tab Tab" << QStringList{"Lagrange", "Image", "Exit2", "Vykr"};
        QTest::newRow("Tab, Bezier down")
            << "Bezier"
            << "Tab Tab Tab" << QStringList{"Bezier", "Image", "Exit2"};
        QTest::newRow("Shift+Tab")
            << ""
            << "Shift+Tab Shift+Tab Shift+Tab" << QStringList{"E3", "E2", "E1"};
        QTest::newRow("Down, no button down")
            << ""
            << "Tab Down Down" << QStringList{"Lagrange", "Newton", "Bezier"};
    }
    void tabReachesTheCurveButtonsAndTheArea() {
        QFETCH(QString, down);
        QFETCH(QString, keys);
        QFETCH(QStringList, reached);
        WindowHarness h;
        if (!down.isEmpty()) {
            h.press(down.toLatin1().constData());
        }
        h.control("Vymazanie")->setFocus();
        QStringList went;
        for (const QString& word : keys.split(' ')) {
            type(word);
            went << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(went, reached);
    }

    // The keyboard cursor and the focus ring show while the keyboard is used on the area; the
    // cursor is drawn over the picture on screen, never into it.
    void theCursorShowsOnScreenOnly() {
        WindowHarness h;
        auto* area = areaOf(h);
        QWidget* ring = h.control("AreaFocusMark");
        focusAreaByKeyboard(h);
        QVERIFY(area->showsKeyboard());
        QVERIFY(ring->isVisible());
        QCOMPARE(area->keyboardCursor(), telvor::KeyboardCursor::kStart);
        const QPoint onAnArm = telvor::KeyboardCursor::kStart + QPoint(6, 0);
        QCOMPARE(area->grab().toImage().pixel(onAnArm) & 0xFFFFFF, 0u);
        QVERIFY(h.isWhite());

        type("Space");
        QCOMPARE(h.state().LastIndex, 0);
        QCOMPARE(area->grab().toImage().pixel(onAnArm) & 0xFFFFFF, 0u);
        QCOMPARE(h.pixel(onAnArm), kWhitePixel);
        type("Tab");
        QVERIFY(!area->showsKeyboard());
        QVERIFY(!ring->isVisible());
        QCOMPARE(area->grab().toImage().pixel(onAnArm), kWhitePixel);
    }

    // A click gives the area the focus and shows neither cursor nor ring, so that the window
    // looks as it did; the first key used there shows both.
    void aClickShowsTheCursorOnlyOnceAKeyIsUsed() {
        WindowHarness h;
        auto* area = areaOf(h);
        h.click({100, 100});
        QCOMPARE(QApplication::focusWidget(), h.image());
        QVERIFY(!area->showsKeyboard());
        QVERIFY(!h.control("AreaFocusMark")->isVisible());
        QCOMPARE(area->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 h.w().picture().convertToFormat(QImage::Format_RGB32));

        type("Ctrl+Z");
        QVERIFY(!area->showsKeyboard());
        type("Right");
        QVERIFY(area->showsKeyboard());
        QVERIFY(h.control("AreaFocusMark")->isVisible());
        QCOMPARE(area->keyboardCursor(), QPoint(325, 220));
    }

    // The ring lies in the strip between the picture and the bevels and takes no mouse: a move
    // over it is a move over the bare window, which takes the preview off.
    void theFocusRingLiesBesideThePicture() {
        WindowHarness h;
        focusAreaByKeyboard(h);
        QWidget* ring = h.control("AreaFocusMark");
        const QRect picture = h.image()->geometry();
        const QRegion ringPixels = ring->mask().translated(ring->pos());
        QVERIFY(!ringPixels.isEmpty());
        QVERIFY(!ringPixels.intersects(picture));
        for (const char* bevel : {"Bevel1", "Bevel2", "Bevel3", "Bevel4"}) {
            QVERIFY2(!ringPixels.intersects(h.control(bevel)->geometry()), bevel);
        }
        const QImage client = h.control("client")->grab().toImage();
        const QRgb highlight = ring->palette().color(QPalette::Highlight).rgb();
        QCOMPARE(client.pixel(picture.topLeft() - QPoint(2, 2)), highlight);
        QCOMPARE(client.pixel(picture.bottomRight() + QPoint(3, 3)), highlight);
        QVERIFY(client.pixel(picture.topLeft() - QPoint(1, 1)) != highlight);

        h.clickAll(kThree);
        h.click(kThree[1], Qt::RightButton);
        h.moveOverImage({400, 400});
        QCOMPARE(h.state().Points[1], (TPoint{400, 400}));
        h.moveOver(h.control("client"), picture.topLeft() + QPoint(-2, 200));
        QVERIFY(ring->isVisible());
        QCOMPARE(h.state().Points[1], (TPoint{300, 100}));
    }

    void f10OpensTheFirstMenu() {
        WindowHarness h;
        QTest::keyClick(&h.w(), Qt::Key_F10);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QCOMPARE(popup->objectName(), QString("Subor1"));
        QCOMPARE(popup->activeAction(), entry(h, "OpenPoints1"));
        popup->close();
    }

    // The arrows take the keyboard along the bar to "O programe", an entry without a menu,
    // however the bar was reached: Return opens the About box, Escape leaves the bar. Either
    // way the keyboard goes back to "Koniec", which had it before, and the window stays. The box
    // runs for real, so that the window loses the activation to it and gets it back.
    void theBarsOwnEntryTakesTheKeys_data() {
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QStringList>("boxes");
        const QStringList about{"Information"};
        QTest::newRow("F10, Return") << "F10"
                                     << "Return" << about;
        QTest::newRow("F10, Enter") << "F10"
                                    << "Enter" << about;
        QTest::newRow("F10, Escape") << "F10"
                                     << "Esc" << QStringList();
        QTest::newRow("Alt, Return") << "Alt"
                                     << "Return" << about;
        QTest::newRow("Alt, Escape") << "Alt"
                                     << "Esc" << QStringList();
        QTest::newRow("F10 after Alt, Return") << "Alt F10"
                                               << "Return" << about;
    }
    void theBarsOwnEntryTakesTheKeys() {
        QFETCH(QString, opening);
        QFETCH(QString, closing);
        QFETCH(QStringList, boxes);
        WindowHarness h;
        QStringList shown;
        h.runForReal = [&shown](QDialog& box) {
            shown << box.windowTitle();
            QTimer::singleShot(0, &box, &QDialog::accept);
            return box.exec();
        };
        QCOMPARE(QApplication::focusWidget(), h.control("Exit2"));
        QMenuBar* bar = h.w().menuBar();
        type(opening);
        for (qsizetype i = 0;
             i < bar->actions().size() && bar->activeAction() != entry(h, "About1"); ++i) {
            type("Right");
        }
        QCOMPARE(bar->activeAction(), entry(h, "About1"));
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        type(closing);
        QCOMPARE(shown, boxes);
        QVERIFY(h.w().isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&h.w()));
        QTRY_COMPARE(QApplication::focusWidget(), h.control("Exit2"));
        QCOMPARE(bar->activeAction(), nullptr);
    }

    void altAndALetterOpenAMenu_data() {
        QTest::addColumn<int>("letter");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+S") << int(Qt::Key_S) << "Subor1";
        QTest::newRow("Alt+K") << int(Qt::Key_K) << "Krivka1";
        QTest::newRow("Alt+Z") << int(Qt::Key_Z) << "Zobrazenie1";
    }
    void altAndALetterOpenAMenu() {
        QFETCH(int, letter);
        QFETCH(QString, menu);
        WindowHarness h;
        QTest::keyClick(&h.w(), Qt::Key(letter), Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QCOMPARE(popup->objectName(), menu);
        popup->close();
    }

    void altAndOOpensTheAboutBox() {
        WindowHarness h;
        QTest::keyClick(&h.w(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(h.boxes.size(), std::size_t{1});
        QCOMPARE(h.boxes[0].title, QString("Information"));
    }

    // After Alt the bar has the keyboard and lights the entry it is on; with the mouse only
    // hovering, it lights none, as before.
    void theBarShowsTheEntryTheKeyboardIsOn() {
        WindowHarness h;
        QMenuBar* bar = h.w().menuBar();
        const QRect subor = bar->actionGeometry(bar->actions().constFirst());
        const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
        const auto lit = [&] {
            const QImage shown = bar->grab(subor).toImage();
            int count = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    count += shown.pixel(x, y) == highlight ? 1 : 0;
                }
            }
            return count;
        };
        QTest::mouseMove(bar, subor.center());
        QCOMPARE(lit(), 0);
        QCOMPARE(bar->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, bar), 0);
        QTest::keyClick(&h.w(), Qt::Key_Alt);
        QVERIFY(bar->hasFocus());
        QCOMPARE(bar->activeAction(), bar->actions().constFirst());
        QVERIFY(lit() > subor.width() * subor.height() / 2);
        QCOMPARE(bar->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, bar), 1);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
