/*
 * Breaks one sample of the Lagrange or Newton polynomial into the terms that add up to it. Each
 * entry point takes the row's x, builds one term per point in index order and hands the list to
 * summed. The running products are rounded to double after each factor but the sum stays in
 * extended, so casts and order decide the last bits.
 */
#include "views/interpolation_terms.h"

#include "curves/abscissa.h"
#include "curves/newton.h"

namespace telvor {
namespace {

TermsAt summed(double x, std::vector<Extended> terms) {
    Extended y = 0;
    for (const Extended term : terms) {
        y = y + term;
    }
    return {x, std::move(terms), {Extended{x}, y}};
}

}  // namespace

double LagrangeBasis(const EditorState& s, int j, double x) {
    double basis = 1.0;
    for (int k = 0; k <= s.LastIndex; ++k) {
        if (k != j) {
            const Extended fromNode = Extended{x} - s.Points[k].X;
            const int divisor = s.Points[j].X - s.Points[k].X;
            // Multiplies before dividing, since the other order could round differently. With
            // nodes at 0, 10, 20, j = 1 and x = 5, basis goes 1, 0.5, 0.75.
            basis = static_cast<double>((fromNode * basis) / divisor);
        }
    }
    return basis;
}

TermsAt LagrangeTermsAt(const EditorState& s, int row) {
    const double x = Abscissa(s, row);
    std::vector<Extended> terms;
    for (int j = 0; j <= s.LastIndex; ++j) {
        terms.push_back(static_cast<Extended>(s.Points[j].Y) * LagrangeBasis(s, j, x));
    }
    return summed(x, std::move(terms));
}

// Each term starts from its coefficient, as the construction's do.
TermsAt NewtonTermsAt(const EditorState& s, int row) {
    const int n = s.LastIndex;
    const std::array<double, kMaxPoints> coefficient = NewtonCoefficients(s);
    const double x = Abscissa(s, row);
    std::vector<Extended> terms;
    for (int i = 0; i <= n; ++i) {
        double term = coefficient[i];
        for (int k = 0; k < i; ++k) {
            term = static_cast<double>((Extended{x} - s.Points[k].X) * term);
        }
        terms.push_back(term);
    }
    return summed(x, std::move(terms));
}

}  // namespace telvor
