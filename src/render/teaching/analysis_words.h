#pragma once

#include <string>
#include <vector>

#include "render/teaching/teaching_panel.h"
#include "render/teaching/words.h"

namespace telvor {

// The analysis's words, one line each, in the window's language: the arc length and each piece's,
// the class of every joint, the curvature and radius at t; or why there are none. The tool window,
// the figure's panel and a screen reader all say these same lines.
std::vector<std::string> AnalysisLines(const AnalysisPanel& analysis, const Translate& words);

// A number to six significant digits, with the given decimal separator.
std::string SixDigits(Extended value, const std::string& decimalSeparator);

}  // namespace telvor
