#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "state/point.h"

class QLabel;
class QTableWidget;
class QTableWidgetItem;

namespace telvor {

// The tool window "Body": the control points as a table (the number of each point's marker, x,
// y), in which the user types exact coordinates. It only says what was typed; the main window
// keeps the points, makes the step and redraws, and hands the table every change.
class PointsWindow : public QDialog {
    Q_OBJECT

  public:
    explicit PointsWindow(QWidget* parent);

    // One row per point. Only the cells whose text differs are written.
    void showPoints(const std::vector<TPoint>& points);

    // Its smallest useful size: narrow, the hint wrapped.
    void setCompact(bool compact);

  signals:
    // A coordinate typed and accepted: point `index` is to go to (x, y).
    void pointTyped(int index, int x, int y);

  private:
    void takeTyped(QTableWidgetItem* cell);
    void showCell(int row, int column, const QString& text);
    void refuse(const QString& typed);
    // The line below the table: the text last refused, in the language in use, or nothing.
    void showRefusal();

    QLabel* hint_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* message_ = nullptr;
    std::optional<QString> refused_;  // the text last refused, until a coordinate is taken
    std::vector<TPoint> shown_;
    bool showing_ = false;  // the table is being written, not typed into
};

}  // namespace telvor
