#pragma once

#include "constructions/catalog.h"
#include "state/errors.h"
#include "state/translatable.h"

namespace telvor {

// Why a construction shows no curve, in a word of the window's language: the legend, the plot of
// the blending functions and the construction at t say it beside the picture. Each is the source
// text of its translation.
inline constexpr const char* kNoCurveChosen = TELVOR_TRANSLATE_NOOP("Views", "ziadna krivka");
inline constexpr const char* kTooFewPoints = TELVOR_TRANSLATE_NOOP("Views", "malo bodov");
inline constexpr const char* kSameX = TELVOR_TRANSLATE_NOOP("Views", "rovnake x");
inline constexpr const char* kBeyondPixels = TELVOR_TRANSLATE_NOOP("Views", "mimo rozsahu");

// The word for a construction's failure.
const char* ReasonOf(ErrorCode error);

// Why the redraw's rules run no construction of `kind` on these inputs, or nullptr when they run
// it: fewer than two points, or two points sharing x for a function graph.
const char* WhyNotRun(const CurveKind& kind, const ConstructionInputs& in);

}  // namespace telvor
