// The drawing area's widget: one image pixel per logical pixel at any device pixel ratio, and
// mouse positions in image pixels.
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include "ui/area/image_view.h"

using telvor::ImageView;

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
