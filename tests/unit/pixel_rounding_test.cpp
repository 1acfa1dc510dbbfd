/*
 * Compares RoundSample, which turns a long double into a 64-bit integer, with a plain version
 * built on llrint. Two small wrappers bring both to an optional, so that a thrown error and a
 * refused value compare as equal. Values come from a list of edges, from random bit patterns and
 * from generated ties, and the last tests pin single results and the error. The bit patterns
 * assume the 80-bit extended format of x87, with its explicit integer bit.
 */
#include "render/pixel_rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <random>

#include "state/errors.h"

namespace telvor {
namespace {

// The rounding written plainly: the values that round into the 64-bit range, then llrint in the
// program's rounding mode (to nearest, ties to even); nothing for every other value.
std::optional<std::int64_t> plainRounding(long double value) {
    constexpr long double kLimit = 9223372036854775808.0L;
    // Written as a negation so that NaN, for which both comparisons are false, is refused too. The
    // upper bound is 2^63 - 0.5 because that value is a tie between 2^63 - 1 and the even 2^63,
    // which no longer fits. -2^63 itself fits and stays in.
    if (!(value >= -kLimit && value < kLimit - 0.5L)) {
        return std::nullopt;
    }
    return std::llrint(value);
}

std::optional<std::int64_t> roundSample(const long double& value) {
    try {
        return RoundSample(value);
    } catch (const TelvorError& error) {
        // The error is turned into an empty result, but its message is checked first, so a
        // different failure does not pass as a refusal.
        EXPECT_STREQ(error.what(), kInvalidOperation);
        return std::nullopt;
    }
}

long double fromBits(std::uint64_t significand, std::uint16_t signAndExponent) {
    // Starts at zero so that the padding behind the ten bytes copied below is defined.
    long double value = 0;
    // The low eight bytes are the significand, the next two the sign and exponent.
    std::memcpy(&value, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &signAndExponent, 2);
    return value;
}

// An exponent field of kBias + e stands for 2^e, so 1.0 has the field 16383.
constexpr std::uint16_t kBias = 16383;
// The extended format stores the leading 1 of a normal number as a real bit, the top one of the
// significand.
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// Checks every value of a generator against the plain rounding and stops at the first
// difference.
template <class Next>
void expectSameRounding(int count, Next next) {
    for (int i = 0; i < count; ++i) {
        const long double value = next();
        const std::optional<std::int64_t> expected = plainRounding(value);
        const std::optional<std::int64_t> actual = roundSample(value);
        // ASSERT leaves only this helper, which is enough to end the loop. The hexadecimal form
        // shows the value without rounding, so it can be rebuilt from the output.
        ASSERT_EQ(actual, expected) << std::hexfloat << value;
    }
}

TEST(RoundSampleBits, EqualToThePlainRoundingAtTheEdges) {
    // 2^63, the first value too large. Near it, limit - 1.5 is a tie that goes down to the even
    // 2^63 - 2, and limit - 0.5 is a tie that would go up to 2^63 and is refused.
    const long double limit = 9223372036854775808.0L;
    const long double inf = std::numeric_limits<long double>::infinity();
    std::vector<long double> edges{0.0L,
                                   -0.0L,
                                   std::numeric_limits<long double>::denorm_min(),
                                   std::numeric_limits<long double>::min(),
                                   std::numeric_limits<long double>::max(),
                                   inf,
                                   std::numeric_limits<long double>::quiet_NaN(),
                                   std::numeric_limits<long double>::signaling_NaN(),
                                   limit,
                                   limit / 2,
                                   limit - 0.5L,
                                   limit - 1,
                                   limit - 1.5L,
                                   limit / 2 - 0.5L,
                                   limit / 2 + 0.5L,
                                   0.5L,
                                   1.5L,
                                   2.5L,
                                   0.25L,
                                   0.75L,
                                   1.0L};
    // Unnormals (no integer bit), a pseudo-denormal and a pseudo-infinity: formats that no
    // arithmetic makes, which the plain form refuses or reads as tiny.
    edges.push_back(fromBits(1, kBias));
    edges.push_back(fromBits(kIntegerBit >> 1, kBias + 40));
    edges.push_back(fromBits(kIntegerBit | 5, 0));
    edges.push_back(fromBits(0, 0x7FFF));
    // The count is taken before the loops because they append to the list they read. 25 values
    // become 50 with their negatives, and 150 with the next representable value on either side.
    const std::size_t plain = edges.size();
    for (std::size_t i = 0; i < plain; ++i) {
        edges.push_back(-edges[i]);
    }
    for (std::size_t i = 0; i < 2 * plain; ++i) {
        edges.push_back(std::nextafter(edges[i], inf));
        edges.push_back(std::nextafter(edges[i], -inf));
    }
    for (const long double value : edges) {
        EXPECT_EQ(roundSample(value), plainRounding(value)) << std::hexfloat << value;
    }
}

TEST(RoundSampleBits, EqualToThePlainRoundingForAnyBits) {
    std::mt19937_64 rng(1201);
    // Of the 32768 exponents just 64, from 2^-1 to 2^62, lie where the fraction decides the
    // result, so this run mostly exercises tiny, huge and malformed values.
    expectSameRounding(200000, [&] { return fromBits(rng(), static_cast<std::uint16_t>(rng())); });
}

// Every exponent from far below one half to beyond the 64-bit range, both signs, with random
// significands and ones whose low bits make halves and their neighbours.
TEST(RoundSampleBits, EqualToThePlainRoundingAroundTheSixtyFourBitRange) {
    std::mt19937_64 rng(1202);
    std::uniform_int_distribution<int> exponent(-70, 66);
    std::uniform_int_distribution<int> lowBits(0, 3);
    expectSameRounding(3000000, [&] {
        const int e = exponent(rng);
        std::uint64_t significand = rng() | kIntegerBit;
        // From 2^0 to 2^62 there is at least one fraction bit below the integer part; at 2^63 and
        // above there is none, and no tie can be made.
        if (rng() % 2 == 0 && e >= 0 && e < 63) {
            // A tie: the bits below the half bit cleared, then perhaps a step off it.
            const int fractionBits = 63 - e;
            // For e = 1 there are 62 fraction bits and the half bit is bit 61; clearing all below
            // it and setting it gives exactly 2.5 or 3.5.
            significand &= ~((std::uint64_t{1} << (fractionBits - 1)) - 1);
            significand |= std::uint64_t{1} << (fractionBits - 1);
            // Moves by -1 to +2 units in the last place. For 0 the subtraction wraps in unsigned
            // arithmetic, and adding the result takes one away.
            significand += static_cast<std::uint64_t>(lowBits(rng)) - 1;
        }
        const auto sign = static_cast<std::uint16_t>(rng() % 2 ? 0x8000 : 0);
        // The integer bit is set again because a step up from a significand of all ones wraps
        // round to 0 or 1.
        return fromBits(significand | kIntegerBit, sign | static_cast<std::uint16_t>(kBias + e));
    });
}

TEST(RoundSampleBits, EqualToThePlainRoundingForHalvesOfRandomIntegers) {
    std::mt19937_64 rng(1203);
    std::uniform_int_distribution<int> width(1, 62);
    expectSameRounding(1000000, [&] {
        // Shifting by 2 to 63 leaves at most 62 bits. With the half added the number still fits
        // the 64-bit significand, so every value made here is an exact tie.
        const auto whole = static_cast<std::int64_t>(rng() >> (64 - width(rng)));
        const long double half = (rng() % 2 ? -0.5L : 0.5L);
        return static_cast<long double>(rng() % 2 ? whole : -whole) + half;
    });
}

struct RoundingCase {
    long double sample;
    std::int64_t pixel;
    friend void PrintTo(const RoundingCase& c, std::ostream* os) {
        *os << static_cast<double>(c.sample) << " -> " << c.pixel;
    }
};

class RoundSampleTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundSampleTest, RoundsHalvesToEven) {
    EXPECT_EQ(RoundSample(GetParam().sample), GetParam().pixel);
}

// The last case is the largest tie that still fits: it goes down to the even ...806. The one
// before it is the lowest value accepted.
INSTANTIATE_TEST_SUITE_P(
    Samples, RoundSampleTest,
    ::testing::Values(RoundingCase{324.5L, 324}, RoundingCase{325.5L, 326}, RoundingCase{-0.5L, 0},
                      RoundingCase{-1.5L, -2}, RoundingCase{2.4999L, 2},
                      RoundingCase{1e18L, 1000000000000000000},
                      RoundingCase{-9223372036854775808.0L, INT64_MIN},
                      RoundingCase{9223372036854775806.5L, 9223372036854775806}));

TEST(RoundSample, OutsideTheSixtyFourBitRangeIsAnInvalidOperation) {
    // The second value is the tie just below 2^63, refused although it is smaller than the limit.
    // The third is the nearest long double below -2^63.
    for (const long double v :
         {9223372036854775808.0L, 9223372036854775807.5L, -9223372036854775809.0L, 1e30L, -1e4000L,
          std::numeric_limits<long double>::quiet_NaN()}) {
        try {
            RoundSample(v);
            ADD_FAILURE() << "no error for " << static_cast<double>(v);
        } catch (const TelvorError& error) {
            // Spelled out instead of using the constant, so that a change to the wording shows up
            // here.
            EXPECT_STREQ(error.what(), "Invalid floating point operation");
        }
    }
}

}  // namespace
}  // namespace telvor
