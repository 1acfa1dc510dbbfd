#include "state/number_text.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

#include "state/editor_state.h"
#include "state/errors.h"

namespace telvor {
namespace {

struct RealCase {
    const char* text;
    const char* separator;
    bool isNumber;
    double value;
    friend void PrintTo(const RealCase& c, std::ostream* os) {
        *os << '"' << c.text << "\" with '" << c.separator << "'";
    }
};

class ParseRealTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(ParseRealTest, ReadsPlainDecimalsOnly) {
    const RealCase& c = GetParam();
    const std::optional<double> value = ParseReal(c.text, c.separator);
    ASSERT_EQ(value.has_value(), c.isNumber) << '"' << c.text << '"';
    if (c.isNumber) {
        EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(std::signbit(*value), std::signbit(c.value)) << '"' << c.text << '"';
    }
}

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
    EXPECT_EQ(ParseReal("0." + std::string(9998, '0'), "."), 0.0);
    EXPECT_EQ(ParseReal(std::string(10000, 'x'), "."), std::nullopt);
}

TEST(ParseReal, MultiByteDecimalSeparator) {
    EXPECT_EQ(ParseReal("1\xd9\xab"
                        "5",
                        "\xd9\xab"),
              1.5);
}

struct IntegerCase {
    const char* text;
    std::optional<std::int32_t> value;
    friend void PrintTo(const IntegerCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ParseIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTest, RoundsToNearestEven) {
    EXPECT_EQ(ParseInteger(GetParam().text, "."), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntegerTest,
    ::testing::Values(IntegerCase{"3", 3}, IntegerCase{"-2", -2}, IntegerCase{"2.5", 2},
                      IntegerCase{"3.5", 4}, IntegerCase{"-2.5", -2}, IntegerCase{"2.49", 2},
                      IntegerCase{"2147483647", 2147483647},
                      IntegerCase{"-2147483648", -2147483647 - 1},
                      IntegerCase{"2147483648", std::nullopt}, IntegerCase{"1e10", std::nullopt},
                      IntegerCase{"x", std::nullopt}, IntegerCase{"", std::nullopt}));

TEST(ReadField, KeepsTheTextInParamValueAndFailsWithTheConversionMessage) {
    EditorState s;
    EXPECT_EQ(ReadReal(s, "0.25"), 0.25);
    EXPECT_EQ(ReadInteger(s, "40"), 40);
    EXPECT_FALSE(s.ParamValue.isEmpty());
    try {
        ReadReal(s, "abc");
        FAIL() << "no error for a text that is no number";
    } catch (const TelvorError& error) {
        EXPECT_STREQ(error.what(), "Invalid variant type conversion");
    }
    s.DecimalSeparator = ",";
    EXPECT_EQ(ReadReal(s, "0,25"), 0.25);
    EXPECT_THROW(ReadReal(s, "0.25"), TelvorError);
}

// Read from the state, a field that is no number is named in the error; the message stays.
TEST(ReadField, NamesTheStatesFieldThatIsNoNumber) {
    const std::pair<ParameterField, std::string EditorState::*> fields[] = {
        {ParameterField::E1, &EditorState::E1},
        {ParameterField::E2, &EditorState::E2},
        {ParameterField::E3, &EditorState::E3},
    };
    for (const auto& [field, text] : fields) {
        EditorState s;
        s.E1 = "0.5";
        s.E2 = "2";
        s.E3 = "4";
        EXPECT_EQ(ReadReal(s, ParameterField::E1), 0.5);
        EXPECT_EQ(ReadReal(s, ParameterField::E2), 2.0);
        EXPECT_EQ(ReadInteger(s, ParameterField::E3), 4);
        s.*text = "abc";
        EXPECT_EQ(FieldText(s, field), "abc");
        try {
            if (field == ParameterField::E3) {
                ReadInteger(s, field);
            } else {
                ReadReal(s, field);
            }
            ADD_FAILURE() << "no error for a text that is no number";
        } catch (const TelvorError& error) {
            EXPECT_STREQ(error.what(), "Invalid variant type conversion");
            EXPECT_EQ(error.field(), field);
        }
    }
    EditorState s;
    try {
        ReadReal(s, "abc");
        FAIL() << "no error for a text that is no number";
    } catch (const TelvorError& error) {
        EXPECT_EQ(error.field(), std::nullopt);
    }
}

TEST(ErrorText, GetsOneFullStop) {
    EXPECT_EQ(WithFullStop("Invalid variant type conversion"), "Invalid variant type conversion.");
    EXPECT_EQ(WithFullStop("Done."), "Done.");
    EXPECT_EQ(WithFullStop(""), ".");
}

}  // namespace
}  // namespace telvor
