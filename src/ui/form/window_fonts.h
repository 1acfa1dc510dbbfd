#pragma once

#include <QFont>

namespace telvor {

// The faces of the window's design where they are installed, else stand-ins from Debian's
// packages, each at the size at which its captions fit their controls.

QFont WindowFont();      // the controls' captions and the menu
QFont FieldLabelFont();  // "Stupen:", "Alfa,Beta1:", "Beta2:"
QFont TitleFont();       // "T E L V O R  2000"
QFont ByFont();          // "by", a script
QFont AuthorFont();      // "ZUBO"

}  // namespace telvor
