#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "state/point.h"

namespace telvor::fuzz {

// Reads the fuzzer's bytes as the parts of editor actions. Past the end every read gives zero,
// so any input is a complete sequence.
class ActionReader {
  public:
    ActionReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool done() const { return position_ >= size_; }
    std::uint8_t byte();
    // A small signed step, -128..127.
    int step();
    // A position mostly on or near the drawing area, now and then anywhere in 16 bits, as a
    // captured mouse reports it far outside the window.
    TPoint point();
    // A field text of any bytes: mostly short, now and then very long.
    std::string text();

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

}  // namespace telvor::fuzz
