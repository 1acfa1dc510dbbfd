// The group "Rozbor" of the teaching views' tool window: its boxes and the comb's scale say what
// the user chose, the osculating circle follows t as the construction does, and the analysis's
// words show as a list that the keyboard and a screen reader go through line by line, in the
// language chosen.
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>
#include <cmath>
#include <limits>

#include "redrawn_panel.h"
#include "render/recording_canvas.h"
#include "render/refres.h"
#include "render/teaching/analysis_words.h"
#include "state/fpu.h"
#include "ui/form/window_words.h"
#include "ui/language/language.h"
#include "ui/tools/teaching_views_window.h"
#include "window_harness.h"

using namespace telvor::test;

namespace {

const std::vector<QPoint> kPoints{{60, 380}, {150, 90},  {280, 330},
                                  {380, 60}, {500, 300}, {600, 120}};

const char* const kAnalysisBoxes[] = {"Hreben", "Spoje", "Oskulacna", "Dlzka", "PredTahom"};

// The view that each box turns on, as the window says it.
bool viewOf(const telvor::ViewSettings& views, const QString& box) {
    if (box == "Hreben") {
        return views.comb;
    }
    if (box == "Spoje") {
        return views.joints;
    }
    if (box == "Oskulacna") {
        return views.osculating;
    }
    if (box == "Dlzka") {
        return views.length;
    }
    return views.ghost;
}

QStringList listed(const QListWidget* list) {
    QStringList lines;
    for (int row = 0; row < list->count(); ++row) {
        lines << list->item(row)->text();
    }
    return lines;
}

// An analysis of a curve of three pieces whose joints show every kind of words: a smooth one, a
// gap and one where the tangent vanishes.
telvor::TeachingPanel analysedPanel() {
    telvor::AnalysisPanel analysis;
    analysis.length = 1234.5678L;
    analysis.pieceLengths = {600.1L, 400.25L, 234.2178L};
    analysis.joints =
        std::vector<telvor::JointContinuity>{{2, 2, false}, {-1, -1, false}, {1, 0, true}};
    analysis.curvatureAtT = -0.004L;
    telvor::TeachingPanel panel;
    panel.analysis = analysis;
    return panel;
}

telvor::TeachingPanel refusedPanel() {
    telvor::AnalysisPanel analysis;
    analysis.reason = "ziadna krivka";
    telvor::TeachingPanel panel;
    panel.analysis = analysis;
    return panel;
}

// The tool window's stops for Tab, from its first control on.
QStringList tabStops(telvor::TeachingViewsWindow* views) {
    QStringList stops;
    for (QWidget* w = views->nextInFocusChain(); w != views; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisibleTo(views) && w->isEnabled()) {
            stops << w->objectName();
        }
    }
    return stops;
}

}  // namespace

class AnalysisWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { telvor::InitFpu(); }
    void cleanup() { telvor::ChooseLanguage(QString()); }

    // Each box turns its view on and off in the state that the redraw reads, and only its own.
    void eachBoxTurnsItsView_data() {
        QTest::addColumn<QString>("box");
        for (const char* box : kAnalysisBoxes) {
            QTest::newRow(box) << box;
        }
    }
    void eachBoxTurnsItsView() {
        QFETCH(QString, box);
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("Beta");
        openViews(h);
        auto* clicked = h.control<QCheckBox>(box.toLatin1().constData());
        QVERIFY(!clicked->text().isEmpty() && !clicked->toolTip().isEmpty());
        clicked->click();
        for (const char* other : kAnalysisBoxes) {
            QCOMPARE(viewOf(h.state().Views, other), box == other);
        }
        QVERIFY(telvor::AnyAnalysisOn(h.state().Views));
        clicked->click();
        QVERIFY(!telvor::AnyAnalysisOn(h.state().Views));
        QVERIFY(h.boxes.empty());
    }

    // The comb's scale is in use while the comb is on; it says its value beside it and a screen
    // reader hears its caption. Its range keeps the comb from vanishing or filling the area.
    void theCombsScaleFollowsItsSlider() {
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("Beta");
        openViews(h);
        auto* scale = h.control<QSlider>("HrebenMierka");
        auto* value = h.control<QLabel>("HrebenMierkaHodnota");
        QCOMPARE(scale->value(), 100);
        QCOMPARE(value->text(), QString("100 %"));
        QVERIFY(!scale->isEnabled());
        QCOMPARE(QAccessible::queryAccessibleInterface(scale)->text(QAccessible::Name),
                 QString("Mierka hrebena:"));

        h.control<QCheckBox>("Hreben")->click();
        QVERIFY(scale->isEnabled());
        scale->setValue(250);
        QCOMPARE(value->text(), QString("250 %"));
        QCOMPARE(h.state().Views.combPercent, 250);
        QVERIFY(h.state().Views.comb);
        scale->setValue(0);
        QCOMPARE(h.state().Views.combPercent, 10);
        scale->setValue(1000);
        QCOMPARE(h.state().Views.combPercent, 400);
        QCOMPARE(value->text(), QString("400 %"));

        h.control<QCheckBox>("Hreben")->click();
        QVERIFY(!scale->isEnabled());
        QVERIFY(h.boxes.empty());
    }

    // The group's captions follow the language chosen while the window is open; the comb's scale
    // is written as each language writes a percentage.
    void theGroupSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("comb");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("heard");
        QTest::newRow("source") << "system"
                                << "Rozbor"
                                << "Hreben krivosti"
                                << "120 %"
                                << "Mierka hrebena:";
        QTest::newRow("en") << "en"
                            << "Analysis"
                            << "Curvature comb"
                            << "120%"
                            << "Comb scale:";
        QTest::newRow("sk") << "sk"
                            << "Rozbor" << QString::fromUtf8("Hrebeň krivosti") << "120 %"
                            << QString::fromUtf8("Mierka hrebeňa:");
    }
    void theGroupSpeaksTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, comb);
        QFETCH(QString, scale);
        QFETCH(QString, heard);
        telvor::TeachingViewsWindow views(nullptr);
        views.findChild<QSlider*>("HrebenMierka")->setValue(120);
        for (const char* other : {"sk", "en"}) {
            telvor::ChooseLanguage(other);
        }
        telvor::ChooseLanguage(language == "system" ? QString() : language);
        auto* box = views.findChild<QCheckBox*>("Hreben");
        QCOMPARE(qobject_cast<QGroupBox*>(box->parentWidget())->title(), title);
        QCOMPARE(box->text(), comb);
        QCOMPARE(views.findChild<QLabel*>("HrebenMierkaHodnota")->text(), scale);
        QCOMPARE(QAccessible::queryAccessibleInterface(views.findChild<QSlider*>("HrebenMierka"))
                     ->text(QAccessible::Name),
                 heard);
    }

    // Closing the window turns the analysis off with every other view; the comb's scale stays
    // as chosen for the next time.
    void closingTurnsTheAnalysisOff() {
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("Beta");
        auto* views = openViews(h);
        for (const char* box : kAnalysisBoxes) {
            h.control<QCheckBox>(box)->click();
        }
        h.control<QSlider>("HrebenMierka")->setValue(60);
        QVERIFY(h.state().Views.comb && h.state().Views.ghost);
        views->close();
        QVERIFY(!telvor::AnyViewOn(h.state().Views));
        QVERIFY(!telvor::AnyViewOn(views->views()));
        QVERIFY(!h.control<QSlider>("HrebenMierka")->isEnabled());

        openViews(h);
        for (const char* box : kAnalysisBoxes) {
            QVERIFY(!h.control<QCheckBox>(box)->isChecked());
        }
        h.control<QCheckBox>("Hreben")->click();
        QCOMPARE(h.state().Views.combPercent, 60);
    }

    // With only the osculating circle on, t moves by the slider and by the player as it does for
    // the construction, which the player leaves off; the play stops once neither view follows t.
    void theOsculatingCircleFollowsT_data() {
        QTest::addColumn<QString>("stop");
        QTest::newRow("osculating circle cleared") << "Oskulacna";
        QTest::newRow("construction cleared, osculating circle on") << "Konstrukcia";
    }
    void theOsculatingCircleFollowsT() {
        QFETCH(QString, stop);
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("bspline");  // 7 pieces
        openViews(h);
        auto* construction = h.control<QCheckBox>("Konstrukcia");
        auto* osculating = h.control<QCheckBox>("Oskulacna");
        auto* t = h.control<QSlider>("t");
        osculating->click();
        t->setValue(537);
        QCOMPARE(h.state().Views.hundredths, 537);
        QVERIFY(h.state().Views.osculating && !h.state().Views.construction);

        if (stop == "Konstrukcia") {
            construction->click();
        }
        auto* play = h.control<QPushButton>("Prehrat");
        h.control<QSpinBox>("Rychlost")->setValue(100);
        h.press("Prehrat");
        QCOMPARE(construction->isChecked(), stop == "Konstrukcia");
        QTRY_VERIFY(h.state().Views.hundredths >= 540);
        QCOMPARE(play->text(), QString("Zastavit"));

        h.control<QCheckBox>(stop.toLatin1().constData())->click();
        const bool stillFollowed = stop == "Konstrukcia";
        QCOMPARE(play->text(), stillFollowed ? QString("Zastavit") : QString("Prehrat"));
        if (stillFollowed) {
            osculating->click();
            QCOMPARE(play->text(), QString("Prehrat"));
        }
        const int stopped = h.state().Views.hundredths;
        QTest::qWait(100);
        QCOMPARE(h.state().Views.hundredths, stopped);
        QVERIFY(h.boxes.empty());
    }

    // The words of a panel, one line a row, in the language chosen, also after a change of
    // language while they show; why there are none, where the analysis is refused.
    void theWordsSpeakTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("source") << "system" << false
                                << QStringList{"Dlzka krivky: 1234.57",
                                               "  usek 1: 600.1",
                                               "  usek 2: 400.25",
                                               "  usek 3: 234.218",
                                               "Spojitost v spojoch:",
                                               "  spoj 1: C2 G2",
                                               "  spoj 2: C-1 (medzera)",
                                               "  spoj 3: C1, dotycnica v spoji zanika",
                                               "Krivost v t: -0.004, polomer 250"};
        QTest::newRow("en") << "en" << false
                            << QStringList{"Arc length: 1234.57",
                                           "  piece 1: 600.1",
                                           "  piece 2: 400.25",
                                           "  piece 3: 234.218",
                                           "Continuity at the joints:",
                                           "  joint 1: C2 G2",
                                           "  joint 2: C-1 (gap)",
                                           "  joint 3: C1, the tangent vanishes at the joint",
                                           "Curvature at t: -0.004, radius 250"};
        QTest::newRow("sk") << "sk" << false
                            << QStringList{
                                   QString::fromUtf8("Dĺžka krivky: 1234.57"),
                                   QString::fromUtf8("  úsek 1: 600.1"),
                                   QString::fromUtf8("  úsek 2: 400.25"),
                                   QString::fromUtf8("  úsek 3: 234.218"),
                                   QString::fromUtf8("Spojitosť v spojoch:"),
                                   "  spoj 1: C2 G2",
                                   "  spoj 2: C-1 (medzera)",
                                   QString::fromUtf8("  spoj 3: C1, dotyčnica v spoji zaniká"),
                                   QString::fromUtf8("Krivosť v t: -0.004, polomer 250")};
        QTest::newRow("source, refused")
            << "system" << true << QStringList{"Rozbor: ziadna krivka"};
        QTest::newRow("en, refused") << "en" << true << QStringList{"Analysis: no curve chosen"};
        QTest::newRow("sk, refused")
            << "sk" << true << QStringList{QString::fromUtf8("Rozbor: žiadna krivka")};
    }
    void theWordsSpeakTheLanguage() {
        QFETCH(QString, language);
        QFETCH(bool, refused);
        QFETCH(QStringList, lines);
        telvor::TeachingViewsWindow views(nullptr);
        views.setWords(telvor::WindowWords);
        views.show();
        auto* list = views.findChild<QListWidget*>("RozborSlova");
        QVERIFY(list);
        QVERIFY(!list->isVisible());
        // The language changes while the words show, and again before they come.
        telvor::ChooseLanguage("sk");
        views.showPanel(refused ? refusedPanel() : analysedPanel());
        QVERIFY(list->isVisible());
        telvor::ChooseLanguage(language == "system" ? QString() : language);
        QCOMPARE(listed(list), lines);
        QCOMPARE(list->item(0)->toolTip(), lines[0]);

        // A screen reader reads a list of these lines.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(read->role(), QAccessible::List);
        QVERIFY(!read->text(QAccessible::Name).isEmpty());
        QStringList heard;
        for (int i = 0; i < read->childCount(); ++i) {
            heard << read->child(i)->text(QAccessible::Name);
        }
        QCOMPARE(heard, lines);

        views.showPanel(telvor::TeachingPanel{});
        QVERIFY(!list->isVisible());
    }

    // Where the curve bends at t with no speed the curvature is not decided; a straight piece has
    // an infinite radius; a curve of one piece has no joints. The decimal separator is the
    // panel's.
    void theCurvatureInWords_data() {
        QTest::addColumn<double>("kappa");
        QTest::addColumn<QString>("line");
        QTest::newRow("no speed") << std::numeric_limits<double>::quiet_NaN()
                                  << "Krivost v t: neurcena, rychlost je 0";
        QTest::newRow("straight") << 0.0 << "Krivost v t: 0, polomer nekonecny";
        QTest::newRow("bent") << 0.125 << "Krivost v t: 0,125, polomer 8";
    }
    void theCurvatureInWords() {
        QFETCH(double, kappa);
        QFETCH(QString, line);
        telvor::TeachingViewsWindow views(nullptr);
        views.setWords(telvor::WindowWords);
        views.show();
        telvor::AnalysisPanel analysis;
        analysis.joints = std::vector<telvor::JointContinuity>{};
        analysis.curvatureAtT = kappa;
        analysis.decimalSeparator = ",";
        telvor::TeachingPanel panel;
        panel.analysis = analysis;
        views.showPanel(panel);
        QCOMPARE(listed(views.findChild<QListWidget*>("RozborSlova")),
                 (QStringList{"Spoje: ziadne, krivka je jeden polynom", line}));
    }

    // The keyboard comes into the list on its first row, which a screen reader then reads. The
    // row stays as the words change; while the keyboard is elsewhere the list holds no row, so
    // that new words take no reader's focus away from the control the user is on. (What Orca
    // speaks was heard under Xvfb; the offscreen platform has no reader to tell.)
    void theKeyboardsRowInTheList() {
        telvor::TeachingViewsWindow views(nullptr);
        views.show();
        QVERIFY(QTest::qWaitForWindowActive(&views));
        auto* list = views.findChild<QListWidget*>("RozborSlova");
        auto* box = views.findChild<QCheckBox*>("Dlzka");
        box->setFocus();
        telvor::TeachingPanel panel = analysedPanel();
        views.showPanel(panel);
        QCoreApplication::processEvents();
        QCOMPARE(list->currentRow(), -1);

        list->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(list->currentRow(), 0);
        list->setCurrentRow(5);
        panel.analysis->curvatureAtT = 0.5L;
        views.showPanel(panel);
        QCOMPARE(list->currentRow(), 5);
        QCOMPARE(list->item(8)->text(), QString("Krivost v t: 0.5, polomer 2"));
        panel.analysis->pieceLengths.assign(4, 10.0L);
        views.showPanel(panel);
        QCOMPARE(list->currentRow(), 5);

        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        panel.analysis->pieceLengths.assign(5, 10.0L);
        views.showPanel(panel);
        QCoreApplication::processEvents();
        QCOMPARE(list->currentRow(), -1);
        QVERIFY(box->hasFocus());
    }

    // A list of many lines scrolls, in a window no higher than the screen.
    void aLongListScrolls() {
        telvor::TeachingViewsWindow views(nullptr);
        views.show();
        auto* list = views.findChild<QListWidget*>("RozborSlova");
        telvor::TeachingPanel panel = analysedPanel();
        views.showPanel(panel);
        const int fewLines = list->height();
        panel.analysis->pieceLengths.assign(40, 10.0L);
        panel.analysis->joints->assign(39, telvor::JointContinuity{2, 2, false});
        views.showPanel(panel);
        QCOMPARE(list->count(), 1 + 40 + 1 + 39 + 1);
        QVERIFY(list->height() > fewLines);
        QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);
        QVERIFY(views.frameGeometry().height() <= views.screen()->availableGeometry().height());
    }

    // Whatever the redraw of the window's own state says goes into the list, line by line.
    void theWindowShowsTheRedrawsWords() {
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("Beta");
        openViews(h);
        for (const char* box : {"Spoje", "Dlzka", "Oskulacna"}) {
            h.control<QCheckBox>(box)->click();
        }
        h.control<QSlider>("t")->setValue(150);
        h.control<QSlider>("AlfaBeta1")->setValue(250);  // beta1 = 2.5
        const telvor::TeachingPanel panel = panelOf(h.state());
        auto* list = h.control<QListWidget>("RozborSlova");
        QStringList lines;
        if (panel.analysis) {
            for (const std::string& line :
                 telvor::AnalysisLines(*panel.analysis, telvor::SourceText)) {
                lines << QString::fromStdString(line);
            }
        }
        QCOMPARE(list->isVisible(), !lines.isEmpty());
        QCOMPARE(listed(list), lines);
        QVERIFY(h.boxes.empty());
    }

    // Tab goes on from the parameters' group to the analysis's boxes in order, through the
    // comb's scale while the comb is on, and on to the words.
    void tabReachesTheAnalysisInOrder() {
        WindowHarness h;
        auto* views = openViews(h);
        QStringList stops = tabStops(views);
        const qsizetype basis = stops.indexOf("BazoveFunkcie");
        QVERIFY(basis > 0);
        QCOMPARE(stops.mid(basis + 1, 6),
                 (QStringList{"Hreben", "Spoje", "Oskulacna", "Dlzka", "PredTahom", "Zavriet"}));

        h.control<QCheckBox>("Hreben")->click();
        views->showPanel(analysedPanel());
        stops = tabStops(views);
        QCOMPARE(stops.mid(basis + 1, 8),
                 (QStringList{"Hreben", "HrebenMierka", "Spoje", "Oskulacna", "Dlzka", "PredTahom",
                              "RozborSlova", "Zavriet"}));
    }

    // The group asks for no more width than the other groups, at the window's own size and at
    // its smallest, with the words shown and in every language: it never widens the window.
    void theGroupIsNoWiderThanTheOthers_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("compact");
        for (const char* language : {"system", "en", "sk"}) {
            QTest::addRow("%s", language) << language << false;
            QTest::addRow("%s, compact", language) << language << true;
        }
    }
    void theGroupIsNoWiderThanTheOthers() {
        QFETCH(QString, language);
        QFETCH(bool, compact);
        telvor::ChooseLanguage(language == "system" ? QString() : language);
        telvor::TeachingViewsWindow views(nullptr);
        views.showPanel(analysedPanel());
        views.setCompact(compact);
        int others = 0;
        QGroupBox* analysis = nullptr;
        for (QGroupBox* group : views.findChildren<QGroupBox*>()) {
            if (group->findChild<QCheckBox*>("Hreben") != nullptr) {
                analysis = group;
            } else {
                others = std::max(others, group->sizeHint().width());
            }
        }
        QVERIFY(analysis);
        QVERIFY2(analysis->sizeHint().width() <= others,
                 qPrintable(QString("%1 > %2").arg(analysis->sizeHint().width()).arg(others)));
        QCOMPARE(views.findChild<QSlider*>("HrebenMierka")->minimumWidth(),
                 compact ? telvor::TeachingViewsWindow::kCompactSliderWidth
                         : telvor::TeachingViewsWindow::kSliderWidth);
    }
};

QTEST_MAIN(AnalysisWindowTest)
#include "analysis_window_test.moc"
