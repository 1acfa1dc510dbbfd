// The analysis of the curves: the derivatives of every construction against its own points, the
// curvature and the arc length against independent evaluations of the same curves, and the
// continuity at the joints against the theory of each construction.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "construction_run.h"
#include "constructions/catalog.h"
#include "constructions/curve_analysis.h"
#include "parabola_through.h"

namespace telvor::testing {
namespace {

// Random points with no two neighbours equal, so that every joint is generic.
std::vector<TPoint> GenericPoints(std::mt19937& rng, int count, bool distinctX) {
    for (;;) {
        const std::vector<TPoint> points = RandomPoints(rng, count, distinctX);
        bool generic = true;
        for (std::size_t i = 1; i < points.size(); ++i) {
            generic = generic && (points[i].X != points[i - 1].X || points[i].Y != points[i - 1].Y);
        }
        if (generic) {
            return points;
        }
    }
}

struct Analysed {
    std::unique_ptr<EditorState> state;
    DifferentiableCurve curve;
};

Analysed Analyse(const std::vector<TPoint>& points, const char* name, const FieldTexts& fields) {
    const CurveKind& kind = *FindCurve(name);
    Analysed a{Constructed(points, kind.number, fields), {}};
    a.curve = kind.derivatives(InputsOf(*a.state));
    return a;
}

::testing::AssertionResult Near(long double actual, long double expected, long double relative) {
    if (std::fabs(actual - expected) <= relative * std::fabs(expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << actual << " is not within " << relative << " of " << expected;
}

struct ContinuityCase {
    const char* curve;
    FieldTexts fields;
    int c;
    int g;
};

// The joints of each construction on generic points follow its theory; one polynomial has none.
TEST(CurveAnalysis, ContinuityAtEveryJointFollowsTheTheory) {
    const std::vector<ContinuityCase> cases{
        {"c2-spline", {}, 2, 2},
        {"cardinal", {"1", "0", "3"}, 1, 1},
        {"cardinal", {"0.5", "0", "3"}, 1, 1},
        {"beta", {"1", "0", "3"}, 2, 2},
        {"beta", {"1", "3.5", "3"}, 1, 2},
        {"beta", {"2.5", "0", "3"}, 0, 2},
        {"beta", {"0.4", "-1", "3"}, 0, 2},
        {"piecewise-bezier", {"1", "0", "3"}, 2, 2},
        {"piecewise-bezier", {"1", "3.5", "3"}, 1, 2},
        {"piecewise-bezier", {"2.5", "0", "3"}, 0, 2},
        {"piecewise-bezier", {"0.4", "-1", "3"}, 0, 2},
        {"b-spline", {"1", "0", "0"}, -1, -1},
        {"b-spline", {"1", "0", "1"}, 0, 0},
        {"b-spline", {"1", "0", "2"}, 1, 1},
        {"b-spline", {"1", "0", "3"}, 2, 2},
        {"b-spline", {"1", "0", "7"}, 2, 2},
        {"b-spline", {"1", "0", "40"}, 2, 2},
    };
    std::mt19937 rng(2911);
    for (const ContinuityCase& c : cases) {
        for (const int count : {5, 9, 17}) {
            const std::vector<TPoint> points = GenericPoints(rng, count, false);
            const Analysed a = Analyse(points, c.curve, c.fields);
            const CurveAnalysis analysis = AnalyseCurve(a.curve);
            ASSERT_EQ(static_cast<int>(analysis.joints.size()), a.state->SegmentCount - 1);
            for (std::size_t k = 0; k < analysis.joints.size(); ++k) {
                const JointContinuity& j = analysis.joints[k];
                SCOPED_TRACE(std::string(c.curve) + " e1 " + c.fields.e1 + " e2 " + c.fields.e2 +
                             " e3 " + c.fields.e3 + ", " + std::to_string(count) +
                             " points, joint " + std::to_string(k + 1));
                EXPECT_EQ(j.c, c.c);
                // A B-spline of a high degree hardly leaves the copies of its end points: its
                // speed at the joints among them is a vanishing part of its points' magnitude.
                if (j.tangentVanishes) {
                    EXPECT_STREQ(c.curve, "b-spline");
                    EXPECT_GE(c.c, 2);
                } else {
                    EXPECT_EQ(j.g, c.g);
                }
            }
        }
    }
    for (const char* polynomial : {"lagrange", "newton", "bezier"}) {
        const Analysed a = Analyse(GenericPoints(rng, 7, true), polynomial, {});
        EXPECT_TRUE(AnalyseCurve(a.curve).joints.empty()) << polynomial;
    }
}

// At a knot of a quadratic B-spline the derivative is the difference of two neighbouring
// points: a doubled point makes the tangent vanish at that joint, and only there.
TEST(CurveAnalysis, CoincidingPointsMakeTheTangentVanish) {
    const Analysed a =
        Analyse({{100, 100}, {300, 200}, {300, 200}, {500, 100}}, "b-spline", {"1", "0", "2"});
    const CurveAnalysis analysis = AnalyseCurve(a.curve);
    ASSERT_EQ(analysis.joints.size(), 3u);
    EXPECT_TRUE(analysis.joints[1].tangentVanishes);
    EXPECT_EQ(analysis.joints[1].c, 1);
    for (const int k : {0, 2}) {
        EXPECT_FALSE(analysis.joints[k].tangentVanishes) << k;
        EXPECT_EQ(analysis.joints[k].c, 1) << k;
    }
}

// For every construction: the point of the derivatives is the sample of its row, and the
// derivatives are those of the point, by central differences of the extended points.
TEST(CurveAnalysis, DerivativesAreThoseOfTheConstructionsPoints) {
    std::mt19937 rng(77);
    for (const CurveKind& kind : Curves()) {
        for (const int count : {4, 8, 13}) {
            SCOPED_TRACE(std::string(kind.name) + ", " + std::to_string(count) + " points");
            const Analysed a =
                Analyse(GenericPoints(rng, count, true), kind.name, {"0.75", "1.5", "3"});
            const DifferentiableCurve& curve = a.curve;
            ASSERT_EQ(curve.pieces, a.state->SegmentCount);
            const long double span = curve.end - curve.start;
            const long double h = span * 1e-6L;
            for (int k = 0; k < curve.pieces; ++k) {
                for (const int row : {0, 17, 50, 83, 100}) {
                    const long double u = curve.rowParameter(k, row);
                    const PointDerivatives d = curve.at(k, u);
                    EXPECT_NEAR(d.point.x, a.state->SampleX[row][k], 1e-6);
                    EXPECT_NEAR(d.point.y, a.state->SampleY[row][k], 1e-6);
                    const PointDerivatives before = curve.at(k, u - h);
                    const PointDerivatives after = curve.at(k, u + h);
                    const long double scale =
                        std::max({std::hypot(d.first.x, d.first.y),
                                  std::hypot(d.second.x, d.second.y) * span, 1.0L / span});
                    const auto slope = [&](long double PlanePoint::*c) {
                        return (after.point.*c - before.point.*c) / (2 * h);
                    };
                    const auto bend = [&](long double PlanePoint::*c) {
                        return (after.first.*c - before.first.*c) / (2 * h);
                    };
                    EXPECT_NEAR(d.first.x, slope(&PlanePoint::x), 1e-6 * scale) << k << " " << row;
                    EXPECT_NEAR(d.first.y, slope(&PlanePoint::y), 1e-6 * scale) << k << " " << row;
                    EXPECT_NEAR(d.second.x, bend(&PlanePoint::x), 1e-6 * scale / span);
                    EXPECT_NEAR(d.second.y, bend(&PlanePoint::y), 1e-6 * scale / span);
                }
            }
        }
    }
}

// The Bezier curve's curvature against its derivatives from the difference polygon, each
// evaluated by the Bernstein polynomials written out.
TEST(CurveAnalysis, BezierCurvatureAgreesWithItsDifferencePolygon) {
    std::mt19937 rng(5);
    for (const int count : {3, 6, 12}) {
        const std::vector<TPoint> points = GenericPoints(rng, count, false);
        const Analysed a = Analyse(points, "bezier", {});
        const int n = count - 1;
        const auto bernsteinSum = [](const std::vector<long double>& c, long double u) {
            const int m = static_cast<int>(c.size()) - 1;
            long double sum = 0;
            for (int i = 0; i <= m; ++i) {
                long double binomial = 1;
                for (int j = 1; j <= i; ++j) {
                    binomial = binomial * (m - j + 1) / j;
                }
                sum += c[i] * binomial * std::pow(u, i) * std::pow(1 - u, m - i);
            }
            return sum;
        };
        std::vector<long double> dx, dy, ddx, ddy;
        for (int i = 0; i < n; ++i) {
            dx.push_back(n * static_cast<long double>(points[i + 1].X - points[i].X));
            dy.push_back(n * static_cast<long double>(points[i + 1].Y - points[i].Y));
        }
        for (int i = 0; i + 1 < n; ++i) {
            ddx.push_back((n - 1) * (dx[i + 1] - dx[i]));
            ddy.push_back((n - 1) * (dy[i + 1] - dy[i]));
        }
        for (const long double u : {0.0L, 0.1L, 0.37L, 0.5L, 0.91L, 1.0L}) {
            const long double x1 = bernsteinSum(dx, u), y1 = bernsteinSum(dy, u);
            const long double x2 = bernsteinSum(ddx, u), y2 = bernsteinSum(ddy, u);
            const long double expected = (x1 * y2 - y1 * x2) / std::pow(x1 * x1 + y1 * y1, 1.5L);
            EXPECT_TRUE(Near(SignedCurvature(a.curve.at(0, u)), expected, 1e-6L))
                << count << " points, u " << u;
        }
    }
}

// A quadratic Lagrange graph y = a x^2 + b x + c, solved by Cramer's rule: its curvature
// y'' / (1 + y'^2)^(3/2) and its length, in closed form, against the analysis.
TEST(CurveAnalysis, QuadraticGraphAgreesWithItsClosedForm) {
    for (const std::vector<TPoint>& points :
         {std::vector<TPoint>{{50, 400}, {300, 100}, {600, 350}},
          std::vector<TPoint>{{10, 10}, {20, 30}, {700, 20}},
          std::vector<TPoint>{{100, 200}, {400, 202}, {500, 199}}}) {
        const testing::Parabola parabola = testing::ParabolaThrough(points);
        const long double qa = parabola.a, qb = parabola.b;
        for (const char* name : {"lagrange", "newton"}) {
            const Analysed a = Analyse(points, name, {});
            for (const int row : {0, 13, 50, 99, 100}) {
                const long double x = a.curve.rowParameter(0, row);
                const long double slope = 2 * qa * x + qb;
                const long double expected = 2 * qa / std::pow(1 + slope * slope, 1.5L);
                EXPECT_TRUE(Near(SignedCurvature(a.curve.at(0, x)), expected, 1e-6L))
                    << name << " row " << row;
            }
            // The integral of sqrt(1 + s^2) ds / (2a) for s = 2 a x + b.
            const auto primitive = [qa, qb](long double x) {
                const long double s = 2 * qa * x + qb;
                return (s * std::sqrt(1 + s * s) + std::asinh(s)) / (4 * qa);
            };
            const CurveAnalysis analysis = AnalyseCurve(a.curve);
            EXPECT_TRUE(
                Near(analysis.length, primitive(a.curve.end) - primitive(a.curve.start), 1e-6L))
                << name;
        }
    }
}

// Pieces of degree 1 are the polygon's sides: each piece's length is its side's.
TEST(CurveAnalysis, LengthsOfThePolygonsSides) {
    std::mt19937 rng(12);
    const std::vector<TPoint> points = GenericPoints(rng, 9, false);
    const Analysed a = Analyse(points, "b-spline", {"1", "0", "1"});
    const CurveAnalysis analysis = AnalyseCurve(a.curve);
    ASSERT_EQ(analysis.pieceLengths.size(), points.size() - 1);
    long double total = 0;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const long double side =
            std::hypot(static_cast<long double>(points[k + 1].X - points[k].X),
                       static_cast<long double>(points[k + 1].Y - points[k].Y));
        EXPECT_TRUE(Near(analysis.pieceLengths[k], side, 1e-6L)) << k;
        total += side;
    }
    EXPECT_TRUE(Near(analysis.length, total, 1e-6L));
}

// A cusp, where the speed vanishes inside a piece (this crossed polygon's cubic stops at u = 1/2):
// the curvature is not a number there, and the length still converges, against a fine sum of
// chords.
TEST(CurveAnalysis, LengthThroughACusp) {
    const Analysed a = Analyse({{100, 300}, {500, 100}, {100, 100}, {500, 300}}, "bezier", {});
    EXPECT_TRUE(std::isnan(SignedCurvature(a.curve.at(0, 0.5L))));
    constexpr int kChords = 400000;
    long double chords = 0;
    PlanePoint previous = a.curve.at(0, 0).point;
    for (int i = 1; i <= kChords; ++i) {
        const PlanePoint p = a.curve.at(0, static_cast<long double>(i) / kChords).point;
        chords += std::hypot(p.x - previous.x, p.y - previous.y);
        previous = p;
    }
    EXPECT_TRUE(Near(AnalyseCurve(a.curve).length, chords, 1e-6L));
}

// 41 points on a parabola: the interpolation polynomial is the parabola, but its slope carries the
// rounding of basis values some 1e10 times larger than itself. The length still comes out as the
// parabola's to six digits, in a moment: the quadrature stops at that noise instead of chasing it.
TEST(CurveAnalysis, FortyOnePointsOnAParabolaMeasureTheParabola) {
    std::vector<TPoint> points;
    for (int i = 0; i < 41; ++i) {
        points.push_back({12 + 15 * i, 20 + (i - 20) * (i - 20)});
    }
    // y = 20 + ((x - 12) / 15 - 20)^2, so y' = s = q (x - 312) with q = 2 / 225.
    const long double q = 2.0L / 225;
    const auto primitive = [q](long double x) {
        const long double s = q * (x - 312);
        return (s * std::sqrt(1 + s * s) + std::asinh(s)) / (2 * q);
    };
    for (const char* name : {"lagrange", "newton"}) {
        const Analysed a = Analyse(points, name, {});
        const long double expected = primitive(a.curve.end) - primitive(a.curve.start);
        EXPECT_TRUE(Near(AnalyseCurve(a.curve).length, expected, 1e-6L)) << name;
        EXPECT_TRUE(Near(PieceLength(a.curve, 0), expected, 1e-6L)) << name;
    }
}

// The length from the rows' speeds agrees with the adaptive quadrature, piece by piece, on smooth
// pieces, through a cusp and on the pieces of a B-spline of degree 40 that hardly leave its end
// points.
TEST(CurveAnalysis, LengthFromTheRowsAgreesWithTheQuadrature) {
    struct RowsCase {
        const char* curve;
        std::vector<TPoint> points;
        FieldTexts fields;
    };
    std::vector<TPoint> spread;
    for (int i = 0; i < 41; ++i) {
        spread.push_back({12 + 15 * i, 20 + (i * 157) % 401});
    }
    std::mt19937 rng(404);
    const std::vector<RowsCase> cases{
        {"b-spline", spread, {"1", "0", "40"}},
        {"b-spline", GenericPoints(rng, 9, false), {"1", "0", "3"}},
        {"c2-spline", GenericPoints(rng, 7, false), {}},
        {"piecewise-bezier", GenericPoints(rng, 10, false), {"1", "0", "3"}},
        {"beta", GenericPoints(rng, 6, false), {"2.5", "1", "3"}},
        {"bezier", {{100, 300}, {500, 100}, {100, 100}, {500, 300}}, {}},
        {"lagrange", GenericPoints(rng, 8, true), {}},
    };
    for (const RowsCase& c : cases) {
        const Analysed a = Analyse(c.points, c.curve, c.fields);
        std::vector<PointDerivatives> rows;
        RowDerivatives(a.curve, rows);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(a.curve.pieces) * kSampleRows);
        const CurveAnalysis analysis = AnalyseCurve(a.curve, rows);
        for (int k = 0; k < a.curve.pieces; ++k) {
            const long double adaptive = PieceLength(a.curve, k);
            EXPECT_NEAR(analysis.pieceLengths[static_cast<std::size_t>(k)], adaptive,
                        1e-8L * analysis.length)
                << c.curve << " piece " << k;
            const PointDerivatives& first = rows[static_cast<std::size_t>(k) * kSampleRows + 37];
            const PointDerivatives direct = a.curve.at(k, a.curve.rowParameter(k, 37));
            EXPECT_EQ(first.first.x, direct.first.x) << c.curve << " piece " << k;
            EXPECT_EQ(first.second.y, direct.second.y) << c.curve << " piece " << k;
        }
    }
}

}  // namespace
}  // namespace telvor::testing
