// The teaching views add to the picture and never hide it: with every curve compared, the
// construction at t, the plot of the blending functions and every analysis view (the comb, the
// joints, the osculating circle, the length, the ghost of the first point moved), every pixel
// that the plain picture does not leave white keeps its colour, for every curve, at t along the
// whole curve, for points all over the area, crowded into its corners, and 41 of them.

#include <gtest/gtest.h>

#include <QImage>
#include <random>
#include <string>
#include <vector>

#include "constructions/catalog.h"
#include "raster/raster_canvas.h"
#include "render/refres.h"
#include "state/errors.h"
#include "test_support.h"

namespace telvor {
namespace {

using testing::MakeState;

struct PointSet {
    std::string name;
    std::vector<TPoint> points;
};

// `count` points within `reach` pixels of the area's corners, the corners themselves first, in
// turn from corner to corner.
std::vector<TPoint> cornerPoints(std::mt19937& rng, int count, int reach) {
    const TPoint corners[] = {{0, 0},
                              {kDrawingWidth - 1, 0},
                              {kDrawingWidth - 1, kDrawingHeight - 1},
                              {0, kDrawingHeight - 1}};
    std::uniform_int_distribution<int> offset(0, reach);
    std::vector<TPoint> points;
    for (int i = 0; i < count; ++i) {
        const TPoint corner = corners[i % 4];
        const int dx = i < 4 ? 0 : offset(rng);
        const int dy = i < 4 ? 0 : offset(rng);
        points.push_back({corner.X == 0 ? dx : corner.X - dx, corner.Y == 0 ? dy : corner.Y - dy});
    }
    return points;
}

std::vector<PointSet> pointSets() {
    std::mt19937 rng(2020);
    std::vector<PointSet> sets;
    for (const int count : {2, 4, 7, 12}) {
        sets.push_back(
            {std::to_string(count) + " points", testing::RandomPoints(rng, count, false)});
    }
    sets.push_back({"41 points", testing::RandomPoints(rng, kMaxPoints, false)});
    sets.push_back({"8 points in the corners", cornerPoints(rng, 8, 12)});
    sets.push_back({"41 points in the corners", cornerPoints(rng, kMaxPoints, 30)});
    // Point 40 near the right edge: its number is cut by the edge, and stays so.
    std::vector<TPoint> edge = testing::RandomPoints(rng, kMaxPoints - 1, true);
    edge.push_back({640, 200});
    sets.push_back({"41 points, the last at the right edge", edge});
    return sets;
}

ViewSettings everyView(int current, int hundredths) {
    ViewSettings views;
    for (const CurveKind& kind : Curves()) {
        SetCompared(views, kind.number, kind.number != current);
    }
    views.construction = true;
    views.hundredths = hundredths;
    views.basis = true;
    views.comb = true;
    views.joints = true;
    views.osculating = true;
    views.length = true;
    views.ghost = true;
    views.ghostFrom = MovedPoint{0, kDrawingWidth / 2, kDrawingHeight / 2};
    return views;
}

// The picture of the redraw of `s`, also when it fails.
const QImage& redraw(EditorState& s, RasterCanvas& canvas) {
    try {
        Refres(s, canvas);
    } catch (const TelvorError&) {
    }
    return canvas.image();
}

// t along the whole curve: every hundredth of a curve of few pieces; of a longer one the ends of
// every piece and every 29th hundredth, which over 29 pieces meets every row.
std::vector<int> tAlong(int pieces) {
    std::vector<int> ts;
    const int step = pieces <= 3 ? 1 : 29;
    for (int hundredths = 0; hundredths <= 100 * pieces; ++hundredths) {
        if (hundredths % step == 0 || hundredths % 100 == 0 || hundredths % 100 == 99) {
            ts.push_back(hundredths);
        }
    }
    return ts;
}

TEST(TeachingViews, AddToThePictureAndNeverHideIt) {
    RasterCanvas plainCanvas;
    RasterCanvas viewsCanvas;
    for (const PointSet& set : pointSets()) {
        for (int type = kLagrange; type <= kPiecewiseBezier; ++type) {
            const std::string name = set.name + ", " + FindCurve(type)->name;
            auto plain = MakeState(set.points, type);
            plain->LomCiara = plain->Riad = true;
            const QImage shown = redraw(*plain, plainCanvas).copy();
            const int pieces = plain->SegmentCount >= 1 ? plain->SegmentCount : 1;
            long added = 0;
            for (const int hundredths : tAlong(pieces)) {
                auto viewed = MakeState(set.points, type);
                viewed->LomCiara = viewed->Riad = true;
                viewed->Views = everyView(type, hundredths);
                const QImage& withViews = redraw(*viewed, viewsCanvas);
                for (int y = 0; y < kDrawingHeight; ++y) {
                    const auto* own = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
                    const auto* now = reinterpret_cast<const QRgb*>(withViews.constScanLine(y));
                    for (int x = 0; x < kDrawingWidth; ++x) {
                        if (own[x] != qRgb(255, 255, 255)) {
                            ASSERT_EQ(now[x], own[x]) << name << ", t = " << hundredths / 100.0
                                                      << ", at " << x << "," << y;
                        } else {
                            added += now[x] != own[x];
                        }
                    }
                }
            }
            EXPECT_GT(added, 0) << name << ": the views showed nothing";
        }
    }
}

}  // namespace
}  // namespace telvor
