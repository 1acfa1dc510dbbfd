// The window in the user's language: chosen by the desktop or in "Zobrazenie" -> "Jazyk",
// applied at once to every window and every text, remembered, and changing nothing but texts.
// The tests run in the C locale with a settings folder of their own (XDG_CONFIG_HOME).
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>
#include <map>

#include "caption_check.h"
#include "state/fpu.h"
#include "ui/language.h"
#include "ui/teaching_views_window.h"
#include "window_harness.h"

using namespace telvor::test;

namespace {

const std::vector<QPoint> kFivePoints{{60, 380}, {150, 90}, {280, 330}, {380, 60}, {500, 300}};

// What the user sees of the window: the texts, titles and tooltips of the main window, its
// menus and its tool windows, by object and property. The fields hold the user's numbers.
using Texts = std::map<std::pair<const QObject*, QByteArray>, QString>;

Texts textsOf(const QObject* window) {
    QList<const QObject*> objects{window};
    for (const QObject* child : window->findChildren<QObject*>()) {
        if (!qobject_cast<const QLineEdit*>(child)) {
            objects << child;
        }
    }
    Texts texts;
    for (const QObject* object : objects) {
        for (const char* property : {"text", "title", "windowTitle", "toolTip"}) {
            const QString value = object->property(property).toString();
            if (!value.isEmpty()) {
                texts[{object, property}] = value;
            }
        }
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

telvor::TeachingViewsWindow* openViews(WindowHarness& h) {
    h.w().findChild<QAction*>("UcebnePohlady1")->trigger();
    return h.w().findChild<telvor::TeachingViewsWindow*>();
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
          views(h.state().Views) {}

    bool operator==(const Work& o) const {
        return picture == o.picture && points == o.points && dragIndex == o.dragIndex &&
               curveType == o.curveType && fields == o.fields && boxes == o.boxes &&
               steps == o.steps && step == o.step && viewsShown == o.viewsShown &&
               views.compared == o.views.compared && views.construction == o.views.construction &&
               views.hundredths == o.views.hundredths && views.basis == o.views.basis;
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
    // writes the same; the windows' words come from the source texts, so none is Slovak.
    void englishTranslatesEveryText() {
        WindowHarness h;
        h.clickAll(kFivePoints);
        h.press("bspline");  // a curve of several pieces: t shows its piece and row
        openViews(h);
        const Texts source = textsOf(&h.w());
        choose(h, "en");
        const Texts english = textsOf(&h.w());

        const QStringList sameInEnglish{
            "Telvor2000", "T E L V O R  2000", "by",     "ZUBO",  "Lagrange", "Newton",
            "Bezier",     "B-spline",          "Beta2:", "Reset", "Exit",     "t:",
            "English",    "Slovenčina"};
        QStringList untranslated;
        QStringList lost;
        for (const auto& [key, text] : source) {
            const auto translated = english.find(key);
            if (translated == english.end()) {
                lost << describe(key, text);
            } else if (translated->second == text && !sameInEnglish.contains(text)) {
                untranslated << describe(key, text);
            }
        }
        QVERIFY2(lost.isEmpty(), qPrintable("texts gone: " + lost.join("; ")));
        QVERIFY2(untranslated.isEmpty(), qPrintable("left as written: " + untranslated.join("; ")));
        QCOMPARE(english.size(), source.size());
        QCOMPARE(h.control<QCheckBox>("LomCiara")->text(), QString("Control polygon"));
    }

    // Slovak writes its letters: the texts come through with their diacritics.
    void slovakWritesItsLetters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("polygon") << "LomCiara" << QString("Lomená čiara");
        QTest::newRow("preview") << "Vykr" << QString("Vykresľovanie");
        QTest::newRow("degree") << "Label6" << QString("Stupeň:");
        QTest::newRow("piecewise Bezier") << "ciastBK" << QString("Čiastková BK");
        QTest::newRow("file menu") << "Subor1" << QString("Súbor");
        QTest::newRow("teaching views") << "UcebnePohlady1" << QString("Učebné pohľady...");
    }
    void slovakWritesItsLetters() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        WindowHarness h;
        choose(h, "sk");
        const QObject* object = h.w().findChild<QObject*>(name);
        QVERIFY(object);
        const char* property = qobject_cast<const QMenu*>(object) ? "title" : "text";
        QCOMPARE(object->property(property).toString(), text);
    }

    // With points, a point being dragged and the tool window open, each choice changes every
    // text and nothing else; back in the source texts the window looks as it did, pixel for
    // pixel.
    void switchingChangesTextsAndNothingElse() {
        WindowHarness h;
        h.clickAll(kFivePoints);
        h.press("bspline");
        telvor::TeachingViewsWindow* views = openViews(h);
        QVERIFY(views);
        views->findChild<QCheckBox*>("Porovnajbezier")->setChecked(true);
        views->findChild<QCheckBox*>("BazoveFunkcie")->setChecked(true);
        h.click({280, 330}, Qt::RightButton);
        h.moveOverImage({300, 300});
        QVERIFY(h.state().DragIndex != telvor::kNoDrag);
        const Work work(h);
        const QImage look = h.w().grab().toImage();
        const QImage toolLook = views->grab().toImage();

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
    }

    // A menu that is open when the language changes shows the new entries whole.
    void anOpenMenuFollows() {
        WindowHarness h;
        QMenu* file = h.w().menuBar()->actions().constFirst()->menu();
        file->popup(h.w().mapToGlobal(QPoint(0, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        choose(h, "en");
        QCOMPARE(h.w().findChild<QAction*>("ExportPicture1")->text(), QString("Export picture..."));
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
            for (const char* name : {"Lagrange", "Newton", "Bezier", "Splajn", "kardinal", "Beta",
                                     "bspline", "ciastBK", "Label6", "Label4", "Label5", "LomCiara",
                                     "Riad", "Vymazanie", "Vykr", "Res", "Exit2"}) {
                QTest::addRow("%s %s", language, name) << language << name;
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
