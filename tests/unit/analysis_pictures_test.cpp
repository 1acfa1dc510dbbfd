// The analysis views in the picture: the marks of the joints told apart by their shape and drawn
// at the joints, the osculating circle where its centre and radius say, the ghost exactly the
// curve of the moved point, and the osculating view following t through an animation.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "constructions/catalog.h"
#include "figures/animation.h"
#include "raster/raster_canvas.h"
#include "render/refres.h"
#include "render/teaching/analysis_colours.h"
#include "render/teaching/analysis_drawing.h"
#include "render/teaching/analysis_views.h"
#include "state/point_editing.h"
#include "test_support.h"

namespace telvor {
namespace {

using testing::MakeState;

const std::vector<TPoint> kWave{{60, 380}, {150, 90},  {280, 330},
                                {380, 60}, {500, 300}, {600, 120}};

QRgb rgb(Color c) {
    return qRgb(c.r, c.g, c.b);
}

QImage picture(EditorState& s) {
    RasterCanvas canvas;
    Refres(s, canvas);
    return canvas.image().copy();
}

// The pixels of one colour, as (x, y).
std::vector<QPoint> pixelsOf(const QImage& image, Color colour) {
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == rgb(colour)) {
                found.push_back({x, y});
            }
        }
    }
    return found;
}

JointContinuity continuity(int c, int g, bool vanishes = false) {
    JointContinuity j;
    j.c = c;
    j.g = g;
    j.tangentVanishes = vanishes;
    return j;
}

// Each kind of joint has a mark of its own shape: C2, C1, C0, a vanishing tangent and a gap
// (crosses at both of its ends), drawn alone on white.
TEST(AnalysisPictures, EveryKindOfJointHasAShapeOfItsOwn) {
    const std::vector<JointContinuity> kinds{continuity(2, 2), continuity(1, 1), continuity(0, 2),
                                             continuity(1, -1, true), continuity(-1, -1)};
    auto s = MakeState({});
    AnalysisViews analysis;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const PlanePoint at{60.0L + 100 * i, 200};
        analysis.joints.push_back({at, at, kinds[i]});
    }
    RasterCanvas canvas;
    canvas.beginRedraw();
    canvas.setBrushColor(kWhite);
    canvas.setPenColor(kWhite);
    canvas.rectangle(0, 0, kDrawingWidth, kDrawingHeight);
    DrawAnalysisViews(*s, analysis, canvas);
    const QImage image = canvas.image();
    std::set<std::vector<bool>> shapes;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        std::vector<bool> shape;
        int inked = 0;
        for (int dy = -8; dy <= 8; ++dy) {
            for (int dx = -8; dx <= 8; ++dx) {
                const bool ink =
                    image.pixel(60 + 100 * static_cast<int>(i) + dx, 200 + dy) == rgb(kJointColour);
                shape.push_back(ink);
                inked += ink;
            }
        }
        EXPECT_GE(inked, 9) << "kind " << i;
        shapes.insert(shape);
    }
    EXPECT_EQ(shapes.size(), kinds.size());
}

// In a redraw the marks lie at the joints and nowhere else, one at each.
TEST(AnalysisPictures, JointMarksLieAtTheJoints) {
    for (const char* e3 : {"0", "1", "2", "3"}) {
        auto s = MakeState(kWave, kBSpline);
        s->E3 = e3;
        s->Views.joints = true;
        const QImage image = picture(*s);
        const std::vector<QPoint> ink = pixelsOf(image, kJointColour);
        std::vector<int> perJoint(static_cast<std::size_t>(s->SegmentCount - 1));
        for (const QPoint& p : ink) {
            bool near = false;
            for (int k = 1; k < s->SegmentCount; ++k) {
                for (const int row : {0, kLastRow}) {
                    const int column = row == 0 ? k : k - 1;
                    const long double dx = p.x() - s->SampleX[row][column];
                    const long double dy = p.y() - s->SampleY[row][column];
                    if (std::fabs(dx) <= 7 && std::fabs(dy) <= 7) {
                        near = true;
                        ++perJoint[static_cast<std::size_t>(k - 1)];
                    }
                }
            }
            EXPECT_TRUE(near) << "degree " << e3 << ": a mark's pixel at " << p.x() << "," << p.y();
        }
        for (std::size_t k = 0; k < perJoint.size(); ++k) {
            EXPECT_GT(perJoint[k], 0) << "degree " << e3 << ", joint " << k + 1;
        }
    }
}

// The circle's pixels lie at its radius from its centre, but for the tangent and the normal and
// the dots on the point and the centre; and it goes round, through the point opposite.
TEST(AnalysisPictures, TheOsculatingCircleIsWhereItsCentreAndRadiusSay) {
    for (const int hundredths : {50, 120, 260}) {
        auto s = MakeState(kWave, kC2Spline);
        s->Views.osculating = true;
        s->Views.hundredths = hundredths;
        const QImage image = picture(*s);
        const OsculatingAt at = *AnalyseForViews(*s).osculating;
        const long double radius = 1 / std::fabs(at.curvature);
        const long double cx = at.point.x + radius * at.normal.x;
        const long double cy = at.point.y + radius * at.normal.y;
        const auto nearSegment = [&](QPoint p, PlanePoint direction) {
            const long double px = p.x() - at.point.x, py = p.y() - at.point.y;
            const long double along = px * direction.x + py * direction.y;
            const long double across = std::fabs(px * direction.y - py * direction.x);
            return along >= -1.5L && along <= kUnitLength + 1.5L && across <= 1.5L;
        };
        int onCircle = 0;
        for (const QPoint& p : pixelsOf(image, kOsculatingColour)) {
            const long double d = std::hypot(p.x() - cx, p.y() - cy);
            const bool dot = std::hypot(p.x() - at.point.x, p.y() - at.point.y) <= 3 || d <= 2;
            const bool circle = std::fabs(d - radius) <= 1.5L;
            onCircle += circle;
            EXPECT_TRUE(circle || dot || nearSegment(p, at.tangent) || nearSegment(p, at.normal))
                << "t " << hundredths << ": " << p.x() << "," << p.y();
        }
        EXPECT_GT(onCircle, 20) << hundredths;
        const long double ox = 2 * cx - at.point.x, oy = 2 * cy - at.point.y;
        if (ox > 2 && ox < kDrawingWidth - 2 && oy > 2 && oy < kDrawingHeight - 2) {
            bool seen = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    seen = seen || image.pixel(static_cast<int>(std::lround(ox)) + dx,
                                               static_cast<int>(std::lround(oy)) + dy) ==
                                       rgb(kOsculatingColour);
                }
            }
            EXPECT_TRUE(seen) << "t " << hundredths << ": nothing opposite the point";
        }
    }
}

// The ghost's pixels are the blue curve of the state with the point moved, where the picture
// leaves them white: given a moved point, and during a drag, with the point back where it
// began. The state's own samples stay as they were.
TEST(AnalysisPictures, TheGhostIsTheCurveWithThePointMoved) {
    for (int type = kLagrange; type <= kPiecewiseBezier; ++type) {
        const std::string name = FindCurve(type)->name;
        std::vector<TPoint> moved = kWave;
        moved[2] = {300, 200};
        auto reference = MakeState(moved, type);
        const QImage expected = picture(*reference);

        auto plain = MakeState(kWave, type);
        const QImage without = picture(*plain);

        auto given = MakeState(kWave, type);
        given->Views.ghost = true;
        given->Views.ghostFrom = MovedPoint{2, 300, 200};
        // A drag of point 2 that began at (300, 200), now at its place in kWave.
        auto dragged = MakeState(moved, type);
        PickUpNearest(*dragged, {300, 200});
        MoveDragged(*dragged, kWave[2]);
        dragged->Views.ghost = true;
        for (EditorState* s : {given.get(), dragged.get()}) {
            const QImage image = picture(*s);
            for (int i = 0; i < kSampleRows; ++i) {
                for (int k = 0; k < plain->SegmentCount; ++k) {
                    ASSERT_TRUE(testing::SameBits(s->SampleX[i][k], plain->SampleX[i][k]) &&
                                testing::SameBits(s->SampleY[i][k], plain->SampleY[i][k]))
                        << name << ": the ghost wrote the state's samples";
                }
            }
            long double ghostly = 0;
            for (int y = 0; y < kDrawingHeight; ++y) {
                for (int x = 0; x < kDrawingWidth; ++x) {
                    const bool blue = expected.pixel(x, y) == rgb(kBlue);
                    const QRgb seen = image.pixel(x, y);
                    if (without.pixel(x, y) != qRgb(255, 255, 255)) {
                        ASSERT_EQ(seen, without.pixel(x, y)) << name;
                    } else {
                        ASSERT_EQ(seen == rgb(kGhostColour), blue)
                            << name << (s == given.get() ? ", given" : ", dragged") << " at " << x
                            << "," << y;
                        ghostly += blue;
                    }
                }
            }
            EXPECT_GT(ghostly, 0) << name;
        }
    }
}

// Each frame of an animation shows the osculating circle's point at the frame's t.
TEST(AnalysisPictures, TheAnimationCarriesTheOsculatingViewAlongT) {
    auto s = MakeState(kWave, kBezier);
    s->Views.osculating = true;
    std::vector<QImage> frames;
    DrawAnimationFrames(*s, 5, SourceText,
                        [&](int, const QImage& frame) { frames.push_back(frame.copy()); });
    ASSERT_EQ(frames.size(), 5u);
    auto plain = MakeState(kWave, kBezier);
    RunConstruction(*plain);
    for (int k = 0; k < 5; ++k) {
        for (int j = 0; j < 5; ++j) {
            const int row = AnimationHundredths(j, 1, 5);
            const int x = static_cast<int>(std::lround(plain->SampleX[row][0]));
            const int y = static_cast<int>(std::lround(plain->SampleY[row][0]));
            // The dot fills the pixels around the point but for the curve's, at most three of
            // them; a line of the view passing by takes no more than three.
            int dot = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    dot += frames[static_cast<std::size_t>(k)].pixel(x + dx, y + dy) ==
                           rgb(kOsculatingColour);
                }
            }
            if (j == k) {
                EXPECT_GE(dot, 6) << "frame " << k;
            } else {
                EXPECT_LE(dot, 4) << "frame " << k << " at the point of frame " << j;
            }
        }
    }
}

}  // namespace
}  // namespace telvor
