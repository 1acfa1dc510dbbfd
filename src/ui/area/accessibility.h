#pragma once

class QWidget;

namespace telvor {

// Makes the program's own widgets readable by screen readers: the drawing area becomes a graphic
// whose children are the control points, a curve button presses as a click does, whichever of
// its actions a screen reader takes, and a container leaves out the children that only
// decorate. Once per process; later calls do nothing.
void InstallAccessibleInterfaces();

// Keeps a widget that only decorates (a bevel, an ornament) out of what a screen reader reads.
void HideFromScreenReaders(QWidget* widget);

}  // namespace telvor
