// What the drawing area says to a screen reader of each step taken on it, as the notifications
// of its status line that Qt hands to the reader: the words of each step, by the keys and by the
// mouse, in the window's language, and where the notifications sit in the accessible tree.
// (speech_end_to_end hears the same through Orca itself.)
#include <QAccessible>
#include <QCheckBox>
#include <QtTest>
#include <functional>

#include "state/fpu.h"
#include "ui/area/accessible_area.h"
#include "ui/language/language.h"
#include "window_harness.h"

using namespace telvor::test;

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// What the area's status line has shown, as a screen reader reads its notifications; Qt hands
// no events on to readers on the offscreen platform, so the line is read after every key.
class Listener {
  public:
    explicit Listener(QWidget* area)
        : area_(dynamic_cast<telvor::AccessibleArea*>(accessible(area))) {}

    void take() {
        QAccessibleInterface* line = area_->statusLine();
        if (line == nullptr) {
            return;
        }
        int next = line->childCount();
        while (next > 0 && QAccessible::uniqueId(line->child(next - 1)) != last_) {
            --next;
        }
        for (; next < line->childCount(); ++next) {
            said << line->child(next)->text(QAccessible::Name);
            last_ = QAccessible::uniqueId(line->child(next));
        }
    }

    QStringList said;

  private:
    telvor::AccessibleArea* area_;
    QAccessible::Id last_ = 0;
};

// Keys as a user types them where the keyboard is: "Shift+Left*3 Space" is Shift+Left three
// times, then Space.
void type(const QString& keys, Listener& listener) {
    for (const QString& word : keys.split(' ', Qt::SkipEmptyParts)) {
        const QStringList keyAndCount = word.split('*');
        const QKeyCombination combination = QKeySequence(keyAndCount[0])[0];
        const int count = keyAndCount.size() > 1 ? keyAndCount[1].toInt() : 1;
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), combination.key(),
                            combination.keyboardModifiers());
            listener.take();
        }
    }
}

// Each step's words; the keyboard cursor starts at 324, 220 and Shift+arrows move it 10 pixels.
struct Case {
    const char* name;
    std::function<void(WindowHarness&)> before;  // done before the test listens
    QString keys;
    QStringList words;
};

const std::function<void(WindowHarness&)> nothing = [](WindowHarness&) {};

const Case kCases[] = {
    {"a point placed, one refused too close, the cursor moved",
     nothing,
     "Space Space Shift+Right Space Shift+Down",
     {"Bod 0: 324, 220", "Bod nepolozeny: prilis blizko bodu 0", "334, 220", "Bod 1: 334, 220",
      "334, 230"}},
    {"the cursor paged to a point, which is picked up, moved and put down",
     nothing,
     "Space Shift+Right*2 Space PgUp Return Shift+Down Return PgDown",
     {"Bod 0: 324, 220", "334, 220", "344, 220", "Bod 1: 344, 220", "Bod 0: 324, 220",
      "Bod 0 zdvihnuty", "Bod 0: 324, 230", "Bod 0 polozeny: 324, 230", "Bod 1: 344, 220"}},
    {"a point picked up far away and put back by Escape",
     nothing,
     "Space Shift+Right*2 Return Escape Escape",
     {"Bod 0: 324, 220", "334, 220", "344, 220", "Bod 0 zdvihnuty", "Bod 0 vrateny: 324, 220"}},
    {"an arrow onto a point names it",
     nothing,
     "Space Shift+Right Shift+Left",
     {"Bod 0: 324, 220", "334, 220", "Bod 0: 324, 220"}},
    {"deleted, undone, redone",
     nothing,
     "Space Shift+Right Space Delete Ctrl+Z Ctrl+Y",
     {"Bod 0: 324, 220", "334, 220", "Bod 1: 334, 220", "Bod 1 zmazany",
      "Spat: Bod 1 pridany: 334, 220", "Znova: Bod 1 zmazany"}},
    {"a deletion that moves the later points down, undone",
     nothing,
     "Space Shift+Right Space Shift+Right Space Shift+Left*2 Delete Ctrl+Z",
     {"Bod 0: 324, 220", "334, 220", "Bod 1: 334, 220", "344, 220", "Bod 2: 344, 220",
      "Bod 1: 334, 220", "Bod 0: 324, 220", "Bod 0 zmazany", "Spat: Bod 0 pridany: 324, 220"}},
    {"a drag undone",
     nothing,
     "Space Return Shift+Up Return Ctrl+Z",
     {"Bod 0: 324, 220", "Bod 0 zdvihnuty", "Bod 0: 324, 210", "Bod 0 polozeny: 324, 210",
      "Spat: Bod 0 presunuty: 324, 220"}},
    {"nothing to page to, delete or pick up",
     nothing,
     "PgDown PgUp Delete Return",
     {"Ziadne body", "Ziadne body", "Ziadne body", "Ziadne body"}},
    {"curves chosen by their keys, a refused one says why",
     nothing,
     "Space Ctrl+3 Ctrl+8 Ctrl+1",
     {"Bod 0: 324, 220", "Krivka: Bezier", "Ciastkova BK potrebuje aspon 4 body.",
      "Krivka: Lagrange"}},
    {"Reset undone with its curve",
     [](WindowHarness& h) {
         h.click({100, 100});
         h.click({200, 200});
         entry(h, "Bezier1")->trigger();
         entry(h, "Reset1")->trigger();
         h.image()->setFocus(Qt::TabFocusReason);
     },
     "Ctrl+Z Ctrl+Y",
     {"Spat: Pocet bodov: 2, Krivka: Bezier", "Znova: Pocet bodov: 0, Ziadna krivka"}},
    {"with Vymazanie Space deletes",
     [](WindowHarness& h) {
         h.click({100, 100});
         h.control<QCheckBox>("Vymazanie")->setChecked(true);
         h.image()->setFocus(Qt::TabFocusReason);
     },
     "Space Space",
     {"Bod 0 zmazany", "Ziadne body"}},
    {"a full area refuses a point",
     [](WindowHarness& h) {
         for (int i = 0; i < telvor::kMaxPoints; ++i) {
             h.click({10 + 15 * i, 10});
         }
     },
     "Space",
     {"Bod nepolozeny: uz je 41 bodov"}},
    {"in English",
     [](WindowHarness& h) {
         telvor::ChooseLanguage("en");
         h.image()->setFocus(Qt::TabFocusReason);
     },
     "Space Space Ctrl+8 Delete Ctrl+Z",
     {"Point 0: 324, 220", "No point placed: too close to point 0",
      "Piecewise Bezier needs at least 4 points.", "Point 0 deleted",
      "Undo: Point 0 added: 324, 220"}},
};

}  // namespace

class SpeechTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { telvor::InitFpu(); }
    void cleanup() { telvor::ChooseLanguage(QString()); }

    void eachStepIsSaid() {
        for (const Case& c : kCases) {
            WindowHarness h;
            h.image()->setFocus(Qt::TabFocusReason);
            c.before(h);
            Listener listener(h.image());
            listener.take();
            listener.said.clear();
            type(c.keys, listener);
            QVERIFY2(listener.said == c.words,
                     qPrintable(QString("%1: said %2").arg(c.name, listener.said.join(" | "))));
            cleanup();
        }
    }

    // Clicks are steps as their keys are; a move of the mouse, even with a point, says nothing.
    void theMouseIsHeardToo() {
        WindowHarness h;
        Listener listener(h.image());
        const auto step = [&](const std::function<void()>& act) {
            act();
            listener.take();
        };
        step([&] { h.click({100, 150}); });
        step([&] { h.click({100, 150}, Qt::RightButton); });
        step([&] { h.moveOverImage({120, 160}); });
        step([&] { h.click({120, 160}, Qt::RightButton); });
        QCOMPARE(listener.said,
                 (QStringList{"Bod 0: 100, 150", "Bod 0 zdvihnuty", "Bod 0 polozeny: 120, 160"}));
    }

    // A reader speaks a notification's words alone inside a status line; the line hangs under the
    // area without being one of its children, which stay the points.
    void theNotificationsSitOnTheAreasStatusLine() {
        WindowHarness h;
        h.image()->setFocus(Qt::TabFocusReason);
        Listener listener(h.image());
        type("Space Shift+Right Space", listener);
        auto* area = dynamic_cast<telvor::AccessibleArea*>(accessible(h.image()));
        QAccessibleInterface* line = area->statusLine();
        QCOMPARE(line->role(), QAccessible::StatusBar);
        QCOMPARE(line->parent(), area);
        QCOMPARE(area->childCount(), 2);
        QCOMPARE(area->indexOfChild(line), -1);
        QCOMPARE(line->childCount(), 3);
        for (int i = 0; i < line->childCount(); ++i) {
            QCOMPARE(line->child(i)->role(), QAccessible::Notification);
            QCOMPARE(line->child(i)->parent(), line);
            QCOMPARE(line->indexOfChild(line->child(i)), i);
        }
        // The line keeps the last few for readers that read late, and lets the older ones go.
        type("Shift+Right*20", listener);
        QVERIFY(line->childCount() < 23);
        QCOMPARE(line->child(line->childCount() - 1)->text(QAccessible::Name), "534, 220");
    }
};

QTEST_MAIN(SpeechTest)
#include "speech_test.moc"
