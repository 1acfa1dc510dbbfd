// telvor-render's analysis views, run as a user runs them: the comb, the joints, the osculating
// circle and the ghost under the written picture, the length, the joints and the curvature in the
// panel beside it, and what the command line refuses.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>

#include "render/canvas.h"
#include "render/teaching/analysis_colours.h"
#include "render_process.h"

namespace telvor {
namespace {

using testing::RunRenderer;

const QStringList kPoints{"60,380", "150,90", "280,330", "380,60", "500,300", "600,120"};

QRgb rgb(Color c) {
    return qRgb(c.r, c.g, c.b);
}

struct Refused {
    const char* name;
    QStringList args;
    friend void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }
};

class RenderAnalysisUsage : public ::testing::TestWithParam<Refused> {};

TEST_P(RenderAnalysisUsage, IsRefusedWithTheUsageText) {
    QTemporaryDir dir;
    const QString out = dir.filePath("never.png");
    const testing::RenderRun run = RunRenderer(QStringList{"--curve", "bezier", "--out", out} +
                                               GetParam().args + QStringList{"1,1", "5,5"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("usage: telvor-render"), std::string::npos) << run.err;
    EXPECT_FALSE(QFile::exists(out));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, RenderAnalysisUsage,
    ::testing::Values(Refused{"OsculatingNoNumber", {"--osculating", "x"}},
                      Refused{"OsculatingNegative", {"--osculating", "-1"}},
                      Refused{"OsculatingBeyond", {"--osculating", "1000.01"}},
                      Refused{"OsculatingEmpty", {"--osculating", ""}},
                      Refused{"OsculatingMissing", {"--osculating"}},
                      Refused{"TwoTs", {"--construction", "0.5", "--osculating", "0.25"}},
                      Refused{"GhostWithoutPlace", {"--ghost", "1"}},
                      Refused{"GhostWithoutY", {"--ghost", "1:2"}},
                      Refused{"GhostThreeNumbers", {"--ghost", "1:2,3,4"}},
                      Refused{"GhostNoNumber", {"--ghost", "a:2,3"}},
                      Refused{"GhostNegative", {"--ghost", "-1:2,3"}},
                      Refused{"GhostBeyondAnyPoint", {"--ghost", "41:2,3"}},
                      Refused{"GhostBeyondThesePoints", {"--ghost", "2:2,3"}},
                      Refused{"GhostTooFar", {"--ghost", "0:1000001,3"}},
                      Refused{"GhostMissing", {"--ghost"}}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

// A construction that fails is reported as ever, with the views on.
TEST(RenderAnalysisViews, AFailedConstructionIsAnErrorAsEver) {
    const testing::RenderRun run =
        RunRenderer(QStringList{"--curve", "cardinal", "--e1", "x", "--comb", "--joints",
                                "--length", "--osculating", "0.5", "--ghost", "1:2,3"} +
                    kPoints);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Invalid variant type conversion."), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("usage"), std::string::npos) << run.err;
}

class Pictures {
  public:
    QImage draw(const QString& name, const QStringList& args) {
        const QString file = dir_.filePath(name + ".png");
        const testing::RenderRun run = RunRenderer(QStringList{"--polygon", "--out", file} + args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return QImage(file, "PNG").convertToFormat(QImage::Format_RGB32);
    }

  private:
    QTemporaryDir dir_;
};

// The comb and the ghost draw in the picture only; the joints, the length and the osculating
// circle also have words, and the figure grows by the panel. Every view keeps each pixel of the
// plain picture that is not white, and draws in its own colour.
TEST(RenderAnalysisViews, AddToThePictureAndSayTheRestBesideIt) {
    struct ViewCase {
        QStringList args;
        Color colour;
        bool panel;
    };
    const std::vector<ViewCase> cases{
        {{"--comb"}, kCombColour, false},   {{"--ghost", "2:300,200"}, kGhostColour, false},
        {{"--joints"}, kJointColour, true}, {{"--osculating", "1.5"}, kOsculatingColour, true},
        {{"--length"}, kWhite, true},
    };
    Pictures pictures;
    for (const char* curve : {"c2-spline", "b-spline", "lagrange"}) {
        const QImage plain = pictures.draw("plain", QStringList{"--curve", curve} + kPoints);
        for (const ViewCase& c : cases) {
            const std::string name = curve + (" " + c.args.join(' ').toStdString());
            const QImage shown =
                pictures.draw("view", QStringList{"--curve", curve} + c.args + kPoints);
            ASSERT_EQ(shown.size(), QSize(c.panel ? 889 : 649, 441)) << name;
            int own = 0;
            for (int y = 0; y < 441; ++y) {
                for (int x = 0; x < 649; ++x) {
                    if (plain.pixel(x, y) != qRgb(255, 255, 255)) {
                        ASSERT_EQ(shown.pixel(x, y), plain.pixel(x, y))
                            << name << " at " << x << "," << y;
                    }
                    own += shown.pixel(x, y) == rgb(c.colour) && plain.pixel(x, y) != rgb(c.colour);
                }
            }
            // Words alone, or the joints of one polynomial, which has none.
            const bool nothingDrawn = c.colour == kWhite || (c.colour == kJointColour &&
                                                             std::string(curve) == "lagrange");
            if (nothingDrawn) {
                EXPECT_EQ(shown.copy(0, 0, 649, 441), plain) << name;
            } else {
                EXPECT_GT(own, 20) << name;
            }
        }
    }
}

// The panel holds the words of the views that are on, as the tool window says them.
TEST(RenderAnalysisViews, ThePanelSaysTheLengthTheJointsAndTheCurvature) {
    QTemporaryDir dir;
    const QString file = dir.filePath("figure.svg");
    const testing::RenderRun run =
        RunRenderer(QStringList{"--curve", "c2-spline", "--joints", "--length", "--osculating",
                                "0.5", "--out", file} +
                    kPoints);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray svg = written.readAll();
    for (const char* words : {"Dlzka krivky: ", "usek 5: ", "Spojitost v spojoch:", "spoj 4: C2 G2",
                              "Krivost v t: ", "polomer "}) {
        EXPECT_TRUE(svg.contains(words)) << words;
    }
    const testing::RenderRun none = RunRenderer(
        QStringList{"--length", "--joints", "--out", dir.filePath("none.svg")} + kPoints);
    ASSERT_EQ(none.exitCode, 0) << none.err;
    QFile noCurve(dir.filePath("none.svg"));
    ASSERT_TRUE(noCurve.open(QIODevice::ReadOnly));
    EXPECT_TRUE(noCurve.readAll().contains("Rozbor: ziadna krivka"));
}

}  // namespace
}  // namespace telvor
