#include "constructions/c2_spline.h"

#include <array>
#include <cstdint>

#include "constructions/abscissa.h"
#include "constructions/c2_spline_pieces.h"
#include "parallel/split_rows.h"

namespace telvor {
namespace {

using c2spline::Derivatives;
using c2spline::derivativesAtThePoints;
using c2spline::HermiteCubic;

// The 101 sample parameters u = t / 100, rounded to double, the same for every piece.
using RowParameters = std::array<double, kSampleRows>;

RowParameters sampleParameters() {
    RowParameters u;
    for (int t = 0; t < kSampleRows; ++t) {
        u[t] = RowParameter(t);
    }
    return u;
}

// Rows first..end-1 of one coordinate of piece k, written into column k of the table.
void samplePiece(const HermiteCubic& cubic, const RowParameters& u, int k, int first, int end,
                 SampleTable& table) {
    for (int t = first; t < end; ++t) {
        table[t][k] = cubic.at(u[t]);
    }
}

PlanePoint offset(PlanePoint p, PlanePoint by, Extended scale) {
    return {p.x + by.x * scale, p.y + by.y * scale};
}

}  // namespace

// Plan:
//  1. the derivative vectors at the points;
//  2. each piece k = 0..n-1 as a cubic in u, sampled at u = t / 100 into column k; the rows are
//     independent, and two threads share them.
void C2Spline(const ConstructionInputs& in, Curve& out) {
    const int n = in.LastIndex;
    out.SegmentCount = n;
    const Derivatives d = derivativesAtThePoints(in);
    const RowParameters u = sampleParameters();
    SplitRows(kSampleRows, [&](int first, int end) {
        for (int k = 0; k < n; ++k) {
            samplePiece(HermiteCubic(in.Points, &TPoint::X, d.x, k), u, k, first, end, out.SampleX);
            samplePiece(HermiteCubic(in.Points, &TPoint::Y, d.y, k), u, k, first, end, out.SampleY);
        }
    });
}

ConstructionAtT C2SplineAt(const ConstructionInputs& in, int column, int row) {
    const int k = column;
    const Derivatives d = derivativesAtThePoints(in);
    const HermiteCubic x(in.Points, &TPoint::X, d.x, k);
    const HermiteCubic y(in.Points, &TPoint::Y, d.y, k);
    const double u = RowParameter(row);
    const PlanePoint start = ToPlane(in.Points[k]);
    const PlanePoint end = ToPlane(in.Points[k + 1]);
    const PlanePoint tangent{x.slope(u), y.slope(u)};
    ConstructionAtT at;
    at.point = {x.at(u), y.at(u)};
    at.pieceBand = true;
    at.handles = {{start, offset(start, {d.x[k], d.y[k]}, 1.0L / 3)},
                  {end, offset(end, {d.x[k + 1], d.y[k + 1]}, -1.0L / 3)}};
    at.tangent = Stroke{offset(at.point, tangent, -1.0L / 3), offset(at.point, tangent, 1.0L / 3)};
    return at;
}

BlendingFunctions C2SplineBlending(const ConstructionInputs&, int column, int samples) {
    BlendingFunctions plot;
    plot.values = SampledFunctions(4, samples, [](double u) {
        const double u2 = u * u;
        const double u3 = u2 * u;
        return std::array<double, 4>{2 * u3 - 3 * u2 + 1, u3 - 2 * u2 + u, -2 * u3 + 3 * u2,
                                     u3 - u2};
    });
    const std::string first = std::to_string(column);
    const std::string second = std::to_string(column + 1);
    plot.keys = {first, first + "'", second, second + "'"};
    return plot;
}

}  // namespace telvor
