#include "figures/polyline_clipping.h"

#include <optional>

#include "render/segment_clipping.h"

namespace telvor {
namespace {

// The visible part of one segment, and whether it keeps the segment's own ends.
struct VisiblePart {
    QPointF from;
    QPointF to;
    bool keepsStart;
    bool keepsEnd;
};

// The segment from a to b is a + t (b - a) for t in [0, 1].
std::optional<VisiblePart> clipSegment(QPointF a, QPointF b, const QRectF& box) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const std::optional<ClipRange> inside =
        ClipSegment(a.x(), a.y(), dx, dy, {box.left(), box.top(), box.right(), box.bottom()});
    if (!inside) {
        return std::nullopt;
    }
    const auto at = [&](double t) { return QPointF(a.x() + t * dx, a.y() + t * dy); };
    const bool keepsStart = inside->enter == 0;
    const bool keepsEnd = inside->leave == 1;
    return VisiblePart{keepsStart ? a : at(inside->enter), keepsEnd ? b : at(inside->leave),
                       keepsStart, keepsEnd};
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
