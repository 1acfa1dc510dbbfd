// The teaching views in the real window on the offscreen platform: the tool window opens from
// the menu without blocking the main window, its boxes and sliders redraw, the legend and the
// plot show in it as the figures' panel shows them, and closing it brings back the picture of
// the design, pixel for pixel.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include "constructions/catalog.h"
#include "figures/animation.h"
#include "figures/raster_figure.h"
#include "gif_reading.h"
#include "raster/raster_canvas.h"
#include "redrawn_panel.h"
#include "render/recording_canvas.h"
#include "render/refres.h"
#include "render/teaching/basis_plot_drawing.h"
#include "render/teaching/legend_drawing.h"
#include "render/teaching/view_colours.h"
#include "state/fpu.h"
#include "ui/tools/animation_player.h"
#include "ui/tools/panel_part_view.h"
#include "ui/tools/teaching_views_window.h"
#include "window_harness.h"

using namespace telvor::test;

namespace {

const std::vector<QPoint> kPoints{{60, 380}, {150, 90},  {280, 330},
                                  {380, 60}, {500, 300}, {600, 120}};

// The window's state redrawn by the core with the given views.
QImage redrawn(const telvor::EditorState& state, telvor::ViewSettings views) {
    auto s = std::make_unique<telvor::EditorState>(state);
    s->Views = views;
    telvor::RasterCanvas canvas;
    telvor::Refres(*s, canvas);
    return canvas.image();
}

// The window's state drawn as a figure with the given views: the picture, and the panel beside
// it when they put anything there.
QImage figure(const telvor::EditorState& state, telvor::ViewSettings views) {
    auto s = std::make_unique<telvor::EditorState>(state);
    s->Views = views;
    telvor::RasterFigure figure(telvor::FigureFormat::Bmp, telvor::HasPanel(views));
    try {
        telvor::DrawFigure(*s, figure);
    } catch (const telvor::TelvorError&) {
    }
    return figure.image().convertToFormat(QImage::Format_RGB32);
}

// A part of the panel as the core draws it in a box of the given size.
template <typename Draw>
QImage drawnPart(QSize size, Draw draw) {
    telvor::RasterCanvas canvas(size);
    draw(canvas, telvor::PanelBox{0, 0, size.width(), size.height()});
    return canvas.image().convertToFormat(QImage::Format_RGB32);
}

QImage shown(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts the paint events that a widget gets.
class Paints : public QObject {
  public:
    explicit Paints(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

QRgb comparedPixel(int curveType) {
    const telvor::Color c = telvor::FindCurve(curveType)->colour;
    return qRgb(c.r, c.g, c.b);
}

// Presses the slider's handle, drags it by `dx` pixels in a few moves and releases it; `during`
// runs while the button is still held.
void dragSlider(QSlider* slider, int dx, const std::function<void()>& during) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    const QPoint handle =
        slider->style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
            .center();
    QTest::mousePress(slider, Qt::LeftButton, {}, handle);
    for (int step = 1; step <= 4; ++step) {
        QTest::mouseMove(slider, handle + QPoint(dx * step / 4, 0));
    }
    during();
    QTest::mouseRelease(slider, Qt::LeftButton, {}, handle + QPoint(dx, 0));
}

// The values the slider of t takes from now on, one by one.
class TValues : public QObject {
  public:
    explicit TValues(QSlider* t) {
        connect(t, &QSlider::valueChanged, this, [this](int value) { values.push_back(value); });
    }
    std::vector<int> values;
};

std::vector<int> range(int from, int to) {
    std::vector<int> values;
    for (int value = from; value <= to; ++value) {
        values.push_back(value);
    }
    return values;
}

// Plays at the fastest speed and waits for the play to end.
void playToTheEnd(WindowHarness& h) {
    h.control<QSpinBox>("Rychlost")->setValue(100);
    h.press("Prehrat");
    QCOMPARE(h.control<QPushButton>("Prehrat")->text(), QString("Zastavit"));
    QTRY_COMPARE_WITH_TIMEOUT(h.control<QPushButton>("Prehrat")->text(), QString("Prehrat"), 10000);
}

}  // namespace

class ViewsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { telvor::InitFpu(); }

    void opensFromTheMenuAndLeavesTheWindowInUse() {
        WindowHarness h;
        auto* views = openViews(h);
        QVERIFY(views->isVisible());
        QVERIFY(!views->isModal());
        QCOMPARE(views->windowTitle(), QString("Ucebne pohlady"));
        QCOMPARE(h.w().findChild<QMenu*>("Zobrazenie1")->title(), QString("&Zobrazenie"));
        h.clickAll(kPoints);
        QCOMPARE(h.state().LastIndex, 5);
        h.press("Bezier");
        QCOMPARE(h.state().CurveType, telvor::kBezier);
    }

    void aCompareBoxAddsItsCurve_data() {
        QTest::addColumn<int>("compared");
        for (int type = telvor::kLagrange; type <= telvor::kPiecewiseBezier; ++type) {
            if (type != telvor::kC2Spline) {
                QTest::newRow(telvor::FindCurve(type)->name) << type;
            }
        }
    }
    void aCompareBoxAddsItsCurve() {
        QFETCH(int, compared);
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("Splajn");
        openViews(h);
        QCOMPARE(h.countPixels(comparedPixel(compared)), 0);
        const QString box = QString("Porovnaj") + telvor::FindCurve(compared)->name;
        h.control<QCheckBox>(box.toLatin1().constData())->click();

        QVERIFY(h.countPixels(comparedPixel(compared)) > 100);
        telvor::ViewSettings views;
        telvor::SetCompared(views, compared, true);
        QCOMPARE(h.w().picture(), redrawn(h.state(), views));
        QVERIFY(h.boxes.empty());
    }

    void closingRestoresThePictureOfTheDesign_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("button Zavriet") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("its frame") << "frame";
    }
    void closingRestoresThePictureOfTheDesign() {
        QFETCH(QString, how);
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("bspline");
        h.press("LomCiara");
        const QImage before = h.w().picture();
        auto* views = openViews(h);
        for (const char* box :
             {"Porovnajbezier", "Porovnajlagrange", "Konstrukcia", "BazoveFunkcie"}) {
            h.control<QCheckBox>(box)->click();
        }
        h.control<QSlider>("t")->setValue(250);
        QVERIFY(h.w().picture() != before);

        if (how == "button") {
            QTest::mouseClick(h.control("Zavriet"), Qt::LeftButton);
        } else if (how == "escape") {
            QTest::keyClick(views, Qt::Key_Escape);
        } else {
            views->close();
        }
        QVERIFY(!views->isVisible());
        QCOMPARE(h.w().picture(), before);
        QVERIFY(h.state().Views.compared.empty());
        QVERIFY(!h.state().Views.construction && !h.state().Views.basis);

        // Opened again, it starts with every view off.
        openViews(h);
        for (const char* box :
             {"Porovnajbezier", "Porovnajlagrange", "Konstrukcia", "BazoveFunkcie"}) {
            QVERIFY(!h.control<QCheckBox>(box)->isChecked());
        }
        QCOMPARE(h.w().picture(), before);
    }

    // Dragged, a slider writes its field in the user's number format and redraws before the
    // button is released.
    void slidersWriteTheFieldsAndRedrawWhileDragged_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("curve");
        QTest::newRow("Alfa,Beta1 under the cardinal spline") << "AlfaBeta1"
                                                              << "E1" << int{telvor::kCardinal};
        QTest::newRow("Beta2 under the Beta-spline") << "Beta2"
                                                     << "E2" << int{telvor::kBetaSpline};
        QTest::newRow("Stupen under the B-spline") << "Stupen"
                                                   << "E3" << int{telvor::kBSpline};
    }
    void slidersWriteTheFieldsAndRedrawWhileDragged() {
        QFETCH(QString, slider);
        QFETCH(QString, field);
        QFETCH(int, curve);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        WindowHarness h;
        QLocale::setDefault(before);
        h.clickAll(kPoints);
        h.press(kCurveButtons[curve - 1]);
        openViews(h);
        const QImage start = h.w().picture();
        auto* edit = h.control<QLineEdit>(field.toLatin1().constData());
        const QString startText = edit->text();

        dragSlider(h.control<QSlider>(slider.toLatin1().constData()), 60, [&] {
            QVERIFY(edit->text() != startText);
            QVERIFY(h.w().picture() != start);
            QCOMPARE(h.w().picture(), redrawn(h.state(), {}));
        });
        const QString text = edit->text();
        if (field != "E3") {
            QVERIFY2(text.contains(',') || !text.contains('.'), qPrintable(text));
        }
        const std::string read[] = {h.state().E1, h.state().E2, h.state().E3};
        QCOMPARE(QString::fromStdString(read[field.back().digitValue() - 1]), text);
        QVERIFY(h.boxes.empty());
    }

    void typedValuesStayInTheFieldsAndMoveTheSliders() {
        WindowHarness h;
        openViews(h);
        auto* e2 = h.control<QLineEdit>("E2");
        auto* beta2 = h.control<QSlider>("Beta2");
        e2->setText("7.5");
        QCOMPARE(beta2->value(), 75);
        e2->setText("35");  // beyond the slider's 20
        QCOMPARE(beta2->value(), beta2->maximum());
        QCOMPARE(e2->text(), QString("35"));
        e2->setText("abc");
        QCOMPARE(beta2->value(), beta2->maximum());
        QCOMPARE(e2->text(), QString("abc"));
        h.control<QLineEdit>("E3")->setText("50");
        QCOMPARE(h.control<QSlider>("Stupen")->value(), 40);
        QCOMPARE(h.control<QLineEdit>("E3")->text(), QString("50"));
    }

    // One unit of t per piece: the slider's range follows the curve, and a t beyond it moves
    // to the end.
    void tSpansThePiecesOfTheCurve() {
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("bspline");  // 6 points, degree 3: 5 + 3 - 1 = 7 pieces
        openViews(h);
        auto* t = h.control<QSlider>("t");
        QCOMPARE(t->maximum(), 700);
        h.control<QCheckBox>("Konstrukcia")->click();
        t->setValue(537);
        QCOMPARE(h.state().Views.hundredths, 537);
        QCOMPARE(h.w().picture(), redrawn(h.state(), h.state().Views));
        h.press("Bezier");
        QCOMPARE(t->maximum(), 100);
        QCOMPARE(t->value(), 100);
        QCOMPARE(h.state().Views.hundredths, 100);
    }

    // The label under t names its piece as the student counts them: from 1, of all the pieces;
    // a joint begins the later piece and the end is the last piece's; one piece needs no words.
    void theTLabelNamesThePiece_data() {
        QTest::addColumn<QString>("curve");
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<QString>("label");
        QTest::newRow("the first piece") << "bspline" << 26 << "t = 0.26, usek 1 z 7";
        QTest::newRow("a joint") << "bspline" << 300 << "t = 3, usek 4 z 7";
        QTest::newRow("within a piece") << "bspline" << 537 << "t = 5.37, usek 6 z 7";
        QTest::newRow("the end") << "bspline" << 700 << "t = 7, usek 7 z 7";
        QTest::newRow("one piece") << "Bezier" << 26 << "t = 0.26";
    }
    void theTLabelNamesThePiece() {
        QFETCH(QString, curve);
        QFETCH(int, hundredths);
        QFETCH(QString, label);
        WindowHarness h;
        h.clickAll(kPoints);
        h.press(curve.toLatin1().constData());
        openViews(h);
        h.control<QSlider>("t")->setValue(hundredths);
        QCOMPARE(h.control<QLabel>("tHodnota")->text(), label);
    }

    // A drag of t redraws at every step: a redraw that fails shows its box once.
    void aFailingRedrawUnderTheSliderShowsOneBox() {
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("kardinal");
        openViews(h);
        h.control<QCheckBox>("Konstrukcia")->click();
        h.control<QLineEdit>("E1")->setText("abc");
        auto* t = h.control<QSlider>("t");
        for (int value = 10; value <= 200; value += 10) {
            t->setValue(value);
        }
        QCOMPARE(h.boxes.size(), std::size_t{1});
        QCOMPARE(h.boxes[0].text, QString("Invalid variant type conversion."));
        QVERIFY(h.isWhite());
    }

    // "Prehrat" turns the construction on and moves t by every hundredth to the end of the
    // curve, redrawing at each; then it stops, and the button is "Prehrat" again.
    void playingMovesTToTheEndOfTheCurve() {
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("Bezier");
        openViews(h);
        auto* t = h.control<QSlider>("t");
        TValues played(t);
        std::vector<QImage> pictures;
        connect(t, &QSlider::valueChanged, this, [&] { pictures.push_back(h.w().picture()); });

        playToTheEnd(h);
        QVERIFY(h.control<QCheckBox>("Konstrukcia")->isChecked());
        QCOMPARE(played.values, range(1, 100));
        QCOMPARE(h.state().Views.hundredths, 100);
        telvor::ViewSettings views = h.state().Views;
        QCOMPARE(h.w().picture(), redrawn(h.state(), views));
        // Each step was drawn before the next one: here the 37th, at t = 0.37.
        views.hundredths = 37;
        QCOMPARE(pictures[36], redrawn(h.state(), views));

        // At the end, a new play starts from the start.
        played.values.clear();
        playToTheEnd(h);
        QCOMPARE(played.values, range(0, 100));
    }

    // The second press stops where t is; the next goes on from there.
    void aSecondPressStops() {
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("bspline");
        openViews(h);
        auto* t = h.control<QSlider>("t");
        h.press("Prehrat");
        QTRY_VERIFY(t->value() >= 3);
        h.press("Prehrat");
        QCOMPARE(h.control<QPushButton>("Prehrat")->text(), QString("Prehrat"));
        const int stopped = t->value();
        QTest::qWait(200);
        QCOMPARE(t->value(), stopped);
        QCOMPARE(h.state().Views.hundredths, stopped);

        TValues played(t);
        h.press("Prehrat");
        QTRY_VERIFY(!played.values.empty());
        h.press("Prehrat");
        QCOMPARE(played.values.front(), stopped + 1);
    }

    // A step moves t by a hundredth; at the end the player stops, or with the loop starts again.
    void stepsOfThePlayer_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("looping");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("playing");
        QTest::newRow("a step") << 40 << false << 41 << true;
        QTest::newRow("onto the end") << 99 << false << 100 << false;
        QTest::newRow("onto the end, looping") << 99 << true << 100 << true;
        QTest::newRow("from the end, looping") << 100 << true << 0 << true;
        QTest::newRow("from the end") << 100 << false << 100 << false;
    }
    void stepsOfThePlayer() {
        QFETCH(int, from);
        QFETCH(bool, looping);
        QFETCH(int, to);
        QFETCH(bool, playing);
        QSlider slider;
        slider.setRange(0, 100);
        slider.setValue(from);
        telvor::AnimationPlayer player(&slider, nullptr);
        player.setLooping(looping);
        player.setStepsPerSecond(1);
        player.play();
        QCOMPARE(slider.value(), from == 100 ? 0 : from);  // a play from the end starts again
        slider.setValue(from);
        player.step();
        QCOMPARE(slider.value(), to);
        QCOMPARE(player.isPlaying(), playing);
    }

    // The speed is the number of steps a second.
    void theSpeedIsStepsASecond() {
        QSlider slider;
        slider.setRange(0, 100);
        telvor::AnimationPlayer player(&slider, nullptr);
        player.setStepsPerSecond(2);
        player.play();
        QTest::qWait(700);
        QVERIFY2(slider.value() >= 1 && slider.value() <= 2,
                 qPrintable(QString::number(slider.value())));
        player.setStepsPerSecond(100);
        QTRY_VERIFY_WITH_TIMEOUT(slider.value() >= 60, 2000);
    }

    // With the loop, the play goes through the end to the start and on, until stopped; the box
    // Konstrukcia cleared, or the window closed, stops it as well.
    void loopingPlaysUntilStopped_data() {
        QTest::addColumn<QString>("stop");
        QTest::newRow("Zastavit") << "button";
        QTest::newRow("Konstrukcia cleared") << "box";
        QTest::newRow("the window closed") << "close";
    }
    void loopingPlaysUntilStopped() {
        QFETCH(QString, stop);
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("Bezier");
        auto* views = openViews(h);
        auto* t = h.control<QSlider>("t");
        h.control<QCheckBox>("Opakovat")->click();
        h.control<QSpinBox>("Rychlost")->setValue(100);
        TValues played(t);
        h.press("Prehrat");
        QTRY_VERIFY_WITH_TIMEOUT(played.values.size() > 110, 10000);
        QCOMPARE(std::vector<int>(played.values.begin(), played.values.begin() + 102), [] {
            std::vector<int> loop = range(1, 100);
            loop.insert(loop.end(), {0, 1});
            return loop;
        }());
        if (stop == "button") {
            h.press("Prehrat");
        } else if (stop == "box") {
            h.control<QCheckBox>("Konstrukcia")->click();
        } else {
            views->close();
        }
        QCOMPARE(h.control<QPushButton>("Prehrat")->text(), QString("Prehrat"));
        const std::size_t steps = played.values.size();
        QTest::qWait(100);
        QCOMPARE(played.values.size(), steps);
    }

    // Every step redraws as a move of the slider does: a redraw that fails shows one box.
    void aFailingRedrawWhilePlayingShowsOneBox() {
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("kardinal");
        openViews(h);
        h.control<QLineEdit>("E1")->setText("abc");
        playToTheEnd(h);
        QCOMPARE(h.boxes.size(), std::size_t{1});
        QCOMPARE(h.boxes[0].text, QString("Invalid variant type conversion."));
    }

    // Reset keeps the views and t; the next curve holds t to its pieces.
    void resetKeepsTheViewsAndT() {
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("bspline");  // 7 pieces
        openViews(h);
        h.control<QCheckBox>("Konstrukcia")->click();
        h.control<QCheckBox>("Porovnajbezier")->click();
        auto* t = h.control<QSlider>("t");
        t->setValue(537);
        h.press("LomCiara");
        h.press("Res");
        QCOMPARE(t->value(), 537);
        QCOMPARE(h.state().Views.hundredths, 537);
        QVERIFY(h.control<QCheckBox>("Konstrukcia")->isChecked());
        QVERIFY(h.control<QCheckBox>("Porovnajbezier")->isChecked());

        h.clickAll(std::vector<QPoint>(kPoints.begin(), kPoints.begin() + 4));
        QCOMPARE(t->value(), 537);
        h.press("bspline");  // 4 points: 5 pieces
        QCOMPARE(t->maximum(), 500);
        QCOMPARE(t->value(), 500);
        QCOMPARE(h.w().picture(), redrawn(h.state(), h.state().Views));
    }

    // A step records t with the points: undo and redo bring it back with them, held to the
    // curve's pieces.
    void undoAndRedoRestoreT() {
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("bspline");  // 7 pieces
        openViews(h);
        h.control<QCheckBox>("Konstrukcia")->click();
        auto* t = h.control<QSlider>("t");
        t->setValue(537);
        h.press("Res");
        t->setValue(120);
        QTest::keyClick(&h.w(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(h.state().LastIndex, 5);
        QCOMPARE(t->value(), 537);
        QCOMPARE(h.state().Views.hundredths, 537);
        QCOMPARE(h.w().picture(), redrawn(h.state(), h.state().Views));
        t->setValue(20);
        QTest::keyClick(&h.w(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(h.state().LastIndex, -1);
        QCOMPARE(t->value(), 537);

        // A point placed at t = 2.5, then t moved: undo and redo put t back to 2.5.
        QTest::keyClick(&h.w(), Qt::Key_Z, Qt::ControlModifier);
        t->setValue(250);
        h.click({320, 420});
        t->setValue(640);
        QTest::keyClick(&h.w(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(h.state().LastIndex, 5);
        QCOMPARE(t->value(), 250);
        t->setValue(10);
        QTest::keyClick(&h.w(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(h.state().LastIndex, 6);
        QCOMPARE(t->value(), 250);
        QCOMPARE(h.w().picture(), redrawn(h.state(), h.state().Views));
    }

    // The main window's keys work while the tool window is the active one.
    void theMainWindowsKeysWorkInTheToolWindow_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("lastIndex");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Ctrl+Z") << QKeySequence("Ctrl+Z") << 1 << "";
        QTest::newRow("Ctrl+Y") << QKeySequence("Ctrl+Y") << 3 << "";
        QTest::newRow("Ctrl+Shift+Z") << QKeySequence("Ctrl+Shift+Z") << 3 << "";
        QTest::newRow("Ctrl+S") << QKeySequence("Ctrl+S") << 2 << "Uloz body";
        QTest::newRow("Ctrl+O") << QKeySequence("Ctrl+O") << 2 << "Otvor body";
    }
    void theMainWindowsKeysWorkInTheToolWindow() {
        QFETCH(QKeySequence, keys);
        QFETCH(int, lastIndex);
        QFETCH(QString, dialog);
        WindowHarness h;
        h.clickAll({{100, 300}, {300, 100}, {500, 350}, {600, 200}});
        QTest::keyClick(&h.w(), Qt::Key_Z, Qt::ControlModifier);  // something to redo
        QStringList opened;
        h.answerSave = [&](QFileDialog& d) {
            opened << d.windowTitle();
            return QDialog::Rejected;
        };
        auto* views = openViews(h);
        // (A dialog counts as active while its main window is; the keys go to the focus window.)
        views->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), views->windowHandle());
        h.control<QSlider>("t")->setFocus();
        QTest::keySequence(views, keys);
        QCOMPARE(h.state().LastIndex, lastIndex);
        QCOMPARE(opened, dialog.isEmpty() ? QStringList() : QStringList{dialog});
    }

    // "Exportuj animaciu..." writes the GIF of the last redraw's construction along t, with the
    // number of frames chosen in its dialog.
    void exportsTheAnimation() {
        QTemporaryDir dir;
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("bspline");  // 7 pieces
        openViews(h);
        h.control<QCheckBox>("Porovnajlagrange")->click();
        int offered = 0;
        h.answerSave = [&](QFileDialog& dialog) {
            auto* frames = dialog.findChild<QSpinBox*>("PocetSnimok");
            offered = frames->value();
            frames->setValue(8);
            dialog.selectFile(dir.filePath("casteljau"));
            return QDialog::Accepted;
        };
        h.w().findChild<QAction*>("ExportAnimation1")->trigger();
        QCOMPARE(offered, 60);
        QVERIFY(h.boxes.empty());
        QFile file(dir.filePath("casteljau.gif"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto gif = telvor::testing::ReadGif(file.readAll());
        QCOMPARE(gif.error, QString());
        QCOMPARE(gif.frames.size(), std::size_t{8});
        for (int k = 0; k < 8; ++k) {
            telvor::ViewSettings views = h.state().Views;
            views.construction = true;
            views.hundredths = k * 100;  // 7 pieces over 7 steps
            QCOMPARE(gif.frames[static_cast<std::size_t>(k)], figure(h.state(), views));
        }
    }

    // A frame of the animation shows as long as a step of the player at the speed chosen in the
    // tool window, which the dialog says; before the tool window is opened, as long as
    // telvor-render's.
    void theAnimationTakesThePlayersSpeed() {
        QTemporaryDir dir;
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("Bezier");
        QString said;
        QString heard;  // what a screen reader hears with the number of frames
        const auto delays = [&](const QString& name) {
            h.answerSave = [&](QFileDialog& dialog) {
                dialog.findChild<QSpinBox*>("PocetSnimok")->setValue(3);
                said = dialog.findChild<QLabel*>("TrvanieSnimky")->text();
                heard = dialog.findChild<QSpinBox*>("PocetSnimok")->accessibleDescription();
                dialog.selectFile(dir.filePath(name));
                return QDialog::Accepted;
            };
            h.w().findChild<QAction*>("ExportAnimation1")->trigger();
            QFile file(dir.filePath(name));
            return file.open(QIODevice::ReadOnly) ? telvor::testing::ReadGif(file.readAll()).delays
                                                  : std::vector<int>();
        };
        QCOMPARE(delays("unopened.gif"), (std::vector<int>{5, 5, 100}));
        QCOMPARE(said, QString("0.05 s"));
        QVERIFY2(heard.endsWith("\nTrvanie snimky: 0.05 s"), qPrintable(heard));
        openViews(h);
        QCOMPARE(delays("default.gif"), (std::vector<int>{4, 4, 100}));  // 25 steps a second
        QCOMPARE(said, QString("0.04 s"));
        h.control<QSpinBox>("Rychlost")->setValue(1);
        QCOMPARE(delays("slow.gif"), (std::vector<int>{100, 100, 100}));
        QCOMPARE(said, QString("1.00 s"));
        QVERIFY(h.boxes.empty());
    }

    // After a refused "Ciastkova BK" the legend names the curve that is drawn, whose button is
    // down again, also once a fourth point would allow the piecewise Bezier curve.
    void theLegendAgreesWithTheButtonsAfterARefusal() {
        WindowHarness h;
        h.clickAll(kThreePoints);
        h.press("Bezier");
        auto* views = openViews(h);
        auto* legend = views->findChild<telvor::PanelPartView*>("Legenda");
        h.control<QCheckBox>("Porovnajlagrange")->click();
        h.press("ciastBK");
        QCOMPARE(legend->toolTip(), QString("Bezier\nLagrange"));
        QCOMPARE(downCurveButtons(h), QStringList{"Bezier"});
        h.click({600, 200});
        QCOMPARE(h.state().LastIndex, 3);
        QCOMPARE(legend->toolTip(), QString("Bezier\nLagrange"));
        QCOMPARE(downCurveButtons(h), QStringList{"Bezier"});
        h.press("ciastBK");
        QCOMPARE(legend->toolTip(), QString("Ciastkova BK\nLagrange"));
        QCOMPARE(downCurveButtons(h), QStringList{"ciastBK"});
    }

    // The legend shows under the compare boxes while a curve is compared, the plot under its box
    // while it is on: each is what the figures' panel routine draws from the redraw, at the
    // widget's size. The picture keeps every pixel of the plain one that is not white.
    void theLegendAndThePlotShowInTheToolWindow() {
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("Bezier");
        const QImage plain = h.w().picture().convertToFormat(QImage::Format_RGB32);
        auto* views = openViews(h);
        auto* legend = views->findChild<telvor::PanelPartView*>("Legenda");
        auto* plot = views->findChild<telvor::PanelPartView*>("BazoveFunkcieGraf");
        QVERIFY(legend && plot);
        QVERIFY(!legend->isVisible() && !plot->isVisible());

        h.control<QCheckBox>("Porovnajlagrange")->click();
        h.control<QCheckBox>("Porovnajb-spline")->click();
        h.control<QCheckBox>("BazoveFunkcie")->click();
        h.control<QCheckBox>("Konstrukcia")->click();
        QVERIFY(legend->isVisible() && plot->isVisible());
        const telvor::TeachingPanel panel = panelOf(h.state());
        QCOMPARE(panel.legend->size(), std::size_t{3});
        QCOMPARE(shown(legend), drawnPart(legend->size(), [&](auto& canvas, auto box) {
                     telvor::DrawLegend(*panel.legend, canvas, box, telvor::SourceText);
                 }));
        QCOMPARE(shown(plot), drawnPart(plot->size(), [&](auto& canvas, auto box) {
                     telvor::DrawBasisPlot(*panel.plot, canvas, box, telvor::SourceText);
                 }));
        // The test's small screen leaves the window room only at its narrowest.
        QVERIFY(plot->width() >= telvor::kPlotNarrowestWidth &&
                plot->height() >= telvor::kPlotMinHeight);
        QCOMPARE(legend->toolTip(), QString("Bezier\nLagrange\nB-spline"));
        // A screen reader reads the legend as text and the plot as a chart with its title.
        QAccessibleInterface* readLegend = QAccessible::queryAccessibleInterface(legend);
        QAccessibleInterface* readPlot = QAccessible::queryAccessibleInterface(plot);
        QCOMPARE(readLegend->role(), QAccessible::StaticText);
        QCOMPARE(readLegend->text(QAccessible::Description), QString("Bezier\nLagrange\nB-spline"));
        QCOMPARE(readPlot->role(), QAccessible::Chart);
        QCOMPARE(readPlot->text(QAccessible::Name), QString("Graf bazovych funkcii"));
        QCOMPARE(readPlot->text(QAccessible::Description), QString("Bezier: cely rozsah"));

        const QImage withViews = h.w().picture().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(withViews,
                 redrawn(h.state(), h.state().Views).convertToFormat(QImage::Format_RGB32));
        int added = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) != qRgb(255, 255, 255)) {
                    QCOMPARE(withViews.pixel(x, y), plain.pixel(x, y));
                } else {
                    added += withViews.pixel(x, y) != plain.pixel(x, y);
                }
            }
        }
        QVERIFY(added > 100);

        h.control<QCheckBox>("Porovnajlagrange")->click();
        h.control<QCheckBox>("Porovnajb-spline")->click();
        h.control<QCheckBox>("BazoveFunkcie")->click();
        QVERIFY(!legend->isVisible() && !plot->isVisible());
        QVERIFY(h.boxes.empty());
    }

    // Ticked one after another, the boxes grow the window (the legend, the plot) but never move
    // it: the next box is where the pointer expects it.
    void tickingTheBoxesLeavesTheWindowWhereItIs() {
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("Bezier");
        auto* views = openViews(h);
        QVERIFY(QTest::qWaitForWindowExposed(views));
        const QPoint at = views->pos();
        const int height = views->height();
        QStringList boxes;
        for (const telvor::CurveKind& kind : telvor::Curves()) {
            boxes << QStringLiteral("Porovnaj") + QString::fromLatin1(kind.name);
        }
        boxes << "Konstrukcia"
              << "BazoveFunkcie";
        for (const QString& name : boxes) {
            h.control<QCheckBox>(name.toLatin1().constData())->click();
            QCoreApplication::processEvents();
            QCOMPARE(views->pos(), at);
        }
        QVERIFY(views->height() > height);
        const QRect screen = views->screen()->availableGeometry();
        QVERIFY(views->frameGeometry().bottom() <= screen.bottom());
    }

    // On a screen of more device pixels than logical ones the legend and the plot are drawn at
    // its resolution: the same parts as on the bitmap, not the bitmap magnified.
    void theLegendAndThePlotAreDrawnAtTheScreensResolution() {
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("bspline");
        openViews(h);
        h.control<QCheckBox>("Porovnajlagrange")->click();
        h.control<QCheckBox>("BazoveFunkcie")->click();
        for (const char* name : {"Legenda", "BazoveFunkcieGraf"}) {
            auto* part = h.w().findChild<telvor::PanelPartView*>(name);
            QVERIFY(part && part->isVisible());
            const QImage bitmap = shown(part);
            QImage fine(part->size() * 2, QImage::Format_RGB32);
            fine.setDevicePixelRatio(2);
            fine.fill(Qt::red);
            part->render(&fine);
            int differing = 0;
            int dark = 0;
            int darkKept = 0;
            for (int y = 0; y < fine.height(); ++y) {
                for (int x = 0; x < fine.width(); ++x) {
                    QVERIFY2(fine.pixel(x, y) != qRgb(255, 0, 0), "a device pixel left unpainted");
                    differing += fine.pixel(x, y) != bitmap.pixel(x / 2, y / 2) ? 1 : 0;
                }
            }
            for (int y = 0; y < bitmap.height(); ++y) {
                for (int x = 0; x < bitmap.width(); ++x) {
                    if (qGray(bitmap.pixel(x, y)) < 100) {
                        ++dark;
                        bool near = false;
                        for (int dy = -2; dy <= 3 && !near; ++dy) {
                            for (int dx = -2; dx <= 3 && !near; ++dx) {
                                const QPoint p(2 * x + dx, 2 * y + dy);
                                near = fine.rect().contains(p) && qGray(fine.pixel(p)) < 160;
                            }
                        }
                        darkKept += near ? 1 : 0;
                    }
                }
            }
            QVERIFY2(differing > 200, name);
            QVERIFY2(dark > 50 && darkKept >= dark * 95 / 100, name);
        }
    }

    // Hidden, the plot is not painted, however often the redraw runs; shown, each redraw paints
    // it anew from what the redraw made.
    void aHiddenPlotIsNotPainted() {
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("bspline");
        openViews(h);
        auto* plot = h.w().findChild<telvor::PanelPartView*>("BazoveFunkcieGraf");
        h.control<QCheckBox>("Konstrukcia")->click();
        Paints paints(plot);
        auto* t = h.control<QSlider>("t");
        for (int step = 1; step <= 5; ++step) {
            t->setValue(step * 10);
            QCoreApplication::processEvents();
        }
        QCOMPARE(paints.count, 0);
        h.control<QCheckBox>("BazoveFunkcie")->click();
        QTRY_VERIFY(paints.count > 0);
        const int before = paints.count;
        t->setValue(200);
        QTRY_VERIFY(paints.count > before);
        const telvor::TeachingPanel panel = panelOf(h.state());
        QCOMPARE(shown(plot), drawnPart(plot->size(), [&](auto& canvas, auto box) {
                     telvor::DrawBasisPlot(*panel.plot, canvas, box, telvor::SourceText);
                 }));
    }

    // Where the construction at t shows nothing, the tool window says why under the slider.
    void theConstructionSaysWhyItShowsNothing() {
        WindowHarness h;
        openViews(h);
        h.control<QCheckBox>("Konstrukcia")->click();
        auto* reason = h.control<QLabel>("KonstrukciaDovod");
        QVERIFY(reason->isVisible());
        QCOMPARE(reason->text(), QString("Konstrukcia: ziadna krivka"));
        h.clickAll({{100, 100}, {100, 300}});
        h.press("Lagrange");
        QCOMPARE(reason->text(), QString("Konstrukcia: rovnake x"));
        h.press("Vymazanie");
        h.clickAll({{100, 300}});
        QCOMPARE(h.state().LastIndex, 0);
        QCOMPARE(reason->text(), QString("Konstrukcia: malo bodov"));
        h.press("Vymazanie");
        h.clickAll({{300, 200}});
        QCOMPARE(h.state().LastIndex, 1);
        QVERIFY(!reason->isVisible());
        QVERIFY(h.boxes.empty());
    }

    // Tab goes from box to box and slider to slider, the scrolling groups no stop of their own.
    void tabGoesThroughTheControlsInOrder() {
        WindowHarness h;
        telvor::TeachingViewsWindow* views = openViews(h);
        QStringList stops;
        for (QWidget* w = views->nextInFocusChain(); w != views; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisibleTo(views)) {
                stops << w->objectName();
            }
        }
        QCOMPARE(stops.value(0), QString("Porovnajlagrange"));
        const qsizetype last = stops.indexOf(QString("Porovnaj") + telvor::Curves().back().name);
        QVERIFY(last > 0);
        QCOMPARE(stops.value(last + 1), QString("Konstrukcia"));
    }

    // "Exportuj obrazok..." writes the picture with the panel beside it while the legend or the
    // plot is on; "Uloz obrazok" keeps to the drawing area as it is shown.
    void anExportedFigureHasThePanel() {
        QTemporaryDir dir;
        WindowHarness h;
        h.clickAll(kPoints);
        h.press("kardinal");
        openViews(h);
        h.control<QCheckBox>("Porovnajnewton")->click();
        h.control<QCheckBox>("BazoveFunkcie")->click();
        h.answerWith(dir.filePath("figure.png"), "PNG (*.png)");
        h.w().findChild<QAction*>("ExportPicture1")->trigger();
        const QImage exported =
            QImage(dir.filePath("figure.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(exported.size(), QSize(649 + 240, 441));
        QCOMPARE(exported, figure(h.state(), h.state().Views));
        QCOMPARE(exported.copy(0, 0, 649, 441),
                 h.w().picture().convertToFormat(QImage::Format_RGB32));

        h.answerSave = [&](QFileDialog& dialog) {
            dialog.selectFile(dir.filePath("area.bmp"));
            return QDialog::Accepted;
        };
        h.w().findChild<QAction*>("SavePicture1")->trigger();
        QCOMPARE(QImage(dir.filePath("area.bmp")).convertToFormat(QImage::Format_RGB32),
                 h.w().picture().convertToFormat(QImage::Format_RGB32));
        QVERIFY(h.boxes.empty());
    }
};

QTEST_MAIN(ViewsWindowTest)
#include "views_window_test.moc"
