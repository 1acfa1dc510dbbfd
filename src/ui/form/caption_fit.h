#pragma once

#include <QFont>

class QWidget;

namespace telvor {

// Gives a control of the window's fixed layout `font`, or a smaller size of it where its caption
// does not fit there: the ink of the caption, with a pixel to spare on either side, within the
// room that the control's style gives its caption. A caption in another language may be longer
// than the one the layout was made for.
void FitCaption(QWidget* control, QFont font);

}  // namespace telvor
