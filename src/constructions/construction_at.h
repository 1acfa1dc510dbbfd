#pragma once

#include <optional>
#include <vector>

#include "constructions/plane_point.h"
#include "state/point.h"

namespace telvor {

// How the sample at one row of one piece arises, as a construction hands it to the teaching
// views: the parts that show it, each left empty where the construction has none of its kind,
// and the point, which is the sample bit for bit.

// A control point that the point blends, with its weight and which of the piece's four places it
// takes.
struct Spoke {
    TPoint to;
    Extended weight;
    int place;
};

// A line from a point of the construction to another.
struct Stroke {
    PlanePoint from;
    PlanePoint to;
};

// A basis value at the abscissa, belonging to the node at x.
struct Bar {
    Extended node;
    double value;
};

struct ConstructionAtT {
    PlanePoint point;
    // The vertical line at the abscissa of a function graph's point.
    std::optional<double> abscissa;
    // The piece that holds the point, underlaid as a band.
    bool pieceBand = false;
    // A control net, and those of its points that the construction computed.
    Polyline net;
    std::vector<PlanePoint> netPoints;
    // Levels of an interpolation scheme, level 0 the control points and the last the point;
    // those from firstLevel on are shown.
    std::vector<Polyline> levels;
    std::size_t firstLevel = 0;
    // The points blended, with their weights.
    std::vector<Spoke> spokes;
    // Handles at the ends of the piece, and the tangent at the point.
    std::vector<Stroke> handles;
    std::optional<Stroke> tangent;
    // The basis values of the points at the abscissa.
    std::vector<Bar> bars;
    // Terms added up along the abscissa to the point's y.
    std::vector<Extended> terms;
};

}  // namespace telvor
