#include "views/interpolation_terms.h"

#include "curves/abscissa.h"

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

// d[i][j] := (d[i][j-1] - d[i-1][j-1]) / (x_i - x_{i-j}) column by column, in extended; the
// coefficients are the diagonal.
TermsAt NewtonTermsAt(const EditorState& s, int row) {
    const int n = s.LastIndex;
    std::vector<std::vector<Extended>> d(n + 1, std::vector<Extended>(n + 1));
    for (int i = 0; i <= n; ++i) {
        d[i][0] = s.Points[i].Y;
    }
    for (int j = 1; j <= n; ++j) {
        for (int i = j; i <= n; ++i) {
            const int divisor = s.Points[i].X - s.Points[i - j].X;
            d[i][j] = (d[i][j - 1] - d[i - 1][j - 1]) / divisor;
        }
    }
    const double x = Abscissa(s, row);
    std::vector<Extended> terms;
    for (int i = 0; i <= n; ++i) {
        double term = static_cast<double>(d[i][i]);
        for (int k = 0; k < i; ++k) {
            term = static_cast<double>((Extended{x} - s.Points[k].X) * term);
        }
        terms.push_back(term);
    }
    return summed(x, std::move(terms));
}

}  // namespace telvor
