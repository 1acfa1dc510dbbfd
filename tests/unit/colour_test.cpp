// The compared curves' colours: each apart from every other and from the picture's own blue,
// red, olive and black by at least 25 in CIEDE2000 (so that one pixel of each can be told
// apart), each dark enough on white, and still apart as seen with protanopia or deuteranopia.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colour_difference.h"
#include "constructions/catalog.h"
#include "render/canvas.h"
#include "render/teaching/analysis_colours.h"

namespace telvor {
namespace {

using testing::DeltaE2000;
using testing::Lab;
using testing::Rgb;
using testing::Vision;

// Sharma, Wu and Dalal's test data for CIEDE2000 (2005), all 34 pairs: they exercise the mean
// hue across 0 degrees, the hue difference's sign, greys and the rotation term.
TEST(DeltaE2000, AgreesWithThePublishedTestData) {
    const struct {
        Lab x;
        Lab y;
        double difference;
    } pairs[] = {
        {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
        {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
        {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
        {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
        {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
        {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
        {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
        {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
        {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
        {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
        {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
        {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
        {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
        {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
        {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
        {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        EXPECT_NEAR(DeltaE2000(pairs[i].x, pairs[i].y), pairs[i].difference, 5e-5)
            << "pair " << i + 1;
        EXPECT_NEAR(DeltaE2000(pairs[i].y, pairs[i].x), pairs[i].difference, 5e-5)
            << "pair " << i + 1;
    }
}

TEST(DeltaE2000, OfSRgbColoursAsPublished) {
    // sRGB white, black and the primaries in CIELAB under D65.
    const struct {
        Rgb rgb;
        Lab lab;
    } colours[] = {
        {{255, 255, 255}, {100, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
        {{255, 0, 0}, {53.2408, 80.0925, 67.2032}},
        {{0, 255, 0}, {87.7347, -86.1827, 83.1793}},
        {{0, 0, 255}, {32.2970, 79.1875, -107.8602}},
    };
    for (const auto& c : colours) {
        const Lab lab = testing::LabOf(c.rgb);
        EXPECT_NEAR(lab.l, c.lab.l, 0.01);
        EXPECT_NEAR(lab.a, c.lab.a, 0.01);
        EXPECT_NEAR(lab.b, c.lab.b, 0.01);
    }
}

struct Named {
    std::string name;
    Rgb rgb;
};

std::vector<Named> colourSet() {
    std::vector<Named> colours;
    for (const auto& [name, c] :
         {std::pair{"blue curve", kBlue}, std::pair{"red polygon", kRed},
          std::pair{"olive marker", kOlive}, std::pair{"black number", kBlack}}) {
        colours.push_back({name, {c.r, c.g, c.b}});
    }
    for (const CurveKind& kind : Curves()) {
        const Color c = kind.colour;
        colours.push_back({kind.name, {c.r, c.g, c.b}});
    }
    return colours;
}

// The least difference as seen with `vision` over the pairs that hold a compared colour: any
// two of the eight may be drawn together, since any one of them may be the current curve.
double leastDifference(Vision vision, std::string* pair) {
    const std::vector<Named> colours = colourSet();
    double least = 1000;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        for (std::size_t j = std::max<std::size_t>(i + 1, 4); j < colours.size(); ++j) {
            const double d = DeltaE2000(testing::LabSeenWith(vision, colours[i].rgb),
                                        testing::LabSeenWith(vision, colours[j].rgb));
            if (d < least) {
                least = d;
                *pair = colours[i].name + " and " + colours[j].name;
            }
        }
    }
    return least;
}

TEST(ComparedColours, AreApartFromEachOtherAndFromThePicturesColours) {
    std::string pair;
    EXPECT_GE(leastDifference(Vision::Normal, &pair), 25) << pair;
}

// Not 25 (no eight colours reach that against these four for a dichromat), but kept clear.
TEST(ComparedColours, StayApartWithProtanopiaOrDeuteranopia) {
    std::string pair;
    EXPECT_GE(leastDifference(Vision::Protan, &pair), 12) << pair;
    EXPECT_GE(leastDifference(Vision::Deutan, &pair), 12) << pair;
}

TEST(ComparedColours, HaveAContrastOfThreeToOneOnWhite) {
    for (const Named& c : colourSet()) {
        EXPECT_GE(testing::ContrastOnWhite(c.rgb), 3) << c.name;
    }
}

// What the analysis views draw: each line and mark at least 3:1 on white, and apart from the
// plain picture's colours and from each other by 20 in CIEDE2000, so that the comb, a joint's
// mark, the osculating circle and the ghost are never taken for the curve, the polygon, a marker
// or one another.
TEST(AnalysisColours, StandOutOnWhiteAndApartFromThePicture) {
    const std::vector<Named> analysis{
        {"comb", {kCombColour.r, kCombColour.g, kCombColour.b}},
        {"joint", {kJointColour.r, kJointColour.g, kJointColour.b}},
        {"osculating", {kOsculatingColour.r, kOsculatingColour.g, kOsculatingColour.b}},
        {"ghost", {kGhostColour.r, kGhostColour.g, kGhostColour.b}}};
    std::vector<Named> others;
    for (const auto& [name, c] :
         {std::pair{"blue curve", kBlue}, std::pair{"red polygon", kRed},
          std::pair{"olive marker", kOlive}, std::pair{"black number", kBlack}}) {
        others.push_back({name, {c.r, c.g, c.b}});
    }
    for (std::size_t i = 0; i < analysis.size(); ++i) {
        EXPECT_GE(testing::ContrastOnWhite(analysis[i].rgb), 3) << analysis[i].name;
        for (const Named& other : others) {
            EXPECT_GE(DeltaE2000(testing::LabOf(analysis[i].rgb), testing::LabOf(other.rgb)), 20)
                << analysis[i].name << " and " << other.name;
        }
        others.push_back(analysis[i]);
    }
}

}  // namespace
}  // namespace telvor
