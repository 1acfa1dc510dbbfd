#include "ui/form/window_fonts.h"

#include <QFontDatabase>
#include <initializer_list>
#include <iterator>

namespace telvor {
namespace {

struct Face {
    const char* family;
    int pixelSize;
};

// The first face that is installed; the last one when none is, for Qt to stand in for.
QFont firstInstalled(std::initializer_list<Face> faces) {
    const Face* chosen = std::prev(faces.end());
    for (const Face& face : faces) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(face.family))) {
            chosen = &face;
            break;
        }
    }
    QFont font(QString::fromLatin1(chosen->family));
    font.setPixelSize(chosen->pixelSize);
    return font;
}

}  // namespace

// Condensed faces: the design's face is narrower than the common sans faces of Linux.
QFont WindowFont() {
    return firstInstalled({{"MS Sans Serif", 11},
                           {"Roboto Condensed", 11},
                           {"DejaVu Sans Condensed", 10},
                           {"DejaVu Sans", 9}});
}

QFont FieldLabelFont() {
    return firstInstalled({{"MS Sans Serif", 13},
                           {"Roboto Condensed", 13},
                           {"DejaVu Sans Condensed", 12},
                           {"DejaVu Sans", 11}});
}

QFont TitleFont() {
    QFont font = firstInstalled({{"Times New Roman", 23},
                                 {"Liberation Serif", 23},
                                 {"DejaVu Serif Condensed", 20},
                                 {"DejaVu Serif", 18}});
    font.setBold(true);
    return font;
}

// TeX Gyre Chorus, a chancery script, has long ascenders and descenders: it needs a smaller
// size than the brush script of the design for its "by" to fit the label.
QFont ByFont() {
    QFont font =
        firstInstalled({{"Brush Script MT", 33}, {"TeX Gyre Chorus", 28}, {"DejaVu Serif", 24}});
    font.setItalic(true);
    return font;
}

QFont AuthorFont() {
    QFont font = firstInstalled({{"Arial", 33}, {"Liberation Sans", 33}, {"DejaVu Sans", 28}});
    font.setBold(true);
    return font;
}

}  // namespace telvor
