// telvor-render's teaching views, run as a user runs them: the compared curves and the point at t
// under the written picture, the legend and the plot of the blending functions in a panel beside
// it.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <sstream>
#include <string>

#include "constructions/catalog.h"
#include "render/teaching/view_colours.h"
#include "render_process.h"

namespace telvor {
namespace {

using testing::RunRenderer;

const QStringList kPoints{"60,380", "150,90", "280,330", "380,60", "500,300", "600,120"};

class Pictures {
  public:
    QImage draw(const QString& name, const QStringList& args) {
        const QString file = dir_.filePath(name + ".bmp");
        const testing::RenderRun run =
            RunRenderer(QStringList{"--no-markers", "--out", file} + args + kPoints);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return QImage(file, "BMP").convertToFormat(QImage::Format_RGB32);
    }

  private:
    QTemporaryDir dir_;
};

QRgb rgb(Color c) {
    return qRgb(c.r, c.g, c.b);
}

struct ViewUsage {
    const char* name;
    QStringList args;
    friend void PrintTo(const ViewUsage& c, std::ostream* os) { *os << c.name; }
};

class RenderViewUsage : public ::testing::TestWithParam<ViewUsage> {};

TEST_P(RenderViewUsage, IsRefusedWithTheUsageText) {
    const testing::RenderRun run = RunRenderer(GetParam().args + QStringList{"1,1", "5,5"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("usage: telvor-render"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Arguments, RenderViewUsage,
                         ::testing::Values(ViewUsage{"UnknownCompared",
                                                     {"--compare", "bezier,spiral"}},
                                           ViewUsage{"EmptyName", {"--compare", "bezier,,newton"}},
                                           ViewUsage{"NegativeT", {"--construction", "-1"}},
                                           ViewUsage{"TNoNumber", {"--construction", "abc"}},
                                           ViewUsage{"TTooFar", {"--construction", "1001"}},
                                           ViewUsage{"TMissing", {"--construction"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each compared curve recoloured to blue is the blue curve of that construction alone, where the
// other compared curve, drawn later, and the current curve over both do not cover it.
TEST(RenderViews, ComparedCurvesAreTheCurvesAloneRecoloured) {
    Pictures pictures;
    const QImage compared =
        pictures.draw("compared", {"--compare", "bezier,b-spline", "--curve", "c2-spline"});
    const QImage current = pictures.draw("c2-spline", {"--curve", "c2-spline"});
    const QImage bezier = pictures.draw("bezier", {"--curve", "bezier"});
    const QImage bSpline = pictures.draw("b-spline", {"--curve", "b-spline"});
    const QRgb bezierColour = rgb(FindCurve(3)->colour);
    const QRgb bSplineColour = rgb(FindCurve(7)->colour);
    int bezierPixels = 0;
    for (int y = 0; y < 441; ++y) {
        for (int x = 0; x < 649; ++x) {
            const QRgb shown = compared.pixel(x, y);
            const bool onTop = current.pixel(x, y) == rgb(kBlue);
            ASSERT_EQ(shown == rgb(kBlue), onTop) << x << "," << y;
            const bool bezierBlue = bezier.pixel(x, y) == rgb(kBlue);
            const bool bSplineBlue = bSpline.pixel(x, y) == rgb(kBlue);
            ASSERT_EQ(shown == bezierColour, bezierBlue && !bSplineBlue && !onTop) << x << "," << y;
            ASSERT_EQ(shown == bSplineColour, bSplineBlue && !onTop) << x << "," << y;
            bezierPixels += shown == bezierColour;
        }
    }
    EXPECT_GT(bezierPixels, 300);
}

// "all" is every curve but the current one, whichever that is once the whole command line and
// the point set are read.
TEST(RenderViews, CompareAllIsEveryOtherCurve) {
    const QString everyCurve =
        "lagrange,newton,bezier,c2-spline,cardinal,beta,b-spline,piecewise-bezier";
    QTemporaryDir dir;
    const QString pointSet = dir.filePath("cardinal.tvr");
    ASSERT_EQ(RunRenderer(QStringList{"--curve", "cardinal", "--write-points", pointSet} + kPoints)
                  .exitCode,
              0);
    const struct {
        QStringList all;
        QStringList named;
    } cases[] = {
        {{"--compare", "all"}, {"--compare", everyCurve}},
        {{"--compare", "all", "--curve", "bezier"},
         {"--curve", "bezier", "--compare",
          "lagrange,newton,c2-spline,cardinal,beta,b-spline,piecewise-bezier"}},
        {{"--curve", "newton", "--compare", "bezier,all"},
         {"--curve", "newton", "--compare",
          "lagrange,bezier,c2-spline,cardinal,beta,b-spline,piecewise-bezier"}},
        {{"--points", pointSet, "--compare", "all"},
         {"--points", pointSet, "--compare",
          "lagrange,newton,bezier,c2-spline,beta,b-spline,piecewise-bezier"}},
    };
    for (const auto& c : cases) {
        Pictures pictures;
        const QImage all = pictures.draw("all", c.all);
        EXPECT_EQ(all, pictures.draw("named", c.named)) << c.all.join(' ').toStdString();
        EXPECT_NE(all, pictures.draw("plain", c.named.mid(0, c.named.size() - 2)))
            << c.all.join(' ').toStdString();
    }
}

// The row of the sample table as telvor-render prints it: "k t X Y" in C's %La.
std::pair<long double, long double> sample(const std::string& table, int column, int row) {
    std::istringstream lines(table);
    std::string line;
    const std::string key = std::to_string(column) + " " + std::to_string(row) + " ";
    while (std::getline(lines, line)) {
        if (line.rfind(key, 0) == 0) {
            char* end = nullptr;
            const long double x = std::strtold(line.c_str() + key.size(), &end);
            return {x, std::strtold(end, nullptr)};
        }
    }
    ADD_FAILURE() << "no row " << row << " of piece " << column;
    return {0, 0};
}

// The dot of the point at t, of which the curve through its centre covers a few pixels, has
// its centre where the sample of row 37 rounds to.
TEST(RenderViews, ThePointAtTIsTheSampleOfItsRow) {
    for (const auto& [curve, t, column, row] :
         {std::tuple{"bezier", "0.37", 0, 37}, std::tuple{"b-spline", "5.62", 5, 62},
          std::tuple{"cardinal", "3", 3, 0}}) {
        Pictures pictures;
        const QImage picture =
            pictures.draw("t", {"--curve", curve, "--construction", t, "--polygon"});
        const testing::RenderRun table =
            RunRenderer(QStringList{"--samples", "--curve", curve} + kPoints);
        const auto [x, y] = sample(table.out, column, row);
        QRect dot;
        for (int py = 0; py < picture.height(); ++py) {
            for (int px = 0; px < picture.width(); ++px) {
                if (picture.pixel(px, py) == rgb(kPointAtT)) {
                    dot |= QRect(px, py, 1, 1);
                }
            }
        }
        EXPECT_EQ(dot.size(), QSize(7, 7)) << curve;
        EXPECT_EQ(dot.center(),
                  QPoint(static_cast<int>(std::llrint(x)), static_cast<int>(std::llrint(y))))
            << curve;
    }
}

// The legend and the plot go into a panel right of the picture, which grows by it in every
// format; the picture keeps every pixel of the plain one that is not white, and with nothing
// compared it is the plain one. The construction alone adds no panel.
TEST(RenderViews, TheLegendAndThePlotGoBesideThePicture) {
    Pictures pictures;
    for (const char* curve : {"lagrange", "bezier", "c2-spline", "b-spline"}) {
        const QImage plain = pictures.draw("plain", {"--curve", curve, "--polygon"});
        ASSERT_EQ(plain.size(), QSize(649, 441));
        for (const QStringList& views :
             {QStringList{"--basis"}, QStringList{"--compare", "newton"},
              QStringList{"--basis", "--compare", "all", "--construction", "0.5"}}) {
            const std::string name = curve + (" " + views.join(' ').toStdString());
            const QImage shown =
                pictures.draw("plot", QStringList{"--curve", curve, "--polygon"} + views);
            ASSERT_EQ(shown.size(), QSize(649 + 240, 441)) << name;
            if (!views.contains("--compare")) {
                EXPECT_EQ(shown.copy(0, 0, 649, 441), plain) << name;
            }
            for (int y = 0; y < 441; ++y) {
                for (int x = 0; x < 649; ++x) {
                    if (plain.pixel(x, y) != rgb(kWhite)) {
                        ASSERT_EQ(shown.pixel(x, y), plain.pixel(x, y))
                            << name << " at " << x << "," << y;
                    }
                }
            }
            int panelInk = 0;
            for (int y = 0; y < 441; ++y) {
                for (int x = 650; x < shown.width(); ++x) {
                    panelInk += shown.pixel(x, y) != rgb(kWhite);
                }
            }
            EXPECT_GT(panelInk, 250) << name;
        }
        const QImage construction =
            pictures.draw("t", {"--curve", curve, "--polygon", "--construction", "0.5"});
        EXPECT_EQ(construction.size(), QSize(649, 441)) << curve;
    }
    // Every format grows alike.
    QTemporaryDir dir;
    for (const char* format : {"png", "svg", "pdf"}) {
        const QString file = dir.filePath(QStringLiteral("figure.") + format);
        const testing::RenderRun run =
            RunRenderer(QStringList{"--curve", "bezier", "--basis", "--out", file} + kPoints);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray contents = written.readAll();
        if (std::string(format) == "png") {
            EXPECT_EQ(QImage::fromData(contents).size(), QSize(889, 441));
        } else if (std::string(format) == "svg") {
            EXPECT_TRUE(contents.contains(R"(<svg width="889" height="441")"));
            EXPECT_TRUE(contents.contains(R"(viewBox="0 0 889 441")"));
        } else {
            EXPECT_TRUE(contents.contains("/MediaBox [0 0 889.000000 441.000000]"));
        }
    }
}

}  // namespace
}  // namespace telvor
