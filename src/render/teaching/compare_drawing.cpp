/*
 * Draws the compared curves in list order, later ones over earlier ones, skipping entries that
 * hold no curve.
 */
#include "render/teaching/compare_drawing.h"

#include "render/curve_drawing.h"

namespace telvor {

void DrawComparedCurves(const std::vector<ComparedCurve>& compared, Canvas& canvas) {
    for (const ComparedCurve& curve : compared) {
        if (curve.curve != nullptr) {
            DrawCurve(*curve.curve, canvas, curve.kind->colour);
        }
    }
}

}  // namespace telvor
