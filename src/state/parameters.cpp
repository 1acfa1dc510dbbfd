#include "state/parameters.h"

#include "state/number_text.h"

namespace telvor {
namespace {

FieldReading<double> readReal(const std::string& text, const std::string& separator) {
    if (const std::optional<double> value = ParseReal(text, separator)) {
        return FieldReading<double>::of(*value);
    }
    return FieldReading<double>::failing(ErrorCode::InvalidConversion);
}

FieldReading<int> readDegree(const std::string& text, const std::string& separator) {
    const std::optional<std::int32_t> value = ParseInteger(text, separator);
    if (!value) {
        return FieldReading<int>::failing(ErrorCode::InvalidConversion);
    }
    if (*value < 0 || *value > kMaxDegree) {
        return FieldReading<int>::failing(ErrorCode::DegreeOutOfRange);
    }
    return FieldReading<int>::of(*value);
}

}  // namespace

Parameters ReadParameters(const EditorState& s) {
    return {readReal(s.E1, s.DecimalSeparator), readReal(s.E2, s.DecimalSeparator),
            readDegree(s.E3, s.DecimalSeparator)};
}

}  // namespace telvor
