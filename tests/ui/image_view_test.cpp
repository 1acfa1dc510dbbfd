// The drawing area's widget: one image pixel per logical pixel at any device pixel ratio (or,
// where it has the bitmap's scene, that scene at the screen's resolution), and mouse positions in
// image pixels.
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include "constructions/catalog.h"
#include "figures/scene_recording.h"
#include "raster/raster_canvas.h"
#include "render/refres.h"
#include "state/point_editing.h"
#include "ui/area/image_view.h"

using telvor::ImageView;
using telvor::RasterCanvas;
using telvor::SceneRecording;

namespace {

// White with a black checkerboard in the corner: any smoothing turns it grey.
QImage checkerboard() {
    QImage image(649, 441, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            if ((x + y) % 2 == 0) {
                image.setPixel(x, y, qRgb(0, 0, 0));
            }
        }
    }
    return image;
}

QImage renderAt(ImageView& view, qreal ratio) {
    QImage target(qCeil(649 * ratio), qCeil(441 * ratio), QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::red);
    view.render(&target);
    return target;
}

// A redraw of a B-spline with its polygon and numbered markers, on the bitmap through a
// recording of its scene.
void drawScene(telvor::EditorState& s, SceneRecording& scene) {
    telvor::ResetState(s);
    for (const telvor::TPoint p :
         {telvor::TPoint{40, 400}, {150, 37}, {333, 420}, {520, 60}, {610, 300}}) {
        telvor::ClickImage(s, p);
    }
    s.CurveType = telvor::kBSpline;
    s.LomCiara = true;
    scene.setRecording(true);
    telvor::Refres(s, scene);
}

// Aligned blocks of ratio x ratio device pixels that are not all of one colour: none where the
// bitmap is only magnified.
int mixedBlocks(const QImage& shown, int ratio) {
    int mixed = 0;
    for (int y = 0; y + ratio <= shown.height(); y += ratio) {
        for (int x = 0; x + ratio <= shown.width(); x += ratio) {
            bool same = true;
            for (int dy = 0; dy < ratio && same; ++dy) {
                for (int dx = 0; dx < ratio && same; ++dx) {
                    same = shown.pixel(x + dx, y + dy) == shown.pixel(x, y);
                }
            }
            mixed += same ? 0 : 1;
        }
    }
    return mixed;
}

}  // namespace

class ImageViewTest : public QObject {
    Q_OBJECT

  private slots:
    void showsWholePixelsAtIntegerRatios_data() {
        QTest::addColumn<int>("ratio");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
    }
    void showsWholePixelsAtIntegerRatios() {
        QFETCH(int, ratio);
        const QImage image = checkerboard();
        ImageView view(image, nullptr);
        const QImage shown = renderAt(view, ratio);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) != image.pixel(x / ratio, y / ratio)) {
                    QFAIL(qPrintable(
                        QString("device pixel %1,%2 differs from its image pixel").arg(x).arg(y)));
                }
            }
        }
    }

    void neverBlendsAtFractionalRatios() {
        const QImage image = checkerboard();
        ImageView view(image, nullptr);
        const QImage shown = renderAt(view, 1.5);
        int black = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                QVERIFY2(pixel == qRgb(255, 255, 255) || pixel == qRgb(0, 0, 0),
                         "a blended or unpainted device pixel");
                black += pixel == qRgb(0, 0, 0) ? 1 : 0;
            }
        }
        QVERIFY(black > 0);
    }

    // With the scene of its bitmap, a ratio above 1 shows the scene drawn at the screen's
    // resolution: as large as the bitmap magnified, but with the curve's and the texts' edges
    // finer than its pixels, and dark where the bitmap is dark. At ratio 1 it is the bitmap.
    void drawsItsSceneAtTheScreensResolution_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1") << qreal(1) << QSize(649, 441);
        QTest::newRow("1.5") << qreal(1.5) << QSize(974, 662);
        QTest::newRow("2") << qreal(2) << QSize(1298, 882);
    }
    void drawsItsSceneAtTheScreensResolution() {
        QFETCH(qreal, ratio);
        QFETCH(QSize, size);
        auto s = std::make_unique<telvor::EditorState>();
        RasterCanvas bitmap;
        SceneRecording scene(bitmap);
        drawScene(*s, scene);
        ImageView view(bitmap.image(), nullptr);
        view.setScene(&scene);
        const QImage shown = renderAt(view, ratio);
        QCOMPARE(shown.size(), size);
        if (ratio == 1) {
            QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                     bitmap.image().convertToFormat(QImage::Format_RGB32));
            return;
        }
        const QImage& image = bitmap.image();
        int dark = 0;
        int darkShown = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 160) {
                    ++dark;
                    const QPoint centre(qFloor((x + 0.5) * ratio), qFloor((y + 0.5) * ratio));
                    const QRect near(centre - QPoint(2, 2), QSize(5, 5));
                    bool found = false;
                    for (int sy = near.top(); sy <= near.bottom() && !found; ++sy) {
                        for (int sx = near.left(); sx <= near.right() && !found; ++sx) {
                            found =
                                shown.rect().contains(sx, sy) && qGray(shown.pixel(sx, sy)) < 200;
                        }
                    }
                    darkShown += found ? 1 : 0;
                }
            }
        }
        QVERIFY(dark > 1000);
        QVERIFY2(darkShown >= dark * 99 / 100, "the scene differs from the bitmap");
        view.setScene(nullptr);
        const QImage magnified = renderAt(view, ratio);
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                differing += shown.pixel(x, y) != magnified.pixel(x, y) ? 1 : 0;
            }
        }
        QVERIFY2(differing > 1000, "the bitmap magnified, not the scene");
        if (ratio == 2) {
            QVERIFY2(mixedBlocks(shown, 2) > 1000, "whole blocks of device pixels");
        }
    }

    // Without a scene recorded, or with recording off, it shows the bitmap magnified as ever.
    void withoutASceneShowsTheBitmap() {
        auto s = std::make_unique<telvor::EditorState>();
        RasterCanvas bitmap;
        SceneRecording scene(bitmap);
        drawScene(*s, scene);
        scene.setRecording(false);
        ImageView view(bitmap.image(), nullptr);
        view.setScene(&scene);
        QCOMPARE(mixedBlocks(renderAt(view, 2), 2), 0);
    }

    void reportsTheImagePixelUnderThePointer_data() {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("whole") << QPointF(10, 20) << QPoint(10, 20);
        QTest::newRow("fractions") << QPointF(10.7, 20.2) << QPoint(10, 20);
        QTest::newRow("left of the area") << QPointF(-0.5, 3.9) << QPoint(-1, 3);
    }
    void reportsTheImagePixelUnderThePointer() {
        QFETCH(QPointF, position);
        QFETCH(QPoint, pixel);
        const QImage image = checkerboard();
        ImageView view(image, nullptr);
        QSignalSpy pressed(&view, &ImageView::pressed);
        QSignalSpy moved(&view, &ImageView::moved);

        QMouseEvent press(QEvent::MouseButtonPress, position, position, Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &press);
        QMouseEvent move(QEvent::MouseMove, position, position, Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &move);

        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed[0][0].value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(pressed[0][1].toPoint(), pixel);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved[0][0].toPoint(), pixel);
    }
};

QTEST_MAIN(ImageViewTest)
#include "image_view_test.moc"
