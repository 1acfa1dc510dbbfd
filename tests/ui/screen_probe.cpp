// Looks at the X screen for the end-to-end test: where the white drawing area is, and which
// colours lie where.
//   screen_probe area                    prints "X Y", the top-left corner of the white area
//   screen_probe near X Y R RRGGBB       succeeds if that colour lies within R pixels of (X, Y)
//   screen_probe count X Y W H RRGGBB    prints how many pixels of the box have that colour
//   screen_probe same X Y FILE           succeeds if the drawing area at (X, Y) shows the picture
//                                        in FILE pixel for pixel; else prints how many differ
//   screen_probe same X Y FILE BX BY BW BH   the same, leaving out the box at (BX, BY) of
//                                        BW x BH screen pixels (where a cursor is drawn over it)
//   screen_probe save FILE               writes the screen to FILE
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <optional>

namespace {

constexpr int kAreaWidth = 649;
constexpr int kAreaHeight = 441;

QImage grabScreen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

bool isColor(const QImage& image, int x, int y, QRgb color) {
    return image.rect().contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF);
}

int runLength(const QImage& image, int x, int y, int dx, int dy, QRgb color) {
    int length = 0;
    while (isColor(image, x + length * dx, y + length * dy, color)) {
        ++length;
    }
    return length;
}

// The drawing area is the only white rectangle of exactly its size, framed by the grey window.
std::optional<QPoint> findArea(const QImage& image) {
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isColor(image, x, y, white) && !isColor(image, x - 1, y, white) &&
                !isColor(image, x, y - 1, white) &&
                runLength(image, x, y, 1, 0, white) == kAreaWidth &&
                runLength(image, x, y, 0, 1, white) == kAreaHeight) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

int countColor(const QImage& image, QRect box, QRgb color) {
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            count += isColor(image, x, y, color) ? 1 : 0;
        }
    }
    return count;
}

int countDifferences(const QImage& screen, QPoint at, const QImage& picture, QRect leftOut) {
    int count = 0;
    for (int y = 0; y < kAreaHeight; ++y) {
        for (int x = 0; x < kAreaWidth; ++x) {
            const bool same = leftOut.contains(at.x() + x, at.y() + y) ||
                              (picture.rect().contains(x, y) &&
                               isColor(screen, at.x() + x, at.y() + y, picture.pixel(x, y)));
            count += same ? 0 : 1;
        }
    }
    return count;
}

QRgb parseColor(const QString& text) {
    return 0xFF000000u | text.toUInt(nullptr, 16);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QImage screen = grabScreen();
    if (args.size() == 1 && args[0] == QLatin1String("area")) {
        const std::optional<QPoint> area = findArea(screen);
        if (!area) {
            return 1;
        }
        std::printf("%d %d\n", area->x(), area->y());
        return 0;
    }
    if (args.size() == 5 && args[0] == QLatin1String("near")) {
        const int r = args[3].toInt();
        const QRect box(args[1].toInt() - r, args[2].toInt() - r, 2 * r + 1, 2 * r + 1);
        return countColor(screen, box, parseColor(args[4])) > 0 ? 0 : 1;
    }
    if (args.size() == 6 && args[0] == QLatin1String("count")) {
        const QRect box(args[1].toInt(), args[2].toInt(), args[3].toInt(), args[4].toInt());
        std::printf("%d\n", countColor(screen, box, parseColor(args[5])));
        return 0;
    }
    if ((args.size() == 4 || args.size() == 8) && args[0] == QLatin1String("same")) {
        const QImage picture(args[3]);
        if (picture.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(args[3]));
            return 2;
        }
        const QRect leftOut = args.size() == 8 ? QRect(args[4].toInt(), args[5].toInt(),
                                                       args[6].toInt(), args[7].toInt())
                                               : QRect();
        const int differing =
            countDifferences(screen, {args[1].toInt(), args[2].toInt()}, picture, leftOut);
        if (differing > 0) {
            std::printf("%d pixels differ\n", differing);
            return 1;
        }
        return 0;
    }
    if (args.size() == 2 && args[0] == QLatin1String("save")) {
        return screen.save(args[1]) ? 0 : 1;
    }
    std::fprintf(stderr,
                 "usage: screen_probe area | near X Y R RRGGBB | count X Y W H RRGGBB"
                 " | same X Y FILE [BX BY BW BH] | save FILE\n");
    return 2;
}
