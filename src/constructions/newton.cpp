#include "constructions/newton.h"

#include "constructions/abscissa.h"
#include "parallel/split_rows.h"

namespace telvor {

// Plan:
//  1. the coefficients, from the divided differences;
//  2. for each of the 101 abscissae x, p(x) from the terms. The rows are independent: two
//     threads share them.
void Newton(const ConstructionInputs& in, Curve& out) {
    out.SegmentCount = 1;
    const NewtonCoefficients coefficient = NewtonCoefficientsOf(in);
    SplitRows(kSampleRows, [&in, &coefficient, &out](int first, int end) {
        NewtonRowsFast(in, coefficient, first, end, out);
    });
}

NewtonCoefficients NewtonCoefficientsOf(const ConstructionInputs& in) {
    const int n = in.LastIndex;
    std::array<std::array<Extended, kMaxPoints>, kMaxPoints> d;
    for (int i = 0; i <= n; ++i) {
        d[i][0] = in.Points[i].Y;
    }
    // The redraw runs this only without a same-x clash: every divisor is a non-zero integer.
    for (int j = 1; j <= n; ++j) {
        for (int i = j; i <= n; ++i) {
            const int divisor = in.Points[i].X - in.Points[i - j].X;
            d[i][j] = (d[i][j - 1] - d[i - 1][j - 1]) / divisor;
        }
    }
    // Each term starts from its coefficient rounded to double, the same at every abscissa.
    NewtonCoefficients coefficient;
    for (int i = 0; i <= n; ++i) {
        coefficient[i] = static_cast<double>(d[i][i]);
    }
    return coefficient;
}

ConstructionAtT NewtonAt(const ConstructionInputs& in, int, int row) {
    const NewtonCoefficients coefficient = NewtonCoefficientsOf(in);
    ConstructionAtT at;
    const double x = Abscissa(in, row);
    Extended y = 0;
    for (int i = 0; i <= in.LastIndex; ++i) {
        double term = coefficient[i];
        for (int k = 0; k < i; ++k) {
            term = static_cast<double>((Extended{x} - in.Points[k].X) * term);
        }
        y = y + term;
        at.terms.push_back(term);
    }
    at.point = {Extended{x}, y};
    at.abscissa = x;
    return at;
}

}  // namespace telvor
