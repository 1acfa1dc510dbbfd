/*
 * Puts a step on the drawing area into one phrase for a screen reader. The step carries the points
 * and the curve from before the handler ran, and the state is read after it, so the words follow
 * from what really changed and not from what was asked for. The step must therefore be filled in
 * before the handler and spoken of after it. Undo and redo share one path, which works out the
 * difference and lists its parts.
 */
#include "ui/area/accessible_news.h"

#include <QStringList>
#include <algorithm>

#include "constructions/catalog.h"
#include "state/editor_state.h"
#include "state/point_editing.h"
#include "ui/area/accessible_area.h"
#include "ui/language/core_texts.h"

namespace telvor {
namespace {

using Kind = AreaStep::Kind;

bool isPoint(const EditorState& s, int index) {
    return index >= 0 && index <= s.LastIndex;
}

// The numbers alone: a group separator would read like a comma between the coordinates.
QString coordinates(TPoint p) {
    return QStringLiteral("%1, %2").arg(QString::number(p.X), QString::number(p.Y));
}

// The index must be that of an existing point, as it is used unchecked; callers test it first or
// take it from the state's own range.
QString pointName(const EditorState& s, int index) {
    const TPoint p = s.Points[index];
    return AccessibleArea::tr("Bod %1: %2, %3")
        .arg(QString::number(index), QString::number(p.X), QString::number(p.Y));
}

QString curveWords(int curveType) {
    const CurveKind* curve = FindCurve(curveType);
    return curve == nullptr ? AccessibleArea::tr("Ziadna krivka")
                            : AccessibleArea::tr("Krivka: %1").arg(CurveCaption(*curve));
}

// Where `shorter` is `longer` with one point left out: that point's index; else -1.
int leftOut(const std::vector<TPoint>& longer, const std::vector<TPoint>& shorter) {
    if (longer.size() != shorter.size() + 1) {
        return -1;
    }
    // The shorter list sets the length of the comparison, so the longer one is not overrun. For A
    // B C D against A C D the first difference is at 1, and the rest, C D, matches what follows B,
    // so the answer is 1. Among equal neighbours the last one is reported: A A against A gives 1.
    const auto differs = std::mismatch(shorter.begin(), shorter.end(), longer.begin()).first;
    const auto index = differs - shorter.begin();
    return std::equal(differs, shorter.end(), longer.begin() + index + 1) ? static_cast<int>(index)
                                                                          : -1;
}

QString deleted(int index) {
    return AccessibleArea::tr("Bod %1 zmazany").arg(index);
}

// What undo or redo changed of the points and the curve.
QStringList changes(const AreaStep& step, const EditorState& after) {
    const std::vector<TPoint> now = ControlPoints(after);
    const std::vector<TPoint>& before = step.pointsBefore;
    QStringList parts;
    std::vector<int> moved;
    // Index by index comparison makes sense only for lists of equal length; after an insertion or
    // deletion the later points would all seem moved.
    if (now.size() == before.size()) {
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (!(now[i] == before[i])) {
                moved.push_back(static_cast<int>(i));
            }
        }
    }
    if (const int gone = leftOut(before, now); gone >= 0) {
        parts << deleted(gone);
    } else if (const int added = leftOut(now, before); added >= 0) {
        parts << AccessibleArea::tr("Bod %1 pridany: %2").arg(added).arg(coordinates(now[added]));
    } else if (moved.size() == 1) {
        parts << AccessibleArea::tr("Bod %1 presunuty: %2")
                     .arg(moved[0])
                     .arg(coordinates(now[moved[0]]));
    } else if (now.size() != before.size() || !moved.empty()) {
        // Several points changed at once, so only the new total is told; this also covers several
        // points moved while the count stayed the same.
        parts << AccessibleArea::tr("Pocet bodov: %1").arg(now.size());
    }
    // Tested apart from the points, since one undo step may change both; the caller joins the
    // parts with a comma.
    if (after.CurveType != step.curveBefore) {
        parts << curveWords(after.CurveType);
    }
    return parts;
}

QString placed(const AreaStep& step, const EditorState& after) {
    // A grown count is the proof that the point was placed, and the new one is read as the last.
    // Otherwise the limit is checked first, and only below it is the refusal put down to a point
    // that is too near.
    if (PointCount(after) > static_cast<int>(step.pointsBefore.size())) {
        return pointName(after, after.LastIndex);
    }
    if (PointCount(after) >= kMaxPoints) {
        return AccessibleArea::tr("Bod nepolozeny: uz je %1 bodov").arg(kMaxPoints);
    }
    return AccessibleArea::tr("Bod nepolozeny: prilis blizko bodu %1")
        .arg(PointTooClose(after, step.at));
}

// The point under the keyboard cursor, the dragged one first; else the cursor's coordinates.
QString underCursor(const AreaStep& step, const EditorState& after) {
    // Two points can share a position during a drag. With point 4 dragged onto point 1, the loop
    // below would name 1, though the user is moving 4.
    if (IsDragging(after) && isPoint(after, after.DragIndex) &&
        after.Points[after.DragIndex] == step.at) {
        return pointName(after, after.DragIndex);
    }
    for (int i = 0; i <= after.LastIndex; ++i) {
        if (after.Points[i] == step.at) {
            return pointName(after, i);
        }
    }
    return coordinates(step.at);
}

QString undoneOrRedone(const AreaStep& step, const EditorState& after) {
    const QStringList parts = changes(step, after);
    const bool undo = step.kind == Kind::Undo;
    // Nothing changed in the points or the curve, so the bare word is spoken without a list.
    if (parts.isEmpty()) {
        return undo ? AccessibleArea::tr("Spat") : AccessibleArea::tr("Znova");
    }
    const QString list = parts.join(QStringLiteral(", "));
    return undo ? AccessibleArea::tr("Spat: %1").arg(list)
                : AccessibleArea::tr("Znova: %1").arg(list);
}

}  // namespace

QString SpokenNews(const AreaStep& step, const EditorState& after) {
    const QString noPoints = AccessibleArea::tr("Ziadne body");
    switch (step.kind) {
        case Kind::Place:
            return placed(step, after);
        case Kind::Delete: {
            // Yields -1 when the step removed no point, and the fallback phrase is spoken.
            const int gone = leftOut(step.pointsBefore, ControlPoints(after));
            return gone >= 0 ? deleted(gone) : noPoints;
        }
        // The index is read from the state after the step, because the handler sets it when the
        // drag begins.
        case Kind::PickUp:
            return isPoint(after, after.DragIndex)
                       ? AccessibleArea::tr("Bod %1 zdvihnuty").arg(after.DragIndex)
                       : noPoints;
        case Kind::PutDown:
        case Kind::PutBack:
            // Here the index comes from the step, as noted before the drag ended; its default of
            // -1 fails this test and never reaches Points.
            if (!isPoint(after, step.point)) {
                return noPoints;
            }
            return (step.kind == Kind::PutDown ? AccessibleArea::tr("Bod %1 polozeny: %2")
                                               : AccessibleArea::tr("Bod %1 vrateny: %2"))
                .arg(step.point)
                .arg(coordinates(after.Points[step.point]));
        case Kind::CursorMoved:
            return underCursor(step, after);
        case Kind::CursorPaged:
            return isPoint(after, step.point) ? pointName(after, step.point) : noPoints;
        case Kind::Curve:
            // A refused button leaves a curve in force that the user did not ask for, so the
            // reason is spoken in its place.
            return step.refusal.isEmpty() ? curveWords(after.CurveType) : step.refusal;
        case Kind::Undo:
        case Kind::Redo:
            return undoneOrRedone(step, after);
    }
    return QString();
}

}  // namespace telvor
