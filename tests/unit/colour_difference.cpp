/*
 * Turns eight-bit sRGB colours into linear RGB and CIELAB, and measures how different two colours
 * look and how a colour contrasts with white. Both paths start at Linear: one goes on through
 * LabOfLinear to the Lab values that DeltaE2000 compares, the other weighs the channels into a
 * luminance. For a colour vision deficiency a matrix step comes between Linear and LabOfLinear.
 * The functions share no state.
 */
#include "colour_difference.h"

#include <algorithm>
#include <cmath>

namespace telvor::testing {
namespace {

constexpr double kPi = 3.14159265358979323846;

double degrees(double radians) {
    return radians * 180 / kPi;
}

double radians(double degrees) {
    return degrees * kPi / 180;
}

// Undoes the sRGB encoding of a channel from 0 to 255. Value 10 (0.0392) is the last on the
// straight part; from 11 (0.0431) the power applies.
double linearChannel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double labCurve(double t) {
    constexpr double kEpsilon = 216.0 / 24389.0;
    constexpr double kKappa = 24389.0 / 27.0;
    // Both branches meet at kEpsilon: the cube root is 6/29, and kKappa * kEpsilon = 8 gives (8 +
    // 16) / 116, the same.
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16) / 116;
}

// The hue angle in degrees, 0 to 360; 0 for a grey.
double hue(double b, double a) {
    // Settled before atan2, which would give 180 degrees for a positive zero b with a negative
    // zero a.
    if (a == 0 && b == 0) {
        return 0;
    }
    const double h = degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

using Matrix = std::array<std::array<double, 3>, 3>;

LinearRgb times(const Matrix& m, const LinearRgb& v) {
    LinearRgb product{};
    for (std::size_t row = 0; row < 3; ++row) {
        const double sum = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
        // A product can leave the gamut: pure green under the protanopia matrix gives 1.052583 and
        // -0.048116 in the first and last channel, held to 1 and 0.
        product[row] = std::clamp(sum, 0.0, 1.0);
    }
    return product;
}

}  // namespace

LinearRgb Linear(Rgb colour) {
    return {linearChannel(colour.r), linearChannel(colour.g), linearChannel(colour.b)};
}

Lab LabOfLinear(const LinearRgb& c) {
    // sRGB's primaries to XYZ, relative to the D65 white.
    const double x = (0.4124564 * c[0] + 0.3575761 * c[1] + 0.1804375 * c[2]) / 0.95047;
    // No division here, since the white's Y is 1.
    const double y = 0.2126729 * c[0] + 0.7151522 * c[1] + 0.0721750 * c[2];
    const double z = (0.0193339 * c[0] + 0.1191920 * c[1] + 0.9503041 * c[2]) / 1.08883;
    const double fx = labCurve(x);
    const double fy = labCurve(y);
    const double fz = labCurve(z);
    // For a grey the three values agree up to rounding, so a and b come out near 0; white gives
    // 116 - 16 = 100.
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Lab LabOf(Rgb colour) {
    return LabOfLinear(Linear(colour));
}

// Sharma, Wu and Dalal's formulation, with its notes on the mean hue and the hue difference.
double DeltaE2000(const Lab& x, const Lab& y) {
    const double c1 = std::hypot(x.a, x.b);
    const double c2 = std::hypot(y.a, y.b);
    const double meanC7 = std::pow((c1 + c2) / 2, 7);
    // Stretches the a axis for weak colours: g nears 0.5 towards grey, is about 0.146 at a mean
    // chroma of 25 and fades to 0 for strong ones.
    const double g = 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * x.a;
    const double a2 = (1 + g) * y.a;
    const double c1p = std::hypot(a1, x.b);
    const double c2p = std::hypot(a2, y.b);
    const double h1 = hue(x.b, a1);
    const double h2 = hue(y.b, a2);

    const double dL = y.l - x.l;
    const double dC = c2p - c1p;
    double dh = 0;
    // A grey has no hue, so the difference stays 0. Otherwise it goes the short way round: from
    // 350 to 10 degrees, -340 becomes 20.
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180) {
            dh -= 360;
        } else if (dh < -180) {
            dh += 360;
        }
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));

    const double meanL = (x.l + y.l) / 2;
    const double meanCp = (c1p + c2p) / 2;
    double meanH = h1 + h2;
    // With a grey in the pair the sum is kept whole: the grey's hue counts as 0, which leaves the
    // other colour's hue.
    if (c1p * c2p != 0) {
        if (std::abs(h1 - h2) <= 180) {
            meanH /= 2;
        } else {
            // The mean lies on the shorter arc: 300 and 20 sum to 320 and give 340, not 160; 350
            // and 10 give 0.
            meanH = meanH < 360 ? (meanH + 360) / 2 : (meanH - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos(radians(meanH - 30)) +
                     0.24 * std::cos(radians(2 * meanH)) + 0.32 * std::cos(radians(3 * meanH + 6)) -
                     0.20 * std::cos(radians(4 * meanH - 63));
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double meanCp7 = std::pow(meanCp, 7);
    const double rc = 2 * std::sqrt(meanCp7 / (meanCp7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double sc = 1 + 0.045 * meanCp;
    const double sh = 1 + 0.015 * meanCp * t;
    // Matters for mean hues near 275 degrees, where dTheta peaks at 30; rc keeps it small for weak
    // colours.
    const double rt = -std::sin(radians(2 * dTheta)) * rc;
    const double l = dL / sl;
    const double c = dC / sc;
    const double h = dH / sh;
    // The last term is negative when chroma and hue differences have the same sign and rt is below
    // 0, so it can lower the result.
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

double RelativeLuminance(Rgb colour) {
    const LinearRgb c = Linear(colour);
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
}

double ContrastOnWhite(Rgb colour) {
    // White's luminance is 1, hence 1.05 on top: black gives 21, white 1.
    return 1.05 / (RelativeLuminance(colour) + 0.05);
}

Lab LabSeenWith(Vision vision, Rgb colour) {
    constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                                  {0.114503, 0.786281, 0.099216},
                                  {-0.003882, -0.048116, 1.051998}}};
    constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                    {0.280085, 0.672501, 0.047413},
                                    {-0.011820, 0.042940, 0.968881}}};
    // The matrices work on linear light, so the encoding is undone first.
    const LinearRgb linear = Linear(colour);
    switch (vision) {
        case Vision::Protan:
            return LabOfLinear(times(kProtanopia, linear));
        case Vision::Deutan:
            return LabOfLinear(times(kDeuteranopia, linear));
        case Vision::Normal:
            break;
    }
    return LabOfLinear(linear);
}

}  // namespace telvor::testing
