#include <array>
#include <cmath>
#include <memory>

#include "constructions/b_spline.h"

namespace telvor {
namespace {

using Weights = std::array<Extended, kMaxDegree + 1>;

// The weights of the points k - p..k (index i for point k - p + i) in the curve, its first and its
// second derivative at t = t_k + u. With the knots one apart every piece has the same weights at
// the same u: the basis functions of degree p, p - 1 and p - 2 of the span, from the Cox-de Boor
// recursion (each step's divisor is its degree), and N'_{j,p} = N_{j,p-1} - N_{j+1,p-1},
// N''_{j,p} = N_{j,p-2} - 2 N_{j+1,p-2} + N_{j+2,p-2}.
struct SpanWeights {
    int p = -1;
    Extended u = 0;
    Weights point{};
    Weights first{};
    Weights second{};
};

void computeWeights(SpanWeights& w, int p, Extended u) {
    // basis[r] holds N_{k-q+r,q} after step q.
    Weights basis{};
    Weights degreeLess{};      // degree p - 1, shifted to the points' index
    Weights twoDegreesLess{};  // degree p - 2, likewise
    basis[0] = 1;
    const auto keep = [&](int q) {
        if (q == p - 1) {
            for (int r = 0; r <= q; ++r) {
                degreeLess[static_cast<std::size_t>(r + 1)] = basis[static_cast<std::size_t>(r)];
            }
        }
        if (q == p - 2) {
            for (int r = 0; r <= q; ++r) {
                twoDegreesLess[static_cast<std::size_t>(r + 2)] =
                    basis[static_cast<std::size_t>(r)];
            }
        }
    };
    keep(0);
    for (int q = 1; q <= p; ++q) {
        const Extended reciprocal = 1 / Extended(q);
        Extended saved = 0;
        for (int r = 0; r < q; ++r) {
            // t - t_{k+1-(q-r)} and t_{k+r+1} - t, whose sum is q.
            const Extended left = u + (q - r - 1);
            const Extended right = (r + 1) - u;
            const Extended part = basis[static_cast<std::size_t>(r)] * reciprocal;
            basis[static_cast<std::size_t>(r)] = saved + right * part;
            saved = left * part;
        }
        basis[static_cast<std::size_t>(q)] = saved;
        keep(q);
    }
    w.p = p;
    w.u = u;
    for (int i = 0; i <= p; ++i) {
        const auto at = [](const Weights& v, int index) {
            return index <= kMaxDegree ? v[static_cast<std::size_t>(index)] : Extended{0};
        };
        w.point[static_cast<std::size_t>(i)] = basis[static_cast<std::size_t>(i)];
        w.first[static_cast<std::size_t>(i)] = at(degreeLess, i) - at(degreeLess, i + 1);
        w.second[static_cast<std::size_t>(i)] =
            at(twoDegreesLess, i) - 2 * at(twoDegreesLess, i + 1) + at(twoDegreesLess, i + 2);
    }
}

// The weights are made once for each u on each thread: the analysis asks for one row of every
// piece after another, and for the two ends of every joint in turn, so two are kept.
const SpanWeights& weightsAt(int p, Extended u) {
    thread_local std::array<SpanWeights, 2> kept;
    thread_local std::size_t older = 0;
    for (const SpanWeights& w : kept) {
        if (w.p == p && w.u == u) {
            return w;
        }
    }
    SpanWeights& replaced = kept[older];
    older = 1 - older;
    computeWeights(replaced, p, u);
    return replaced;
}

}  // namespace

// Piece k (column k - 1) runs over the knot span [k, k + 1] with the points k - p..k (end copies
// where they lie outside), at t = t_k + u.
DifferentiableCurve BSplineDerivatives(const ConstructionInputs& in) {
    const int p = in.Fields.degree.value();
    DifferentiableCurve curve;
    curve.pieces = std::max(0, in.LastIndex + p - 1);
    // The row's parameter less the knot t_k: exact, as t is a double below 2^7.
    curve.rowParameter = [](int column, int row) {
        return BSplineParameter(BSplineRowOffset(row), column + 1) - BSplineKnot(column + 1);
    };
    // The points -p..LastIndex + p of the lengthened polygon, at index j + p, made once.
    auto polygon = std::make_shared<Polyline>();
    for (int j = -p; j <= in.LastIndex + p; ++j) {
        polygon->push_back(ToPlane(EndCopied(in, j)));
    }
    curve.at = [polygon, p](int column, Extended u) {
        const int k = column + 1;
        const SpanWeights& w = weightsAt(p, u);
        const PlanePoint* points = polygon->data() + k;  // point k - p at index k
        PointDerivatives d;
        for (int i = 0; i <= p; ++i) {
            const PlanePoint& q = points[i];
            const auto index = static_cast<std::size_t>(i);
            d.point = {d.point.x + w.point[index] * q.x, d.point.y + w.point[index] * q.y};
            d.first = {d.first.x + w.first[index] * q.x, d.first.y + w.first[index] * q.y};
            d.second = {d.second.x + w.second[index] * q.x, d.second.y + w.second[index] * q.y};
        }
        return d;
    };
    return curve;
}

}  // namespace telvor
