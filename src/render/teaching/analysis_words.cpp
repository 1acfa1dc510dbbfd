/*
 * Puts the analysis into lines of text for display. AnalysisLines decides which parts appear and
 * in what order, and a helper for each part appends its lines to the shared list. Words pass
 * through the translator under one context, while measured numbers pass through SixDigits to get
 * the panel's decimal separator.
 */
#include "render/teaching/analysis_words.h"

#include <charconv>
#include <cmath>

#include "state/translatable.h"

namespace telvor {
namespace {

std::string say(const Translate& words, const char* source) {
    return words(kViewsContext, source);
}

// "C2 G2", "C0 G1", "C-1" for a gap, "C1" and why G is not decided where the tangent vanishes.
std::string jointClass(const JointContinuity& joint, const Translate& words) {
    std::string text = "C" + std::to_string(joint.c);
    // Returns before the G class is added, because a direction cannot be compared where the
    // tangent vanishes.
    if (joint.tangentVanishes) {
        return text + ", " + say(words, TELVOR_TRANSLATE_NOOP("Views", "dotycnica v spoji zanika"));
    }
    if (joint.c < 0) {
        return text + " (" + say(words, TELVOR_TRANSLATE_NOOP("Views", "medzera")) + ")";
    }
    return text + " G" + std::to_string(joint.g);
}

// The length must be present, which AnalysisLines checks before calling.
void addLengths(const AnalysisPanel& analysis, const Translate& words,
                std::vector<std::string>& lines) {
    const std::string& separator = analysis.decimalSeparator;
    lines.push_back(say(words, TELVOR_TRANSLATE_NOOP("Views", "Dlzka krivky")) + ": " +
                    SixDigits(*analysis.length, separator));
    // A single piece's length would only repeat the total. Three pieces give four lines, with the
    // pieces numbered from 1.
    if (analysis.pieceLengths.size() < 2) {
        return;
    }
    for (std::size_t k = 0; k < analysis.pieceLengths.size(); ++k) {
        lines.push_back("  " + say(words, TELVOR_TRANSLATE_NOOP("Views", "usek")) + " " +
                        std::to_string(k + 1) + ": " +
                        SixDigits(analysis.pieceLengths[k], separator));
    }
}

void addJoints(const std::vector<JointContinuity>& joints, const Translate& words,
               std::vector<std::string>& lines) {
    // An empty list still earns a line: it means a curve without joints, whereas an absent list
    // means that joints were not asked for.
    if (joints.empty()) {
        lines.push_back(
            say(words, TELVOR_TRANSLATE_NOOP("Views", "Spoje: ziadne, krivka je jeden polynom")));
        return;
    }
    lines.push_back(say(words, TELVOR_TRANSLATE_NOOP("Views", "Spojitost v spojoch")) + ":");
    for (std::size_t k = 0; k < joints.size(); ++k) {
        lines.push_back("  " + say(words, TELVOR_TRANSLATE_NOOP("Views", "spoj")) + " " +
                        std::to_string(k + 1) + ": " + jointClass(joints[k], words));
    }
}

void addCurvature(Extended kappa, const std::string& separator, const Translate& words,
                  std::vector<std::string>& lines) {
    const std::string label = say(words, TELVOR_TRANSLATE_NOOP("Views", "Krivost v t")) + ": ";
    if (std::isnan(kappa)) {
        lines.push_back(label +
                        say(words, TELVOR_TRANSLATE_NOOP("Views", "neurcena, rychlost je 0")));
        return;
    }
    // Zero is caught before the division. The radius drops the sign that the curvature keeps:
    // -0.02 is shown with the radius 50.
    const std::string radius = kappa == 0 ? say(words, TELVOR_TRANSLATE_NOOP("Views", "nekonecny"))
                                          : SixDigits(1 / std::fabs(kappa), separator);
    lines.push_back(label + SixDigits(kappa, separator) + ", " +
                    say(words, TELVOR_TRANSLATE_NOOP("Views", "polomer")) + " " + radius);
}

}  // namespace

std::string SixDigits(Extended value, const std::string& decimalSeparator) {
    // to_chars, unlike printf, never takes the decimal point from the C locale.
    char digits[64];
    // General format switches to an exponent for large or tiny values: 1234.5678 becomes 1234.57,
    // and 1234567 becomes 1.23457e+06. The value is narrowed to double first, and its longest form
    // fits the buffer easily.
    const auto [end, error] = std::to_chars(
        digits, digits + sizeof digits, static_cast<double>(value), std::chars_format::general, 6);
    // A failed conversion gives an empty text instead of unset characters.
    std::string text(digits, error == std::errc() ? end : digits);
    // Whole numbers such as 50 have no point to replace.
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSeparator);
    }
    return text;
}

std::vector<std::string> AnalysisLines(const AnalysisPanel& analysis, const Translate& words) {
    std::vector<std::string> lines;
    // A reason stands alone as the one line, whatever else the panel holds.
    if (analysis.reason != nullptr) {
        lines.push_back(say(words, TELVOR_TRANSLATE_NOOP("Views", "Rozbor")) + ": " +
                        say(words, analysis.reason));
        return lines;
    }
    // Each part is tested for presence, not for value, so a length or curvature of zero is still
    // reported.
    if (analysis.length) {
        addLengths(analysis, words, lines);
    }
    if (analysis.joints) {
        addJoints(*analysis.joints, words, lines);
    }
    if (analysis.curvatureAtT) {
        addCurvature(*analysis.curvatureAtT, analysis.decimalSeparator, words, lines);
    }
    return lines;
}

}  // namespace telvor
