#include "figures/polyline_clipping.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace telvor {
namespace {

// The visible part of one segment, and whether it keeps the segment's own ends.
struct VisiblePart {
    QPointF from;
    QPointF to;
    bool keepsStart;
    bool keepsEnd;
};

// Liang and Barsky: the segment from a to b is a + t (b - a) for t in [0, 1]; each edge of the
// box narrows the range of t that lies inside it.
std::optional<VisiblePart> clipSegment(QPointF a, QPointF b, const QRectF& box) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    // For each edge: how fast the segment heads out through it, and how far a lies inside it.
    const std::pair<double, double> edges[] = {
        {-dx, a.x() - box.left()},
        {dx, box.right() - a.x()},
        {-dy, a.y() - box.top()},
        {dy, box.bottom() - a.y()},
    };
    double enter = 0;
    double leave = 1;
    for (const auto& [outwards, room] : edges) {
        if (outwards == 0) {
            if (room < 0) {
                return std::nullopt;  // parallel to the edge and outside it
            }
        } else if (outwards < 0) {
            enter = std::max(enter, room / outwards);
        } else {
            leave = std::min(leave, room / outwards);
        }
    }
    if (enter > leave) {
        return std::nullopt;
    }
    const auto at = [&](double t) { return QPointF(a.x() + t * dx, a.y() + t * dy); };
    const bool keepsStart = enter == 0;
    const bool keepsEnd = leave == 1;
    return VisiblePart{keepsStart ? a : at(enter), keepsEnd ? b : at(leave), keepsStart, keepsEnd};
}

}  // namespace

std::vector<QPolygonF> ClipPolyline(const QPolygonF& line, const QRectF& box) {
    std::vector<QPolygonF> parts;
    bool continues = false;  // the last part ends at the previous vertex
    for (qsizetype i = 1; i < line.size(); ++i) {
        const std::optional<VisiblePart> visible = clipSegment(line[i - 1], line[i], box);
        if (!visible) {
            continues = false;
            continue;
        }
        if (!continues || !visible->keepsStart) {
            parts.push_back(QPolygonF{visible->from});
        }
        parts.back() << visible->to;
        continues = visible->keepsEnd;
    }
    return parts;
}

}  // namespace telvor
