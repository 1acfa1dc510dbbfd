// telvor-fuzz-points: the point-set reader, the one reader of files that come from outside, on
// arbitrary bytes. The bytes are either refused with the reader's own message or read into a
// point set that keeps the reader's promises (at most 41 points within -1000000..1000000, a
// known curve or none), and that set, written, reads back as itself and writes the same bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/point_set.h"
#include "state/errors.h"

namespace {

using namespace telvor;

const std::string kName = "fuzz.tvr";
const std::string kRefusal = "Cannot read points from " + kName + ": ";

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "telvor-fuzz-points: %s\n", what.c_str());
    std::abort();
}

bool withinLimits(const TPoint& p) {
    return p.X >= -kCoordinateLimit && p.X <= kCoordinateLimit && p.Y >= -kCoordinateLimit &&
           p.Y <= kCoordinateLimit;
}

void checkPromises(const PointSet& set) {
    if (set.points.size() > static_cast<std::size_t>(kMaxPoints)) {
        fail("more than 41 points read");
    }
    for (const TPoint& p : set.points) {
        if (!withinLimits(p)) {
            fail("a point outside the limits read");
        }
    }
    if (set.curveType != kNoCurve && FindCurve(set.curveType) == nullptr) {
        fail("an unknown curve read");
    }
}

void checkRoundTrip(const PointSet& set) {
    const QByteArray written = EncodePointSet(set);
    PointSet again;
    try {
        again = ParsePointSet(written, kName);
    } catch (const TelvorError& error) {
        fail(std::string("a written point set is refused: ") + error.what());
    }
    if (!(again == set)) {
        fail("a written point set reads back as another");
    }
    if (EncodePointSet(again) != written) {
        fail("a point set read back writes other bytes");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a copy, so that the reader gets no terminating zero that the file would not have.
    const QByteArray contents =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    PointSet set;
    try {
        set = ParsePointSet(contents, kName);
    } catch (const TelvorError& error) {
        if (std::string(error.what()).rfind(kRefusal, 0) != 0) {
            fail(std::string("refused without the reader's message: ") + error.what());
        }
        return 0;
    }
    checkPromises(set);
    checkRoundTrip(set);
    return 0;
}
