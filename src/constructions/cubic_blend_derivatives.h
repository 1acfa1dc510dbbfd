#pragma once

#include <array>

#include "constructions/construction.h"
#include "constructions/derivatives.h"

namespace telvor {

// A cubic in t by its coefficients of t^3, t^2, t and 1.
using CubicCoefficients = std::array<Extended, 4>;

// The point of a piece that blends four points with cubic weights, divided by `divisor`, and its
// first and second derivative by t: each weight and its derivatives in powers of t, the sums in
// extended (cubic_blend_derivatives.cpp).
PointDerivatives BlendDerivatives(const std::array<CubicCoefficients, 4>& weights,
                                  const std::array<TPoint, 4>& points, Extended divisor,
                                  Extended t);

}  // namespace telvor
