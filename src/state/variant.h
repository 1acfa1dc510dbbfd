#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "state/errors.h"

namespace telvor {

// A tagged value that holds the text of a parameter field while it is read as a number.
class Variant {
  public:
    void assignText(std::string text) { text_ = std::move(text); }
    void clear() { text_.reset(); }
    bool isEmpty() const { return !text_.has_value(); }

    // Both throw TelvorError("Invalid variant type conversion") when the text is no number,
    // naming the field the text came from when it is given.
    double asReal(const std::string& decimalSeparator,
                  std::optional<ParameterField> field = std::nullopt) const;
    std::int32_t asInteger(const std::string& decimalSeparator,
                           std::optional<ParameterField> field = std::nullopt) const;

  private:
    std::optional<std::string> text_;
};

}  // namespace telvor
