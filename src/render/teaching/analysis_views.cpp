/*
 * Computes what the comb, the osculating circle, the joint marks and the panel's analysis words
 * need. AnalyseForViews asks the current construction for its derivatives and pairs them with
 * points from the state's sample table, so the table must already be filled. AnalysisPanelOf then
 * copies the numbers for the panel out of that result, and must see the same view settings,
 * because it reads optional parts that those settings caused to be filled.
 */
#include "render/teaching/analysis_views.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "constructions/catalog.h"
#include "render/teaching/construction_drawing.h"
#include "render/teaching/t_position.h"

namespace telvor {
namespace {

constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();

PlanePoint sampleAt(const Curve& curve, int row, int column) {
    return {curve.SampleX[row][column], curve.SampleY[row][column]};
}

// The unit normal: the unit tangent turned a quarter, (-y', x') / |v|, so that the centre of
// curvature lies at the point plus the normal over the signed curvature.
PlanePoint unitNormal(const PlanePoint& first) {
    // A speed of zero would divide by zero, so callers first rule out a curvature that is NaN.
    const Extended speed = std::sqrt(first.x * first.x + first.y * first.y);
    return {-first.y / speed, first.x / speed};
}

// Every sample's tooth, as long as its curvature times the scale that makes the longest tooth
// kLongestTooth pixels at 100 percent.
std::vector<CombPiece> combOf(const EditorState& s, const DifferentiableCurve& curve,
                              const std::vector<PointDerivatives>& rows) {
    std::vector<CombPiece> comb(static_cast<std::size_t>(curve.pieces));
    std::vector<Extended> curvatures;
    std::vector<PlanePoint> normals;
    curvatures.reserve(rows.size());
    normals.reserve(rows.size());
    Extended sharpest = 0;
    for (const PointDerivatives& d : rows) {
        const Extended kappa = SignedCurvature(d);
        curvatures.push_back(kappa);
        normals.push_back(std::isnan(kappa) ? PlanePoint{kNaN, kNaN} : unitNormal(d.first));
        // Infinite and NaN curvatures stay out of the maximum, or a single one would spoil the
        // scale for the whole comb.
        if (std::isfinite(kappa)) {
            sharpest = std::max(sharpest, std::fabs(kappa));
        }
    }
    // With a sharpest curvature of 0.05 at 100 percent the scale is 1200, so that tooth is 60
    // pixels long and one of curvature 0.01 is 12. A straight curve has no sharpest value, and
    // scale 0 puts its tips on their bases.
    const Extended scale =
        sharpest > 0 ? kLongestTooth * s.Views.combPercent / (100 * sharpest) : Extended{0};
    // Runs on across the pieces without restarting, as the rows lie piece after piece with
    // kSampleRows entries for each.
    std::size_t i = 0;
    for (int k = 0; k < curve.pieces; ++k) {
        CombPiece& piece = comb[static_cast<std::size_t>(k)];
        piece.bases.reserve(kSampleRows);
        piece.tips.reserve(kSampleRows);
        for (int row = 0; row < kSampleRows; ++row, ++i) {
            const PlanePoint base = sampleAt(s, row, k);
            const Extended length = curvatures[i] * scale;
            piece.bases.push_back(base);
            // Length keeps the curvature's sign and the normal is not flipped, so subtracting the
            // product leads away from the centre on either kind of bend.
            piece.tips.push_back({base.x - length * normals[i].x, base.y - length * normals[i].y});
        }
    }
    return comb;
}

OsculatingAt osculatingAt(const EditorState& s, const DifferentiableCurve& curve) {
    const auto [column, row] = LocateT(s.Views.hundredths, curve.pieces);
    const PointDerivatives d = curve.at(column, curve.rowParameter(column, row));
    OsculatingAt at;
    at.point = sampleAt(s, row, column);
    at.curvature = SignedCurvature(d);
    if (std::isnan(at.curvature)) {
        at.tangent = at.normal = {kNaN, kNaN};
        return at;
    }
    const PlanePoint normal = unitNormal(d.first);
    // Turns the normal back a quarter: a derivative of (3, 4) has the normal (-0.8, 0.6) and the
    // tangent (0.6, 0.8). This has to use the normal before the next line may flip it towards the
    // centre.
    at.tangent = {normal.y, -normal.x};
    at.normal = at.curvature < 0 ? PlanePoint{-normal.x, -normal.y} : normal;
    return at;
}

std::vector<JointMark> jointMarks(const EditorState& s,
                                  const std::vector<JointContinuity>& joints) {
    std::vector<JointMark> marks;
    for (std::size_t k = 0; k < joints.size(); ++k) {
        // Entry 0 is the joint between pieces 0 and 1: the last row of column 0 and the first row
        // of column 1.
        const int later = static_cast<int>(k) + 1;
        marks.push_back({sampleAt(s, kLastRow, later - 1), sampleAt(s, 0, later), joints[k]});
    }
    return marks;
}

}  // namespace

AnalysisViews AnalyseForViews(const EditorState& s) {
    AnalysisViews analysis;
    const ViewSettings& views = s.Views;
    if (!(views.comb || HasAnalysisWords(views))) {
        return analysis;
    }
    // Must precede the lookup below, which uses FindCurve's result without testing it for null.
    analysis.reason = WhyNoCurve(s);
    if (analysis.reason != nullptr) {
        return analysis;
    }
    DifferentiableCurve curve = FindCurve(s.CurveType)->derivatives(InputsOf(s));
    // The views stand on the samples: never a piece beyond the table's.
    curve.pieces = std::min(curve.pieces, s.SegmentCount);
    // Kept from one redraw to the next: a drag redraws at every move.
    thread_local std::vector<PointDerivatives> rows;
    // The buffer still holds the previous redraw's rows until it is refilled, so a new reader of
    // it must be added to this condition.
    if (views.comb || views.length) {
        RowDerivatives(curve, rows);
    }
    if (views.comb) {
        analysis.comb = combOf(s, curve, rows);
    }
    if (views.osculating) {
        analysis.osculating = osculatingAt(s, curve);
    }
    if (views.length) {
        // This result includes the joints as well. When only the joints are wanted, the other
        // branch classifies them alone, joints 1 and 2 for three pieces, and leaves the length
        // unset for nobody to read.
        analysis.measured = AnalyseCurve(curve, rows);
    } else if (views.joints) {
        CurveAnalysis joints;
        for (int joint = 1; joint < curve.pieces; ++joint) {
            joints.joints.push_back(JointOf(curve, joint));
        }
        analysis.measured = std::move(joints);
    }
    if (views.joints) {
        analysis.joints = jointMarks(s, analysis.measured->joints);
    }
    return analysis;
}

std::optional<AnalysisPanel> AnalysisPanelOf(const EditorState& s, const AnalysisViews& analysis,
                                             const char* failure) {
    if (!HasAnalysisWords(s.Views)) {
        return std::nullopt;
    }
    AnalysisPanel panel;
    panel.decimalSeparator = s.DecimalSeparator;
    // The construction's failure takes precedence over the analysis's own reason. Either one ends
    // the panel here, before the optional results are read.
    panel.reason = failure != nullptr ? failure : analysis.reason;
    if (panel.reason != nullptr) {
        return panel;
    }
    if (s.Views.length) {
        panel.length = analysis.measured->length;
        panel.pieceLengths = analysis.measured->pieceLengths;
    }
    if (s.Views.joints) {
        panel.joints = analysis.measured->joints;
    }
    if (s.Views.osculating) {
        panel.curvatureAtT = analysis.osculating->curvature;
    }
    return panel;
}

}  // namespace telvor
