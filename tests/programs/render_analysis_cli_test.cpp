// telvor-render's analysis, run as a user runs it: the curvature at every sample, the length and
// the joints printed, and a construction's failure printing no analysis.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "render_process.h"

namespace telvor {
namespace {

using testing::RunRenderer;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

struct AnalysisCase {
    QStringList args;
    std::vector<std::string> joints;  // what follows the length
    bool hasLength = true;            // false where the curve is points or there is none
};

// The joints of each kind of curve, as printed, after a length line.
TEST(RenderAnalysis, PrintsTheLengthAndEveryJoint) {
    const QStringList points{"100,100", "200,300", "400,150", "600,350"};
    const std::vector<AnalysisCase> cases{
        {{"--curve", "c2-spline"}, {"joint 1 C2 G2", "joint 2 C2 G2"}},
        {{"--curve", "cardinal", "--e1", "0.5"}, {"joint 1 C1 G1", "joint 2 C1 G1"}},
        {{"--curve", "beta", "--e1", "2"},
         {"joint 1 C0 G2", "joint 2 C0 G2", "joint 3 C0 G2", "joint 4 C0 G2"}},
        {{"--curve", "b-spline", "--e3", "0"}, {"joint 1 C-1 G-1"}, false},
        {{"--curve", "newton"}, {"joints none"}},
        {{"--curve", "bezier"}, {"joints none"}},
        // No curve is drawn without one chosen: nothing to measure.
        {{}, {"joints none"}, false},
    };
    for (const AnalysisCase& c : cases) {
        const auto run = RunRenderer(QStringList{"--analysis"} + c.args + points);
        SCOPED_TRACE(c.args.join(' ').toStdString());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_EQ(lines.size(), c.joints.size() + 1) << run.out;
        double length = -1;
        EXPECT_EQ(std::sscanf(lines[0].c_str(), "length %lf", &length), 1) << lines[0];
        EXPECT_EQ(length > 0, c.hasLength) << lines[0];
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), c.joints);
    }
}

// A straight Bezier curve of two points is its chord: 500 long, printed to six digits; a doubled
// point of a quadratic B-spline stops it at a joint.
TEST(RenderAnalysis, LengthAndAVanishingTangent) {
    const auto line = RunRenderer({"--analysis", "--curve", "bezier", "100,100", "400,500"});
    EXPECT_EQ(line.out, "length 500\njoints none\n");
    const auto stop = RunRenderer({"--analysis", "--curve", "b-spline", "--e3", "2", "100,100",
                                   "300,200", "300,200", "500,100"});
    EXPECT_EQ(Lines(stop.out).at(2), "joint 2 C1 tangent-vanishes") << stop.out;
}

// One line per sample in the table's order, with the samples' numbers: the curvature at a cubic's
// cusp is no number; a straight piece has none.
TEST(RenderAnalysis, PrintsTheCurvatureOfEverySample) {
    const auto run = RunRenderer({"--curvature", "--samples", "--curve", "bezier", "100,300",
                                  "500,100", "100,100", "500,300"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // The sample table first, then the curvature of its 101 samples.
    ASSERT_EQ(lines.size(), 1u + 101u + 101u);
    for (int t = 0; t <= 100; ++t) {
        int k = -1, row = -1;
        char kappa[64] = {};
        ASSERT_EQ(std::sscanf(lines[102 + t].c_str(), "%d %d %63s", &k, &row, kappa), 3);
        EXPECT_EQ(k, 0);
        EXPECT_EQ(row, t);
        if (t == 50) {
            EXPECT_STREQ(kappa, "nan");
        } else {
            EXPECT_TRUE(std::isfinite(std::strtold(kappa, nullptr))) << lines[102 + t];
        }
    }
    // The arcs on both sides of the cusp turn the same way: clockwise on the screen (y downwards).
    EXPECT_LT(std::strtold(lines[102 + 25].c_str() + 5, nullptr), 0) << lines[102 + 25];
    EXPECT_LT(std::strtold(lines[102 + 75].c_str() + 5, nullptr), 0) << lines[102 + 75];
    const auto straight =
        RunRenderer({"--curvature", "--curve", "bezier", "100,100", "300,200", "500,300"});
    EXPECT_EQ(Lines(straight.out).at(7), "0 7 0x0p+0");
}

// A construction that fails prints its message and no analysis.
TEST(RenderAnalysis, AFailedConstructionPrintsNoAnalysis) {
    const auto run = RunRenderer({"--analysis", "--curvature", "--curve", "cardinal", "--e1", "x",
                                  "100,100", "200,300", "400,150"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(run.err.empty());
}

}  // namespace
}  // namespace telvor
