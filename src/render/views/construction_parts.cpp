/*
 * Holds the drawing steps that several constructions share. Each sets its own colours and leaves
 * them set, so a caller that draws on afterwards must choose its colour again.
 */
#include "render/views/construction_parts.h"

#include "render/views/view_colours.h"
#include "render/views/view_lines.h"

namespace telvor {
namespace {

constexpr int kPointRadius = 3;
constexpr int kLevelPointRadius = 1;

}  // namespace

void DrawPointAtT(Canvas& canvas, PlanePoint point) {
    UseColour(canvas, kPointAtT);
    DrawDot(canvas, point, kPointRadius);
}

void DrawLevels(Canvas& canvas, const std::vector<Polyline>& levels, std::size_t first) {
    const int count = static_cast<int>(levels.size());
    // Adding 1 to r rather than subtracting from the size keeps an empty list from wrapping round.
    for (std::size_t r = first; r + 1 < levels.size(); ++r) {
        // With four levels, r = 2 is the last one drawn, and LevelColour(2, 3) is exactly the far
        // colour.
        UseColour(canvas, LevelColour(static_cast<int>(r), count - 1));
        DrawPolyline(canvas, levels[r]);
        for (const PlanePoint& point : levels[r]) {
            DrawDot(canvas, point, kLevelPointRadius);
        }
    }
}

void DrawPieceBand(const EditorState& s, Canvas& canvas, int column) {
    constexpr int kHalfWidth = 2;
    Polyline piece;
    for (int t = 0; t < kSampleRows; ++t) {
        piece.push_back({s.SampleX[t][column], s.SampleY[t][column]});
    }
    UseColour(canvas, kPieceHalo);
    for (int shift = -kHalfWidth; shift <= kHalfWidth; ++shift) {
        // Shifting sideways alone would leave a level stretch one line thick, and shifting up and
        // down alone a vertical one, so the band needs both.
        for (const bool across : {false, true}) {
            Polyline shifted = piece;
            for (PlanePoint& point : shifted) {
                (across ? point.y : point.x) += shift;
            }
            DrawPolyline(canvas, shifted);
        }
    }
    UseColour(canvas, kLightGrey);
    DrawDot(canvas, piece.front(), 2);
    DrawDot(canvas, piece.back(), 2);
}

}  // namespace telvor
