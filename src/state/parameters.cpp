/*
 * Reads the three parameter texts of the state as numbers. A bad text does not throw here but is
 * kept in its FieldReading, so it stops only a caller that asks for that value.
 */
#include "state/parameters.h"

#include "state/number_text.h"

namespace telvor {
namespace {

FieldReading<double> readReal(const EditorState& s, ParameterField field) {
    if (const std::optional<double> value = ParseReal(FieldText(s, field), s.DecimalSeparator)) {
        return FieldReading<double>::of(*value);
    }
    return FieldReading<double>::failing(ErrorCode::InvalidConversion, field);
}

FieldReading<int> readDegree(const EditorState& s) {
    constexpr ParameterField field = ParameterField::E3;
    // Rounding comes before the range check: "40.5" goes to the even 40 and passes, while "40.6"
    // becomes 41 and is out of range. A number beyond 32 bits, such as "1e10", already fails here
    // as InvalidConversion.
    const std::optional<std::int32_t> value = ParseInteger(FieldText(s, field), s.DecimalSeparator);
    if (!value) {
        return FieldReading<int>::failing(ErrorCode::InvalidConversion, field);
    }
    if (*value < 0 || *value > kMaxDegree) {
        return FieldReading<int>::failing(ErrorCode::DegreeOutOfRange, field);
    }
    return FieldReading<int>::of(*value);
}

}  // namespace

Parameters ReadParameters(const EditorState& s) {
    return {readReal(s, ParameterField::E1), readReal(s, ParameterField::E2), readDegree(s)};
}

const std::string& FieldText(const EditorState& s, ParameterField field) {
    switch (field) {
        case ParameterField::E1:
            return s.E1;
        case ParameterField::E2:
            return s.E2;
        // E3 leaves the switch for the return below, so every path returns a reference to a string
        // inside the state.
        case ParameterField::E3:
            break;
    }
    return s.E3;
}

}  // namespace telvor
