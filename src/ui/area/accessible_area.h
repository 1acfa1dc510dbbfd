#pragma once

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <memory>
#include <vector>

#include "state/point.h"

namespace telvor {

class AreaStatusLine;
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

    // Speaks `text` as a notification of the area's status line.
    void say(const QString& text);
    // The status line, made at the first notification; no child of the area.
    QAccessibleInterface* statusLine() const;

  private:
    const EditorState* editorState() const;

    // One interface per point index, made when a screen reader first asks for it.
    mutable std::vector<QAccessible::Id> pointIds_;
    std::unique_ptr<AreaStatusLine> line_;
};

// What a screen reader is told of the area: its curve and its points.
struct AreaSnapshot {
    std::vector<TPoint> points;
    int curveType = 0;
};

AreaSnapshot SnapshotOf(const EditorState& state);

// One thing to tell a screen reader: an event of the area itself (point -1) or of a point.
struct AreaNews {
    QAccessible::Event event;
    int point;
};

inline bool operator==(const AreaNews& a, const AreaNews& b) {
    return a.event == b.event && a.point == b.point;
}

// What changed between two snapshots: the curve; the points moved (also when a deletion moves
// the later ones down), each as a new place and a new name; the points added; the points gone,
// the last first.
std::vector<AreaNews> NewsBetween(const AreaSnapshot& before, const AreaSnapshot& after);

// Tells screen readers what changed on the drawing area since it last told them, and says in
// words what a step taken on it did.
class AreaAnnouncer {
  public:
    void announce(ImageView* view, const EditorState& state);
    // Speaks `text` through the area's status line.
    static void say(ImageView* view, const QString& text);
    // The language changed: the area's name and description and the names of the points told of
    // are new words.
    void announceNewWords(ImageView* view);

  private:
    AreaSnapshot told_;
};

}  // namespace telvor
