#pragma once

// The plain references of the eight constructions, each defined beside the other tests of its
// construction. They write the arithmetic out step by step and call no production code.

#include "construction_run.h"

namespace telvor::testing {

ReferenceRun ReferenceLagrange(const std::vector<TPoint>& points, const FieldTexts& fields);
ReferenceRun ReferenceNewton(const std::vector<TPoint>& points, const FieldTexts& fields);
ReferenceRun ReferenceBezier(const std::vector<TPoint>& points, const FieldTexts& fields);
ReferenceRun ReferenceC2Spline(const std::vector<TPoint>& points, const FieldTexts& fields);
ReferenceRun ReferenceCardinal(const std::vector<TPoint>& points, const FieldTexts& fields);
ReferenceRun ReferenceBetaSpline(const std::vector<TPoint>& points, const FieldTexts& fields);
ReferenceRun ReferenceBSpline(const std::vector<TPoint>& points, const FieldTexts& fields);
ReferenceRun ReferencePiecewiseBezier(const std::vector<TPoint>& points, const FieldTexts& fields);

}  // namespace telvor::testing
