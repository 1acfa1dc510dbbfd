/*
 * Decodes the input front to back: steps, points and texts all draw on byte(), which alone
 * advances the position, so the order of calls decides what each byte means.
 */
#include "action_reader.h"

#include "state/editor_state.h"

namespace telvor::fuzz {

std::uint8_t ActionReader::byte() {
    return done() ? 0 : data_[position_++];
}

int ActionReader::step() {
    return static_cast<std::int8_t>(byte());
}

TPoint ActionReader::point() {
    const auto coordinate = [this](int span) {
        // Read in its own statement, because the operands of | have no fixed order of evaluation.
        const int high = byte();
        const int value = high << 8 | byte();
        if (value >= 0xF000) {
            return static_cast<int>(static_cast<std::int16_t>(value));
        }
        // Runs from -100 to span + 99.
        return value % (span + 200) - 100;
    };
    const int x = coordinate(kDrawingWidth);
    const int y = coordinate(kDrawingHeight);
    return {x, y};
}

std::string ActionReader::text() {
    const std::uint8_t length = byte();
    if (length == 0xFF) {
        return std::string(10000, static_cast<char>(byte()));
    }
    std::string result;
    for (int i = 0; i < length && !done(); ++i) {
        result.push_back(static_cast<char>(byte()));
    }
    return result;
}

}  // namespace telvor::fuzz
