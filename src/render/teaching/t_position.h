#pragma once

#include <algorithm>

#include "state/sample_table.h"

namespace telvor {

// Where t lies in the sample table: its piece (column) and the row within that piece.
struct PieceRow {
    int column = 0;
    int row = 0;
};

// t in hundredths along `pieces` pieces, one unit per piece; outside them, the nearest end.
inline PieceRow LocateT(int hundredths, int pieces) {
    const int column = std::clamp(hundredths / kLastRow, 0, pieces - 1);
    return {column, std::clamp(hundredths - kLastRow * column, 0, kLastRow)};
}

}  // namespace telvor
