#pragma once

#include <QAccessible>
#include <QString>

class QAccessibleInterface;

class QWidget;

namespace telvor {

class StatusLineInterface;

// What the drawing area says to screen readers of each step taken on it: a notification that
// shows on a status line of the area. A screen reader speaks a notification as it shows, wherever
// the focus is, and within a status line it speaks its words alone, without naming its role.
// (Qt 6.4 passes a changed name or description to the reader as an object rather than as text,
// and readers speak no children that come and go.) The line is no child of the area, whose
// children are the points: it names the area as its parent and the last notifications as its
// own children.
class AreaStatusLine {
  public:
    explicit AreaStatusLine(QWidget* area);
    ~AreaStatusLine();
    AreaStatusLine(const AreaStatusLine&) = delete;
    AreaStatusLine& operator=(const AreaStatusLine&) = delete;

    // Shows `text` as a new notification: a new object each time, so that the same words said
    // twice are heard twice.
    void show(const QString& text);
    // The line as screen readers see it, with the last notifications as its children.
    QAccessibleInterface* line() const;

  private:
    StatusLineInterface* line_;
    QAccessible::Id id_;
};

}  // namespace telvor
