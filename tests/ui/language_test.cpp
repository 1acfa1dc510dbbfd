// The window in the user's language: chosen by the desktop or in "Zobrazenie" -> "Jazyk",
// applied at once to every window and every text, what screen readers read included,
// remembered, and changing nothing but texts. The tests run in the C locale with a settings
// folder and a state folder of their own (XDG_CONFIG_HOME, XDG_STATE_HOME).
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>
#include <map>

#include "caption_check.h"
#include "constructions/catalog.h"
#include "left_work.h"
#include "menu_check.h"
#include "state/fpu.h"
#include "ui/form/caption_fit.h"
#include "ui/form/window_fonts.h"
#include "ui/language/language.h"
#include "ui/tools/points_window.h"
#include "ui/tools/teaching_views_window.h"
#include "window_harness.h"

using namespace telvor::test;

namespace {

const std::vector<QPoint> kFivePoints{{60, 380}, {150, 90}, {280, 330}, {380, 60}, {500, 300}};

// What the user sees and hears of the window: the texts, titles and tooltips of the main
// window, its menus and its tool windows, the table's headers, and the names and descriptions
// that a screen reader reads, of every control and of every point on the drawing area; by object
// and property. The fields hold the user's numbers.
using Texts = std::map<std::pair<const QObject*, QByteArray>, QString>;

void addAccessibleTexts(Texts& texts, const QObject* object, QAccessibleInterface* read) {
    const std::pair<QAccessible::Text, const char*> kinds[] = {
        {QAccessible::Name, "accessible name"},
        {QAccessible::Description, "accessible description"}};
    for (const auto& [kind, label] : kinds) {
        const QString value = read->text(kind);
        if (!value.isEmpty()) {
            texts[{object, label}] = value;
        }
    }
}

Texts textsOf(QObject* window) {
    QList<QObject*> objects{window};
    objects << window->findChildren<QObject*>();
    Texts texts;
    for (QObject* object : objects) {
        if (!qobject_cast<const QLineEdit*>(object)) {
            for (const char* property : {"text", "title", "windowTitle", "toolTip"}) {
                const QString value = object->property(property).toString();
                if (!value.isEmpty()) {
                    texts[{object, property}] = value;
                }
            }
        }
        if (const auto* table = qobject_cast<const QTableWidget*>(object)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                texts[{object, "header " + QByteArray::number(column)}] =
                    table->horizontalHeaderItem(column)->text();
            }
        }
        if (object->isWidgetType()) {
            if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(object)) {
                addAccessibleTexts(texts, object, read);
            }
        }
    }
    // The points, children of the drawing area's interface.
    QAccessibleInterface* area =
        QAccessible::queryAccessibleInterface(window->findChild<QWidget*>("Image"));
    for (int i = 0; area != nullptr && i < area->childCount(); ++i) {
        texts[{area->object(), "point " + QByteArray::number(i)}] =
            area->child(i)->text(QAccessible::Name);
    }
    return texts;
}

QString describe(const std::pair<const QObject*, QByteArray>& key, const QString& text) {
    return QString("%1 %2 \"%3\"")
        .arg(key.first->metaObject()->className(), QString(key.second), text.left(40));
}

void choose(WindowHarness& h, const char* language) {
    h.w().findChild<QAction*>(QString("Jazyk_") + language)->trigger();
}

// A text typed into the table of "Body" that is no coordinate: the line below the table says so.
void refuseInBody(WindowHarness& h, const QString& typed) {
    h.w().findChild<QTableWidget*>("BodyTable")->item(1, 1)->setText(typed);
}

// The table of "Body" as it reads: "x, y" a row.
QStringList bodyRows(WindowHarness& h) {
    auto* table = h.w().findChild<QTableWidget*>("BodyTable");
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        rows << table->item(row, 1)->text() + ", " + table->item(row, 2)->text();
    }
    return rows;
}

// Everything of the window that is not a text.
struct Work {
    QImage picture;
    std::vector<telvor::TPoint> points;
    int dragIndex;
    int curveType;
    QStringList fields;
    QStringList boxes;
    int steps;
    int step;
    bool viewsShown;
    telvor::ViewSettings views;
    bool bodyShown;
    QStringList body;

    explicit Work(WindowHarness& h)
        : picture(h.w().picture()),
          points(h.points()),
          dragIndex(h.state().DragIndex),
          curveType(h.state().CurveType),
          fields(h.fieldTexts()),
          boxes(h.checkedBoxes()),
          steps(h.w().findChild<QUndoStack*>()->count()),
          step(h.w().findChild<QUndoStack*>()->index()),
          viewsShown(h.w().findChild<telvor::TeachingViewsWindow*>()->isVisible()),
          views(h.state().Views),
          bodyShown(h.w().findChild<telvor::PointsWindow*>()->isVisible()),
          body(bodyRows(h)) {}

    bool operator==(const Work& o) const {
        return picture == o.picture && points == o.points && dragIndex == o.dragIndex &&
               curveType == o.curveType && fields == o.fields && boxes == o.boxes &&
               steps == o.steps && step == o.step && viewsShown == o.viewsShown &&
               views.compared == o.views.compared && views.construction == o.views.construction &&
               views.hundredths == o.views.hundredths && views.basis == o.views.basis &&
               bodyShown == o.bodyShown && body == o.body;
    }
};

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        telvor::InitFpu();
        QVERIFY2(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"),
                 "the tests would write the user's own settings");
        QVERIFY(QSettings("telvor", "telvor")
                    .fileName()
                    .startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    }
    // Every test ends in the source texts, as the next one begins.
    void cleanup() { telvor::ChooseLanguage(QString()); }

    void theDesktopChoosesTheLanguage_data() {
        QTest::addColumn<QByteArray>("messagesLocale");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::newRow("C, whatever LANGUAGE says")
            << QByteArray("C") << QStringList{"sk", "sk-SK"} << "";
        QTest::newRow("POSIX") << QByteArray("POSIX") << QStringList{"en", "en-US"} << "";
        QTest::newRow("no locale set") << QByteArray() << QStringList{"sk"} << "";
        QTest::newRow("C.UTF-8 with LANGUAGE=sk:en")
            << QByteArray("C.UTF-8")
            << QStringList{"sk", "sk-Latn-SK", "sk-SK", "en", "en-Latn-US", "en-US"} << "sk";
        QTest::newRow("a Slovak desktop")
            << QByteArray("sk_SK.UTF-8") << QStringList{"sk-SK", "sk-Latn-SK", "sk"} << "sk";
        QTest::newRow("an English desktop")
            << QByteArray("en_GB.UTF-8") << QStringList{"en-GB", "en-Latn-GB", "en"} << "en";
        QTest::newRow("a German desktop")
            << QByteArray("de_DE.UTF-8") << QStringList{"de-DE", "de-Latn-DE", "de"} << "";
        QTest::newRow("German, then English")
            << QByteArray("de_DE.UTF-8") << QStringList{"de", "de-DE", "en", "en-US"} << "en";
    }
    void theDesktopChoosesTheLanguage() {
        QFETCH(QByteArray, messagesLocale);
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QCOMPARE(telvor::DesktopLanguage(messagesLocale, uiLanguages), language);
    }

    // In English no text of any window is left as written, apart from the few that English
    // writes the same; the windows' words come from the source texts, so none is Slovak. Both
    // tool windows are open, "Body" with a refusal below its table.
    void englishTranslatesEveryText() {
        WindowHarness h;
        h.clickAll(kFivePoints);
        h.press("bspline");  // a curve of several pieces: t shows its piece and row
        openViews(h);
        openBody(h);
        refuseInBody(h, "abc");
        const Texts source = textsOf(&h.w());
        choose(h, "en");
        const Texts english = textsOf(&h.w());

        // Names, English words and numbers; a mnemonic's mark aside.
        const QStringList sameInEnglish{"Telvor2000",  "Telvor2000[*]",
                                        "Telvor2000*", "T E L V O R  2000",
                                        "Telvor 2000", "by",
                                        "ZUBO",        "Lagrange",
                                        "Newton",      "Bezier",
                                        "B-spline",    "Beta2:",
                                        "Reset",       "Exit",
                                        "t:",          "x",
                                        "y",           "English",
                                        "Slovenčina"};
        QStringList untranslated;
        QStringList lost;
        for (const auto& [key, text] : source) {
            const auto translated = english.find(key);
            if (translated == english.end()) {
                lost << describe(key, text);
            } else if (translated->second == text &&
                       !sameInEnglish.contains(QString(text).remove('&'))) {
                untranslated << describe(key, text);
            }
        }
        QVERIFY2(lost.isEmpty(), qPrintable("texts gone: " + lost.join("; ")));
        QVERIFY2(untranslated.isEmpty(), qPrintable("left as written: " + untranslated.join("; ")));
        QCOMPARE(english.size(), source.size());
        QCOMPARE(h.control<QCheckBox>("LomCiara")->text(), QString("Control polygon"));
        QCOMPARE(h.w().findChild<QLabel*>("BodyMessage")->text(),
                 QString("“abc” is not a whole number from -1000000 to 1000000; the point stayed "
                         "where it was."));
        QAccessibleInterface* area = QAccessible::queryAccessibleInterface(h.image());
        QCOMPARE(area->text(QAccessible::Name), QString("Drawing area"));
        QCOMPARE(area->text(QAccessible::Description), QString("Curve: B-spline"));
        QCOMPARE(area->child(1)->text(QAccessible::Name), QString("Point 1: 150, 90"));
    }

    // The questions about unsaved work, with their buttons, in each language.
    void questionsSpeakTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("source, closing")
            << "system"
            << "closing"
            << "Body nie su ulozene. Ulozit ich?" << QStringList{"Save", "Discard", "Cancel"};
        QTest::newRow("en, closing")
            << "en"
            << "closing"
            << "The points are not saved. Save them?" << QStringList{"Save", "Discard", "Cancel"};
        QTest::newRow("sk, closing")
            << "sk"
            << "closing"
            << "Body nie sú uložené. Uložiť ich?" << QStringList{"Uložiť", "Zahodiť", "Zrušiť"};
        QTest::newRow("source, left work")
            << "system"
            << "left work"
            << "Okno, ktore sa neukoncilo riadne, zanechalo neulozene body. Obnovit ich?"
            << QStringList{"&Obnovit", "&Teraz nie", "&Zahodit"};
        QTest::newRow("en, left work")
            << "en"
            << "left work"
            << "A window that did not close properly left unsaved points. Restore them?"
            << QStringList{"&Restore", "&Not now", "&Discard"};
        QTest::newRow("sk, left work")
            << "sk"
            << "left work"
            << "Okno, ktoré sa neukončilo riadne, zanechalo neuložené body. Obnoviť ich?"
            << QStringList{"&Obnoviť", "&Teraz nie", "&Zahodiť"};
    }
    void questionsSpeakTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, question);
        QFETCH(QString, text);
        QFETCH(QStringList, buttons);
        const QTemporaryDir state;
        const QByteArray stateHome = qgetenv("XDG_STATE_HOME");
        const auto restore = qScopeGuard([&] { qputenv("XDG_STATE_HOME", stateHome); });
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
        if (question == "left work") {
            QVERIFY(telvor::testing::LeaveWorkAsAKilledWindow(
                state.filePath("telvor"), telvor::PointSet{{{100, 300}, {300, 100}}}));
        }
        WindowHarness h;
        choose(h, language.toLatin1().constData());
        QStringList shown;
        h.answerQuestion = [&](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons()) {
                shown << button->text();
            }
            return int(QMessageBox::Cancel);
        };
        if (question == "closing") {
            h.clickAll(kFivePoints);
            h.w().close();
        } else {
            h.w().offerLeftWork();
        }
        QCOMPARE(h.questions.size(), std::size_t{1});
        QCOMPARE(h.questions[0].text, text);
        QCOMPARE(h.questions[0].title, QString("Telvor2000"));
        shown.sort();
        buttons.sort();
        QCOMPARE(shown, buttons);
    }

    // Why "Ciastkova BK" was refused, in the language chosen after the refusal.
    void theRefusalSaysWhyInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("source") << "system"
                                << "Ciastkova BK potrebuje aspon 4 body.";
        QTest::newRow("en") << "en"
                            << "Piecewise Bezier needs at least 4 points.";
        QTest::newRow("sk") << "sk" << QString::fromUtf8("Čiastková BK potrebuje aspoň 4 body.");
    }
    void theRefusalSaysWhyInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.press("ciastBK");
        choose(h, language.toLatin1().constData());
        auto* piecewise = h.control<QAbstractButton>("ciastBK");
        QCOMPARE(piecewise->toolTip(), text);
        QCOMPARE(piecewise->accessibleDescription(), text);
    }

    // Slovak writes its letters: the texts come through with their diacritics, in the main
    // window, its menus, both tool windows and what a screen reader reads.
    void slovakWritesItsLetters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("text");
        const struct {
            const char* name;
            const char* property;
            const char* text;
        } rows[] = {
            {"LomCiara", "text", "Lomená čiara"},
            {"Vykr", "text", "Vykresľovanie"},
            {"Label6", "text", "Stupeň:"},
            {"ciastBK", "text", "Čiastková BK"},
            {"Subor1", "title", "&Súbor"},
            {"Krivka1", "title", "&Krivka"},
            {"ciastBK1", "text", "&Čiastková BK"},
            {"UcebnePohlady1", "text", "&Učebné pohľady..."},
            {"SavePicture1", "text", "Ulož o&brázok"},
            {"ExportAnimation1", "text", "Exportuj &animáciu..."},
            {"Jazyk_system", "text", "&Podľa systému"},
            {"Prehrat", "text", "Prehrať"},
            {"Opakovat", "text", "Opakovať"},
            {"Zavriet", "text", "Zavrieť"},
            {"Rychlost", "accessible name", "Rýchlosť:"},
            {"Stupen", "accessible name", "Stupeň:"},
            {"E3", "accessible name", "Stupeň:"},
            {"BodyZavriet", "text", "Zavrieť"},
            {"BodyMessage", "text",
             "„abc“ nie je celé číslo od -1000000 do 1000000; bod ostal, kde bol."},
            {"Image", "accessible description", "Krivka: Čiastková BK"},
        };
        for (const auto& row : rows) {
            QTest::addRow("%s %s", row.name, row.property)
                << row.name << row.property << QString::fromUtf8(row.text);
        }
    }
    void slovakWritesItsLetters() {
        QFETCH(QString, name);
        QFETCH(QString, property);
        QFETCH(QString, text);
        WindowHarness h;
        h.clickAll(kFivePoints);
        h.press("ciastBK");
        openViews(h);
        openBody(h);
        refuseInBody(h, "abc");
        choose(h, "sk");
        const QObject* object = h.w().findChild<QObject*>(name);
        QVERIFY(object);
        const Texts texts = textsOf(&h.w());
        const auto shown = texts.find({object, property.toLatin1()});
        QVERIFY2(shown != texts.end(), "no such text");
        QCOMPARE(shown->second, text);
    }

    // In every language each menu's entries have mnemonics of their own.
    void mnemonicsStayOwnInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"system", "en", "sk"}) {
            QTest::newRow(language) << language;
        }
    }
    void mnemonicsStayOwnInEveryLanguage() {
        QFETCH(QString, language);
        WindowHarness h;
        choose(h, language.toLatin1().constData());
        verifyOwnMnemonics(h.w().menuBar());
    }

    // With points, a point being dragged and both tool windows open, each choice changes every
    // text and nothing else; back in the source texts the windows look as they did, pixel for
    // pixel.
    void switchingChangesTextsAndNothingElse() {
        WindowHarness h;
        h.clickAll(kFivePoints);
        h.press("bspline");
        telvor::TeachingViewsWindow* views = openViews(h);
        QVERIFY(views);
        views->findChild<QCheckBox*>("Porovnajbezier")->setChecked(true);
        views->findChild<QCheckBox*>("BazoveFunkcie")->setChecked(true);
        telvor::PointsWindow* body = openBody(h);
        QVERIFY(body);
        refuseInBody(h, "abc");
        h.w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.w()));
        h.click({280, 330}, Qt::RightButton);
        h.moveOverImage({300, 300});
        QVERIFY(h.state().DragIndex != telvor::kNoDrag);
        const Work work(h);
        const QImage look = h.w().grab().toImage();
        const QImage toolLook = views->grab().toImage();
        const QImage bodyLook = body->grab().toImage();

        Texts before = textsOf(&h.w());
        for (const char* language : {"sk", "en", "system"}) {
            choose(h, language);
            const Texts after = textsOf(&h.w());
            QVERIFY2(after != before, language);
            QVERIFY2(Work(h) == work, language);
            before = after;
        }
        QCOMPARE(h.w().grab().toImage(), look);
        QCOMPARE(views->grab().toImage(), toolLook);
        QCOMPARE(body->grab().toImage(), bodyLook);
    }

    // What the tool window shows beside the picture (the legend, the plot, why the construction
    // at t shows nothing) is told in the language chosen, and again after a change.
    void theViewsWordsSpeakTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("construction");
        QTest::addColumn<QString>("legend");
        QTest::addColumn<QString>("plot");
        QTest::addRow("source") << "system"
                                << "Konstrukcia: ziadna krivka"
                                << "Lagrange: malo bodov"
                                << "Bazove funkcie\nziadna krivka";
        QTest::addRow("en") << "en"
                            << "Construction: no curve chosen"
                            << "Lagrange: too few points"
                            << "Basis functions\nno curve chosen";
        QTest::addRow("sk") << "sk"
                            << "Konštrukcia: žiadna krivka"
                            << "Lagrange: málo bodov"
                            << "Bázové funkcie\nžiadna krivka";
    }
    void theViewsWordsSpeakTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, construction);
        QFETCH(QString, legend);
        QFETCH(QString, plot);
        WindowHarness h;
        telvor::TeachingViewsWindow* views = openViews(h);
        QVERIFY(views);
        views->findChild<QCheckBox*>("Konstrukcia")->setChecked(true);
        views->findChild<QCheckBox*>("Porovnajlagrange")->setChecked(true);
        views->findChild<QCheckBox*>("BazoveFunkcie")->setChecked(true);
        for (const char* other : {"en", "sk"}) {
            choose(h, other);
        }
        choose(h, qPrintable(language));
        QCOMPARE(views->findChild<QLabel*>("KonstrukciaDovod")->text(), construction);
        QCOMPARE(views->findChild<QWidget*>("Legenda")->accessibleDescription(), legend);
        QCOMPARE(views->findChild<QWidget*>("BazoveFunkcieGraf")->accessibleDescription(), plot);
    }

    // "Prehrat" reads "Zastavit" while it plays, in any language.
    void playingStaysPlayingInEveryLanguage() {
        WindowHarness h;
        h.clickAll(kFivePoints);
        h.press("bspline");
        openViews(h);
        auto* play = h.control<QPushButton>("Prehrat");
        h.press("Prehrat");
        choose(h, "en");
        QCOMPARE(play->text(), QString("Stop"));
        h.press("Prehrat");
        QCOMPARE(play->text(), QString("Play"));
        h.press("Prehrat");
        choose(h, "sk");
        QCOMPARE(play->text(), QString("Zastaviť"));
        h.press("Prehrat");
        QCOMPARE(play->text(), QString("Prehrať"));
    }

    // A menu that is open when the language changes shows the new entries whole.
    void anOpenMenuFollows() {
        WindowHarness h;
        QMenu* file = h.w().menuBar()->actions().constFirst()->menu();
        file->popup(h.w().mapToGlobal(QPoint(0, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        choose(h, "en");
        QCOMPARE(h.w().findChild<QAction*>("ExportPicture1")->text(),
                 QString("&Export picture..."));
        QTRY_VERIFY(file->width() >= file->sizeHint().width());
        file->close();
    }

    // A field whose text is no number: named with its text in a translation, the message of the
    // design without one; the other messages translated.
    void errorBoxesSpeakTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("curve");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("source") << "system"
                                << "kardinal"
                                << "E1"
                                << "abc"
                                << "Invalid variant type conversion.";
        QTest::newRow("en cardinal") << "en"
                                     << "kardinal"
                                     << "E1"
                                     << "abc"
                                     << "Alpha,Beta1: “abc” is not a number.";
        QTest::newRow("en Beta-spline") << "en"
                                        << "Beta"
                                        << "E2"
                                        << "1 2"
                                        << "Beta2: “1 2” is not a number.";
        QTest::newRow("sk B-spline") << "sk"
                                     << "bspline"
                                     << "E3"
                                     << "tri"
                                     << "Stupeň: „tri“ nie je číslo.";
        QTest::newRow("sk piecewise Bezier") << "sk"
                                             << "ciastBK"
                                             << "E1"
                                             << ""
                                             << "Alfa,Beta1: „“ nie je číslo.";
        QTest::newRow("en degree") << "en"
                                   << "bspline"
                                   << "E3"
                                   << "41"
                                   << "Degree must be a whole number from 0 to 40.";
        QTest::newRow("sk degree") << "sk"
                                   << "bspline"
                                   << "E3"
                                   << "-1"
                                   << "Stupeň musí byť celé číslo od 0 do 40.";
    }
    void errorBoxesSpeakTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, curve);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        WindowHarness h;
        choose(h, language.toLatin1().constData());
        h.clickAll(kFivePoints);
        h.control<QLineEdit>(field.toLatin1().constData())->setText(text);
        h.press(curve.toLatin1().constData());
        QCOMPARE(h.boxes.size(), std::size_t{1});
        QCOMPARE(h.boxes[0].text, message);
        QCOMPARE(h.boxes[0].title, QString("Telvor2000"));
    }

    void fileMessagesSpeakTheLanguage() {
        WindowHarness h;
        choose(h, "sk");
        h.w().openFile(QString("/nonexistent/points.tvr"));
        QCOMPARE(h.boxes.size(), std::size_t{1});
        QCOMPARE(h.boxes[0].text,
                 QString("Body sa nedajú načítať z /nonexistent/points.tvr: taký súbor "
                         "neexistuje."));
        h.w().findChild<QAction*>("About1")->trigger();
        QCOMPARE(h.boxes[1].title, QString("Informácia"));
    }

    // With a translation in use a file that cannot be created says why, in the language; the
    // source texts say only that it cannot. A name too long for the system, in a folder that
    // exists, so that the file dialog takes it as it is.
    void fileFailuresSayWhy_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("source") << "system"
                                << "Cannot create file %1.";
        QTest::newRow("en") << "en"
                            << "Cannot create file %1: the name is too long.";
        QTest::newRow("sk") << "sk"
                            << "Súbor %1 sa nedá vytvoriť: názov je príliš dlhý.";
    }
    void fileFailuresSayWhy() {
        QFETCH(QString, language);
        QFETCH(QString, message);
        QTemporaryDir dir;
        WindowHarness h;
        choose(h, language.toLatin1().constData());
        h.clickAll(kFivePoints);
        const QString name = dir.filePath(QString(300, 'n') + ".tvr");
        h.answerWith(name);
        h.w().findChild<QAction*>("SavePoints1")->trigger();
        QCOMPARE(h.boxes.size(), std::size_t{1});
        QCOMPARE(h.boxes[0].text, message.arg(name));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // Qt's own dialogs follow: the file dialog's buttons are Slovak.
    void qtsDialogsFollow() {
        const QString qtSlovak =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_sk.qm";
        if (!QFile::exists(qtSlovak)) {
            QSKIP("Qt's Slovak translation (qt6-translations-l10n) is not installed");
        }
        WindowHarness h;
        choose(h, "sk");
        QStringList shown;
        h.answerSave = [&](QFileDialog& dialog) {
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            if (buttons) {
                shown << dialog.windowTitle() << buttons->button(QDialogButtonBox::Open)->text()
                      << buttons->button(QDialogButtonBox::Cancel)->text();
            }
            return QDialog::Rejected;
        };
        h.w().findChild<QAction*>("OpenPoints1")->trigger();
        QCOMPARE(shown, (QStringList{"Otvor body", "&Otvoriť", "Zrušiť"}));
    }

    // The choice is stored, and a window made later, or the program's next start, takes it.
    void theChoiceIsRemembered() {
        {
            WindowHarness h;
            choose(h, "sk");
        }
        QCOMPARE(QSettings("telvor", "telvor").value("language").toString(), QString("sk"));
        WindowHarness later;
        QVERIFY(later.w().findChild<QAction*>("Jazyk_sk")->isChecked());
        QVERIFY(!later.w().findChild<QAction*>("Jazyk_system")->isChecked());
        QCOMPARE(later.control<QPushButton>("Exit2")->text(), QString("Koniec"));
        QCOMPARE(later.control<QCheckBox>("LomCiara")->text(), QString("Lomená čiara"));

        QSettings("telvor", "telvor").setValue("language", "en");
        telvor::UseStoredLanguage();
        QCOMPARE(telvor::LanguageInUse(), QString("en"));
        QCOMPARE(later.control<QCheckBox>("LomCiara")->text(), QString("Control polygon"));
        QVERIFY(later.w().findChild<QAction*>("Jazyk_en")->isChecked());

        // A language this program does not know: the desktop's, the source texts here.
        QSettings("telvor", "telvor").setValue("language", "de");
        telvor::UseStoredLanguage();
        QCOMPARE(telvor::LanguageChoice(), QString());
        QCOMPARE(telvor::LanguageInUse(), QString());
        QCOMPARE(later.control<QCheckBox>("LomCiara")->text(), QString("Lomena ciara"));
        QVERIFY(later.w().findChild<QAction*>("Jazyk_system")->isChecked());
    }

    // Captions in other languages are longer: each fits its control as the design's do, in a
    // smaller size where it must. A curve button that is down, its caption pressed into the
    // sunken panel, keeps a column of its face clear on either side of the caption.
    void captionsFitInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        for (const char* language : {"system", "en", "sk"}) {
            QStringList names;
            for (const char* button : kCurveButtons) {
                names << button;
            }
            names << "Label6"
                  << "Label4"
                  << "Label5"
                  << "LomCiara"
                  << "Riad"
                  << "Vymazanie"
                  << "Vykr"
                  << "Res"
                  << "Exit2";
            for (const QString& name : names) {
                QTest::addRow("%s %s", language, qPrintable(name)) << language << name;
            }
        }
    }
    void captionsFitInEveryLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        WindowHarness h;
        choose(h, language.toLatin1().constData());
        QWidget* control = h.control(name.toLatin1().constData());
        verifyCaptionFits(control);
        auto* curveButton = qobject_cast<QToolButton*>(control);
        if (curveButton == nullptr) {
            return;
        }
        curveButton->setChecked(true);
        const QImage down = curveButton->grab().toImage();
        const int panel = 2;
        for (const int x : {panel, down.width() - 1 - panel}) {
            for (int y = panel + 2; y < down.height() - panel - 2; ++y) {
                QVERIFY2(QColor(down.pixel(x, y)).lightnessF() > 0.6,
                         qPrintable(QString("\"%1\" reaches column %2 of the button that is down")
                                        .arg(captionOf(control))
                                        .arg(x)));
            }
        }
    }

    // A mnemonic's mark draws no ink: the longest caption that fits a push button at the
    // window's size still fits with a mnemonic.
    void aMnemonicTakesNoRoom() {
        QPushButton button;
        button.setGeometry(0, 0, 81, 49);
        const QFont font = telvor::WindowFont();
        QString longest;
        for (QString caption = "i";; caption += "i") {
            button.setText(caption);
            telvor::FitCaption(&button, font);
            if (button.font() != font) {
                break;
            }
            longest = caption;
        }
        QVERIFY(!longest.isEmpty());
        button.setText("&" + longest);
        telvor::FitCaption(&button, font);
        QCOMPARE(button.font(), font);
    }

    // The language changes texts only: a window made after the choice reads numbers in the
    // locale's format, as before.
    void numbersStayInTheLocalesFormat() {
        const QString locale = QLocale().name();
        {
            WindowHarness h;
            choose(h, "sk");
        }
        QCOMPARE(QLocale().name(), locale);
        WindowHarness h;
        QCOMPARE(h.state().DecimalSeparator, std::string("."));
        h.clickAll(kFivePoints);
        h.control<QLineEdit>("E1")->setText("0.5");
        h.press("kardinal");
        QCOMPARE(h.boxes.size(), std::size_t{0});
        QVERIFY(h.countPixels(kBluePixel) > 300);
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
