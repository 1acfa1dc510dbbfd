/*
 * Checks how typed text becomes numbers, from single texts up to the three fields of the editor
 * state. ParseReal and ParseInteger answer with an empty optional when a text is refused.
 * ReadParameters gives one reading per field, which holds back its failure until value() is called
 * and then throws a TelvorError. That error carries a code, the field and a message, and the later
 * tests check that these agree with each other and with the text in the state.
 */
#include "state/number_text.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "state/editor_state.h"
#include "state/errors.h"
#include "state/parameters.h"

namespace telvor {
namespace {

struct RealCase {
    const char* text;
    const char* separator;
    bool isNumber;
    // Compared only when isNumber is true; the zeros in the refused cases are fillers.
    double value;
    friend void PrintTo(const RealCase& c, std::ostream* os) {
        *os << '"' << c.text << "\" with '" << c.separator << "'";
    }
};

class ParseRealTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(ParseRealTest, ReadsPlainDecimalsOnly) {
    const RealCase& c = GetParam();
    const std::optional<double> value = ParseReal(c.text, c.separator);
    // Must be an ASSERT: reading *value from an empty optional below would be undefined.
    ASSERT_EQ(value.has_value(), c.isNumber) << '"' << c.text << '"';
    if (c.isNumber) {
        EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
        // -0.0 == 0.0 holds, so the equality above cannot tell them apart; the sign bit shows that
        // "-0" keeps its minus.
        EXPECT_EQ(std::signbit(*value), std::signbit(c.value)) << '"' << c.text << '"';
    }
}

// The separator replaces the point instead of joining it: with "," the text "0,5" is read and
// "0.5" is refused. Too small and too large differ as well: "1e-400" becomes 0.0, while "1e400"
// has no value. Spaces may surround a number, as in "  7 ", but not split it, as in "1 2". Digits
// may be missing on one side of the separator, not on both.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseRealTest,
    ::testing::Values(RealCase{"1", ".", true, 1.0}, RealCase{"0.5", ".", true, 0.5},
                      RealCase{"-0.3", ".", true, -0.3}, RealCase{"+2.75", ".", true, 2.75},
                      RealCase{"1e2", ".", true, 100.0}, RealCase{"2.5E-1", ".", true, 0.25},
                      RealCase{".5", ".", true, 0.5}, RealCase{"5.", ".", true, 5.0},
                      RealCase{"  7 ", ".", true, 7.0}, RealCase{"-0", ".", true, -0.0},
                      RealCase{"1e-400", ".", true, 0.0}, RealCase{"0,5", ",", true, 0.5},
                      RealCase{"0.5", ",", false, 0}, RealCase{"0,5", ".", false, 0},
                      RealCase{"", ".", false, 0}, RealCase{"   ", ".", false, 0},
                      RealCase{".", ".", false, 0}, RealCase{"-", ".", false, 0},
                      RealCase{"inf", ".", false, 0}, RealCase{"nan", ".", false, 0},
                      RealCase{"1e400", ".", false, 0}, RealCase{"1e", ".", false, 0},
                      RealCase{"0x10", ".", false, 0}, RealCase{"1 2", ".", false, 0},
                      RealCase{"abc", ".", false, 0}, RealCase{"1.2.3", ".", false, 0},
                      RealCase{"\xd9\xa1", ".", false, 0}, RealCase{"--1", ".", false, 0}));

TEST(ParseReal, LongTextsAreReadWithoutTrouble) {
    EXPECT_EQ(ParseReal(std::string(10000, '9'), "."), std::nullopt);  // beyond a double
    // Also 10000 characters long, but its value is zero, so length alone is no reason to refuse.
    EXPECT_EQ(ParseReal("0." + std::string(9998, '0'), "."), 0.0);
    EXPECT_EQ(ParseReal(std::string(10000, 'x'), "."), std::nullopt);
}

TEST(ParseReal, MultiByteDecimalSeparator) {
    // The separator is two bytes and has to match as a whole. The literal is split because "\xab5"
    // would be read as one hexadecimal escape that swallows the digit 5.
    EXPECT_EQ(ParseReal("1\xd9\xab"
                        "5",
                        "\xd9\xab"),
              1.5);
}

struct IntegerCase {
    const char* text;
    // Empty means the text is refused, either as no number or as one outside 32 bits.
    std::optional<std::int32_t> value;
    friend void PrintTo(const IntegerCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ParseIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTest, RoundsToNearestEven) {
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    EXPECT_EQ(ParseInteger(GetParam().text, "."), GetParam().value) << GetParam().text;
}

// Both ends of the 32-bit range are accepted and 2147483648, one above it, is not. The smallest
// value is written as a subtraction because 2147483648 does not fit an int, even with a minus in
// front.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntegerTest,
    ::testing::Values(IntegerCase{"3", 3}, IntegerCase{"-2", -2}, IntegerCase{"2.5", 2},
                      IntegerCase{"3.5", 4}, IntegerCase{"-2.5", -2}, IntegerCase{"2.49", 2},
                      IntegerCase{"2147483647", 2147483647},
                      IntegerCase{"-2147483648", -2147483647 - 1},
                      IntegerCase{"2147483648", std::nullopt}, IntegerCase{"1e10", std::nullopt},
                      IntegerCase{"x", std::nullopt}, IntegerCase{"", std::nullopt}));

// The value of a reading, or the message of its failure, which must be its code's.
template <typename T>
std::string outcome(const FieldReading<T>& reading) {
    try {
        // std::to_string writes a double with six decimals and an integer with none, hence
        // expected texts such as "0.250000" for the first two fields and "3" for the degree.
        return std::to_string(reading.value());
    } catch (const TelvorError& error) {
        // A reading that throws must also say so through ok(), since callers may ask either way.
        EXPECT_FALSE(reading.ok());
        EXPECT_STREQ(error.what(), MessageOf(error.code()));
        return error.what();
    }
}

struct FieldsCase {
    const char* e1;
    const char* e2;
    const char* e3;
    const char* separator;
    // The three expected outcomes are texts, so one comparison covers both a value and an error
    // message.
    std::string alfaBeta1;
    std::string beta2;
    std::string degree;
    friend void PrintTo(const FieldsCase& c, std::ostream* os) {
        *os << '"' << c.e1 << "\", \"" << c.e2 << "\", \"" << c.e3 << "\" with '" << c.separator
            << "'";
    }
};

class ReadParametersTest : public ::testing::TestWithParam<FieldsCase> {};

// Each field is read on its own: one that fails leaves the others their values. The degree is a
// whole number from 0 to 40 after rounding; any other number is out of range.
TEST_P(ReadParametersTest, GivesEachFieldItsValueOrItsOwnError) {
    const FieldsCase& c = GetParam();
    EditorState s;
    s.E1 = c.e1;
    s.E2 = c.e2;
    s.E3 = c.e3;
    s.DecimalSeparator = c.separator;
    const Parameters fields = ReadParameters(s);
    EXPECT_EQ(outcome(fields.alfaBeta1), c.alfaBeta1);
    EXPECT_EQ(outcome(fields.beta2), c.beta2);
    EXPECT_EQ(outcome(fields.degree), c.degree);
}

// The range test for the degree comes after rounding: "40.5" becomes 40 and passes, "-0.4" becomes
// 0 and passes, "-0.6" becomes -1 and is refused. "41" is out of range, but "1e10" does not fit 32
// bits and so fails earlier, as an invalid conversion.
INSTANTIATE_TEST_SUITE_P(
    Fields, ReadParametersTest,
    ::testing::Values(
        FieldsCase{"1", "0", "3", ".", "1.000000", "0.000000", "3"},
        FieldsCase{"0.25", "-2.5e1", "40", ".", "0.250000", "-25.000000", "40"},
        FieldsCase{"0,25", "1,5", "2,5", ",", "0.250000", "1.500000", "2"},
        FieldsCase{"0.25", "x", "3,5", ",", kInvalidConversion, kInvalidConversion, "4"},
        FieldsCase{"abc", "", "40.5", ".", kInvalidConversion, kInvalidConversion, "40"},
        FieldsCase{"1", "0", "41", ".", "1.000000", "0.000000", kDegreeOutOfRange},
        FieldsCase{"1", "0", "-0.6", ".", "1.000000", "0.000000", kDegreeOutOfRange},
        FieldsCase{"1", "0", "-0.4", ".", "1.000000", "0.000000", "0"},
        FieldsCase{"1", "0", "1e10", ".", "1.000000", "0.000000", kInvalidConversion},
        FieldsCase{"1e400", "0", "drei", ".", kInvalidConversion, "0.000000", kInvalidConversion}));

// A failing field names itself in its error, and its text is there to quote: a translated
// message says which field holds what. The message stays the program's own.
TEST(ReadParameters, NamesTheFieldThatFails) {
    const struct {
        // A pointer to member, so that one loop can spoil a different field in each case.
        std::string EditorState::*text;
        const char* bad;
        ParameterField field;
        ErrorCode code;
    } cases[] = {
        {&EditorState::E1, "abc", ParameterField::E1, ErrorCode::InvalidConversion},
        {&EditorState::E2, "1..5", ParameterField::E2, ErrorCode::InvalidConversion},
        {&EditorState::E3, "x", ParameterField::E3, ErrorCode::InvalidConversion},
        {&EditorState::E3, "41", ParameterField::E3, ErrorCode::DegreeOutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bad);
        EditorState s;
        s.E1 = "0.5";
        s.E2 = "2";
        s.E3 = "4";
        // Overwrites one of three valid texts, which is why exactly one reading may fail below.
        s.*c.text = c.bad;
        const Parameters fields = ReadParameters(s);
        const std::array<bool, 3> ok{fields.alfaBeta1.ok(), fields.beta2.ok(), fields.degree.ok()};
        EXPECT_EQ(std::count(ok.begin(), ok.end(), false), 1);
        EXPECT_EQ(FieldText(s, c.field), c.bad);
        try {
            // The good readings return and the bad one throws, whichever position it has; reaching
            // ADD_FAILURE means that none did.
            fields.alfaBeta1.value();
            fields.beta2.value();
            fields.degree.value();
            ADD_FAILURE() << "no error";
        } catch (const TelvorError& error) {
            EXPECT_EQ(error.code(), c.code);
            EXPECT_EQ(error.field(), c.field);
            EXPECT_STREQ(error.what(), MessageOf(c.code));
        }
    }
}

// A stop is added only where the text does not already end in one; an empty text becomes a lone
// stop.
TEST(ErrorText, GetsOneFullStop) {
    EXPECT_EQ(WithFullStop("Invalid variant type conversion"), "Invalid variant type conversion.");
    EXPECT_EQ(WithFullStop("Done."), "Done.");
    EXPECT_EQ(WithFullStop(""), ".");
}

}  // namespace
}  // namespace telvor
