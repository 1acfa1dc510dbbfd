// The teaching views in the real window on the offscreen platform: the tool window opens from
// the menu without blocking the main window, its boxes and sliders redraw, and closing it brings
// back the picture of the design, pixel for pixel.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include "curves/curve_catalog.h"
#include "raster/raster_canvas.h"
#include "render/refres.h"
#include "render/views/view_colours.h"
#include "state/fpu.h"
#include "ui/teaching_views_window.h"
#include "window_harness.h"

using namespace telvor::test;

namespace {

const std::vector<QPoint> kPoints{{60, 380}, {150, 90},  {280, 330},
                                  {380, 60}, {500, 300}, {600, 120}};

telvor::TeachingViewsWindow* openViews(WindowHarness& h) {
    h.w().findChild<QAction*>("UcebnePohlady1")->trigger();
    auto* views = h.w().findChild<telvor::TeachingViewsWindow*>();
    Q_ASSERT(views);
    return views;
}

// The window's state redrawn by the core with the given views.
QImage redrawn(const telvor::EditorState& state, telvor::ViewSettings views) {
    auto s = std::make_unique<telvor::EditorState>(state);
    s->Views = views;
    telvor::RasterCanvas canvas;
    telvor::Refres(*s, canvas);
    return canvas.image();
}

QRgb comparedPixel(int curveType) {
    const telvor::Color c = telvor::ComparedColour(curveType);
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
        QCOMPARE(h.state().Views.compared, 0);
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
        const char* buttons[] = {"",         "Lagrange", "Newton",  "Bezier", "Splajn",
                                 "kardinal", "Beta",     "bspline", "ciastBK"};
        h.press(buttons[curve]);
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
};

QTEST_MAIN(ViewsWindowTest)
#include "views_window_test.moc"
