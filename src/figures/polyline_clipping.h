#pragma once

#include <QPolygonF>
#include <QRectF>
#include <vector>

namespace telvor {

// The parts of a polyline that lie within `box`, each a polyline of its own, in order. Vertices
// inside the box are kept as they are; where the line crosses the box's edge, a vertex on the
// edge ends or starts a part.
std::vector<QPolygonF> ClipPolyline(const QPolygonF& line, const QRectF& box);

}  // namespace telvor
