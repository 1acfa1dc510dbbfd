#pragma once

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <vector>

#include "state/point.h"

namespace telvor {

class ImageView;
struct EditorState;

// The drawing area as a screen reader reads it: a graphic named "Kresliaca plocha", described by
// the current curve, whose children are the control points, each named with the number of its
// marker and its coordinates ("Bod 2: 300, 100"). It reads the state; it never changes it.
class AccessibleArea : public QAccessibleWidget {
    Q_DECLARE_TR_FUNCTIONS(AccessibleArea)

  public:
    explicit AccessibleArea(ImageView* view);
    ~AccessibleArea() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Tells screen readers that the children from `count` on are gone, and lets them go.
    void dropPointsFrom(int count);

  private:
    const EditorState* editorState() const;

    // One interface per point index, made when a screen reader first asks for it.
    mutable std::vector<QAccessible::Id> pointIds_;
};

// Tells screen readers what changed on the drawing area since it last told them: points added,
// moved (also when a deletion moves the later ones down) or removed, and the curve.
class AreaAnnouncer {
  public:
    void announce(ImageView* view, const EditorState& state);

  private:
    std::vector<TPoint> points_;
    int curveType_ = 0;
};

}  // namespace telvor
