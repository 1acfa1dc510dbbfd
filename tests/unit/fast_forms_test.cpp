// The fast forms of the table fills against the plain forms that the teaching views use, bit for
// bit: every sample of every piece, on seeded random inputs that reach the fast forms' special
// paths (points far off the area, crowded points, every degree, every remainder of levels).

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "construction_run.h"
#include "constructions/abscissa.h"
#include "constructions/catalog.h"
#include "constructions/de_casteljau.h"

namespace telvor {
namespace {

using namespace testing;

// Points anywhere within the coordinate limit, far off the area.
std::vector<TPoint> farPoints(std::mt19937& rng, int count, bool distinctX) {
    return RandomPointsWithin(rng, count, distinctX, {-kCoordinateLimit, -kCoordinateLimit},
                              {kCoordinateLimit, kCoordinateLimit});
}

struct FastFormRow {
    const char* name;
    CurveNumber curve;
    std::vector<int> counts;
    std::vector<std::string> degrees;  // the texts of E3 tried with each point set
    bool distinctX;
    friend void PrintTo(const FastFormRow& row, std::ostream* os) { *os << row.name; }
};

std::vector<int> everyCount() {
    std::vector<int> counts;
    for (int count = 2; count <= kMaxPoints; ++count) {
        counts.push_back(count);
    }
    return counts;
}

const FastFormRow kFastForms[] = {
    {"Lagrange", kLagrange, everyCount(), {kResetE3}, true},
    {"Newton", kNewton, everyCount(), {kResetE3}, true},
    {"Bezier", kBezier, everyCount(), {kResetE3}, false},
    {"BSpline",
     kBSpline,
     {2, 3, 4, 6, 9, 17, 33, kMaxPoints},
     {"0", "1", "2", "3", "4", "5", "7", "8", "13", "16", "31", "40"},
     false},
};

class FastForm : public ::testing::TestWithParam<FastFormRow> {};

TEST_P(FastForm, FillsTheTableWithThePlainFormsSamples) {
    const FastFormRow& c = GetParam();
    std::mt19937 rng(20261231);
    for (const int count : c.counts) {
        const std::vector<std::vector<TPoint>> pointSets{RandomPoints(rng, count, c.distinctX),
                                                         farPoints(rng, count, c.distinctX)};
        for (const std::vector<TPoint>& points : pointSets) {
            for (const std::string& degree : c.degrees) {
                const auto s = Constructed(points, c.curve, {kResetE1, kResetE2, degree});
                const ConstructionInputs in = InputsOf(*s);
                for (int column = 0; column < s->SegmentCount; ++column) {
                    for (int row = 0; row < kSampleRows; ++row) {
                        const PlanePoint plain = FindCurve(c.curve)->at(in, column, row).point;
                        ASSERT_TRUE(SameBits(plain.x, s->SampleX[row][column]) &&
                                    SameBits(plain.y, s->SampleY[row][column]))
                            << count << " points from " << points[0].X << "," << points[0].Y
                            << ", degree " << degree << ", piece " << column << ", row " << row;
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Constructions, FastForm, ::testing::ValuesIn(kFastForms),
                         [](const auto& info) { return std::string(info.param.name); });

// De Casteljau's point in place, three levels a sweep (and the cubic's own form), against the
// levels one by one, for every degree and row on control values of any size and sign, fractions
// among them.
TEST(CasteljauPointFast, IsTheLastLevelOfThePlainLevels) {
    std::mt19937 rng(1123);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-40, 80);
    for (int n = 1; n < kMaxPoints; ++n) {
        Polyline control;
        for (int i = 0; i <= n; ++i) {
            control.push_back({std::ldexp(Extended{mantissa(rng)}, exponent(rng)),
                               std::ldexp(Extended{mantissa(rng)}, exponent(rng))});
        }
        for (int row = 0; row < kSampleRows; ++row) {
            CasteljauLevel x;
            CasteljauLevel y;
            for (int i = 0; i <= n; ++i) {
                x[i] = control[i].x;
                y[i] = control[i].y;
            }
            CasteljauPointFast(x, n, RowParameter(row));
            CasteljauPointFast(y, n, RowParameter(row));
            const PlanePoint plain = CasteljauLevels(control, row).back().front();
            ASSERT_TRUE(SameBits(x[0], plain.x) && SameBits(y[0], plain.y))
                << "degree " << n << ", row " << row;
            if (n == 3) {
                const PlanePoint cubic = CubicCasteljauPointFast(control.data(), RowParameter(row));
                ASSERT_TRUE(SameBits(cubic.x, plain.x) && SameBits(cubic.y, plain.y))
                    << "the cubic's own form, row " << row;
            }
        }
    }
}

}  // namespace
}  // namespace telvor
