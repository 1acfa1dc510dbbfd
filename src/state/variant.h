#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace telvor {

// A tagged value that holds the text of a parameter field while it is read as a number.
class Variant {
  public:
    void assignText(std::string text) { text_ = std::move(text); }
    void clear() { text_.reset(); }
    bool isEmpty() const { return !text_.has_value(); }

    // Both throw TelvorError("Invalid variant type conversion") when the text is no number.
    double asReal(const std::string& decimalSeparator) const;
    std::int32_t asInteger(const std::string& decimalSeparator) const;

  private:
    std::optional<std::string> text_;
};

}  // namespace telvor
