/*
 * Makes what labels a plot of weight functions: point indices as text, and the parameter at which
 * each sampled function peaks.
 */
#include "constructions/blending_functions.h"

#include <algorithm>

namespace telvor {

std::vector<std::string> PointKeys(int first, int count) {
    std::vector<std::string> keys;
    for (int i = first; i < first + count; ++i) {
        keys.push_back(std::to_string(i));
    }
    return keys;
}

std::vector<std::string> EndCopiedKeys(int first, int lastIndex) {
    std::vector<std::string> keys;
    for (int i = first; i < first + 4; ++i) {
        // Indices past either end repeat the end point's key: first = -2 with lastIndex = 5 gives
        // 0, 0, 0, 1.
        keys.push_back(std::to_string(std::clamp(i, 0, lastIndex)));
    }
    return keys;
}

std::vector<double> PeakHomes(const std::vector<std::vector<double>>& values) {
    std::vector<double> homes;
    for (const std::vector<double>& function : values) {
        // Of equal maxima the first sample wins.
        const auto peak = std::max_element(function.begin(), function.end());
        homes.push_back(PlotParameter(static_cast<int>(peak - function.begin()),
                                      static_cast<int>(function.size())));
    }
    return homes;
}

}  // namespace telvor
