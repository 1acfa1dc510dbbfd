#pragma once

#include <cfloat>

namespace telvor {

// Curve arithmetic relies on the x87 extended format: results are compared bit for bit.
static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended format");

using Extended = long double;

}  // namespace telvor
