#pragma once

#include <array>

namespace telvor::testing {

// An sRGB colour of eight bits a channel.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// CIELAB under the D65 white of sRGB.
struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};

using LinearRgb = std::array<double, 3>;

LinearRgb Linear(Rgb colour);
Lab LabOfLinear(const LinearRgb& linear);
Lab LabOf(Rgb colour);

// The colour difference CIEDE2000 with the parametric factors 1.
double DeltaE2000(const Lab& x, const Lab& y);

// WCAG's relative luminance and the contrast ratio against white.
double RelativeLuminance(Rgb colour);
double ContrastOnWhite(Rgb colour);

// The colour as a person with full protanopia or deuteranopia sees it: the simulation of
// Machado, Oliveira and Fernandes (2009) at severity 1, on linear RGB clamped to the gamut.
enum class Vision { Normal, Protan, Deutan };
Lab LabSeenWith(Vision vision, Rgb colour);

}  // namespace telvor::testing
