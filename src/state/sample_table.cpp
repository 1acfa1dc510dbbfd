#include "state/sample_table.h"

namespace telvor {

// The values that round into the 64-bit range: from -2^63 up to, but not including,
// 2^63 - 0.5, which rounds to the even 2^63. NaN fails both tests.
bool SampleRounds(Extended value) {
    constexpr Extended kLimit = 9223372036854775808.0L;
    return value >= -kLimit && value < kLimit - 0.5L;
}

bool CurveFitsPixels(const Curve& curve) {
    for (int k = 0; k < curve.SegmentCount; ++k) {
        for (int t = 0; t < kSampleRows; ++t) {
            if (!SampleRounds(curve.SampleX[t][k]) || !SampleRounds(curve.SampleY[t][k])) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace telvor
