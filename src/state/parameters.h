#pragma once

#include <optional>

#include "state/editor_state.h"
#include "state/errors.h"

namespace telvor {

// The degrees the B-spline serves, for any number of points.
inline constexpr int kMaxDegree = 40;

// A parameter field read as a number: its value, or the error that its text gives, which names
// the field.
template <typename T>
class FieldReading {
  public:
    static FieldReading of(T value) { return FieldReading(value, std::nullopt); }
    static FieldReading failing(ErrorCode error, ParameterField field) {
        return FieldReading(T{}, Failure{error, field});
    }

    bool ok() const { return !failure_.has_value(); }
    // The value; a text that gives none throws its error.
    T value() const {
        if (failure_) {
            throw TelvorError(failure_->error, failure_->field);
        }
        return value_;
    }

  private:
    struct Failure {
        ErrorCode error;
        ParameterField field;
    };
    FieldReading(T value, std::optional<Failure> failure) : value_(value), failure_(failure) {}

    T value_;
    std::optional<Failure> failure_;
};

// The three parameter fields, each read once, in the state's decimal separator. A construction
// takes the values it needs in its own order, so that its first failing field is the one
// reported.
struct Parameters {
    // E1, "Alfa,Beta1:": the cardinal spline's tension, and beta1 of the Beta-spline and of the
    // piecewise Bezier curve.
    FieldReading<double> alfaBeta1;
    // E2, "Beta2:": beta2 of the same two curves.
    FieldReading<double> beta2;
    // E3, "Stupen:": the B-spline's degree, a number rounded to the nearest whole one (ties to
    // even) from 0 to kMaxDegree.
    FieldReading<int> degree;
};

// A text that is no number fails with ErrorCode::InvalidConversion; a degree outside its range
// with ErrorCode::DegreeOutOfRange.
Parameters ReadParameters(const EditorState& s);

// The text of a field as the state holds it.
const std::string& FieldText(const EditorState& s, ParameterField field);

}  // namespace telvor
