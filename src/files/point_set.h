#pragma once

#include <QByteArray>
#include <array>
#include <string>
#include <vector>

#include "constructions/catalog.h"
#include "files/file_name.h"
#include "state/editor_state.h"

namespace telvor {

// The largest point-set file that is read: far more than 41 points need.
inline constexpr qsizetype kMaxPointSetBytes = 1024 * 1024;

// What a point-set file (.tvr) keeps of the work: the control points in placement order, the
// curve, the texts of the three fields as they stand, and the two display boxes. What a file
// leaves out takes its value after Reset.
struct PointSet {
    std::vector<TPoint> points;
    int curveType = kNoCurve;
    std::string e1 = ResetSettings().E1;
    std::string e2 = ResetSettings().E2;
    std::string e3 = ResetSettings().E3;
    bool polygon = ResetSettings().LomCiara;  // the box "Lomena ciara"
    bool markers = ResetSettings().Riad;      // the box "Riadiace body"
};

bool operator==(const PointSet& a, const PointSet& b);

// The points kept with the form's settings.
PointSet PointSetOf(std::vector<TPoint> points, const FormSettings& settings);
// The settings with the set's curve (its button down, as if pressed), boxes and texts; the boxes
// that a point set does not keep stay as they are.
FormSettings WithPointSet(FormSettings settings, const PointSet& set);
// The state as a point set's: its points, and its settings over Reset's.
void TakePointSet(EditorState& s, const PointSet& set);

// Reads and checks a whole point-set file before anything is taken from it. A file that cannot
// be read, is larger than kMaxPointSetBytes or holds anything but a valid point set throws
// TelvorError("Cannot read points from NAME: REASON"), with the first fault as the reason.
PointSet ReadPointSet(const FileName& name);
// The same from standard input, which the messages name "standard input".
PointSet ReadPointSetFromStandardInput();
// The same from a file's contents, named `shownName` in messages.
PointSet ParsePointSet(const QByteArray& contents, const std::string& shownName);

// Control points given as numbers, as a script gives them, checked as the reader checks a file's
// "points": at most 41, each two whole numbers (NaN standing for what is no number) within the
// coordinate limit. A fault throws TelvorError(ErrorCode::CannotReadPoints) with the reader's
// reason alone, which names the point as points[INDEX].
std::vector<TPoint> CheckedPoints(const std::vector<std::array<double, 2>>& numbers);

// The file's contents: UTF-8 JSON with "format" as the first key (the desktop recognises a point
// set by it), the keys in a fixed order, indented by two spaces, one point per line.
QByteArray EncodePointSet(const PointSet& set);
// Writes the point set through WriteFileSafely. A field text that is no UTF-8 text cannot be
// kept in the file and throws TelvorError("Cannot write points to NAME: REASON").
void WritePointSet(const FileName& name, const PointSet& set);

}  // namespace telvor
