#pragma once

#include <vector>

#include "state/editor_state.h"
#include "views/plane_point.h"

namespace telvor {

// One sample of an interpolation polynomial y = p(x): the abscissa of the row, the terms whose
// sum (in this order, in extended) is p(x), and the sample (x, p(x)), bit for bit as the
// construction computes it. Term j belongs to node j. The points must have distinct x.
struct TermsAt {
    double x = 0;
    std::vector<Extended> terms;
    PlanePoint point;
};

// Lagrange: term j = y_j L_j(x), with the basis value L_j rounded to double after every factor.
TermsAt LagrangeTermsAt(const EditorState& s, int row);

// Newton: term i = a_i (x - x_0) ... (x - x_{i-1}), the divided difference a_i rounded to double
// and the product rounded to double after every factor.
TermsAt NewtonTermsAt(const EditorState& s, int row);

// The Lagrange basis value L_j(x) = prod_{k != j} (x - x_k) / (x_j - x_k), from k = 0 upwards.
double LagrangeBasis(const EditorState& s, int j, double x);

}  // namespace telvor
