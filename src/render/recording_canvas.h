/*
 * Appends one Call to a list for each drawing operation, in the order made, and paints nothing.
 * The overrides build their entries with the same static factories that an expected list can use,
 * so both sides compare field by field and print in the same form. The base class's defaults stay
 * in force: curve vertices arrive as moveTo and lineTo, dots as ellipse, and curvePolyline returns
 * false, so DrawCurve hands over its vertices one at a time. beginRedraw and textWidth leave no
 * entry.
 */
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "render/canvas.h"

namespace telvor {

// A canvas that only records the calls made on it, so that tests can compare them with the
// calls they expect.
class RecordingCanvas : public Canvas {
  public:
    enum class Op { Brush, Pen, Rectangle, MoveTo, LineTo, Ellipse, Text };

    // One shape for every operation: op tells which fields carry meaning, and the factories leave
    // the others at their defaults, so equality can compare them all.
    struct Call {
        Op op;
        Color color;
        // The coordinates in argument order: x1, y1, x2, y2 for a box, and x, y in a and b for a
        // point or a text.
        std::int64_t a = 0;
        std::int64_t b = 0;
        std::int64_t c = 0;
        std::int64_t d = 0;
        std::string text{};

        static Call brush(Color color) { return {Op::Brush, color}; }
        static Call pen(Color color) { return {Op::Pen, color}; }
        static Call rectangle(int x1, int y1, int x2, int y2) {
            return {Op::Rectangle, {}, x1, y1, x2, y2};
        }
        static Call moveTo(std::int64_t x, std::int64_t y) { return {Op::MoveTo, {}, x, y}; }
        static Call lineTo(std::int64_t x, std::int64_t y) { return {Op::LineTo, {}, x, y}; }
        static Call ellipse(int x1, int y1, int x2, int y2) {
            return {Op::Ellipse, {}, x1, y1, x2, y2};
        }
        static Call textOut(int x, int y, std::string text) {
            // The two zeros stand for c and d, which have to be given to reach text, the last
            // member.
            return {Op::Text, {}, x, y, 0, 0, std::move(text)};
        }

        friend bool operator==(const Call& l, const Call& r) {
            return l.op == r.op && l.color == r.color && l.a == r.a && l.b == r.b && l.c == r.c &&
                   l.d == r.d && l.text == r.text;
        }
        friend bool operator!=(const Call& l, const Call& r) { return !(l == r); }
        // As the call was written: brush(255, 0, 0), lineTo(300, 100), textOut(103, 203, "0").
        friend std::ostream& operator<<(std::ostream& os, const Call& call) {
            const auto colour = [&](const char* name) -> std::ostream& {
                // The int conversion makes a channel print as a number even where its type is a
                // character type.
                return os << name << '(' << int{call.color.r} << ", " << int{call.color.g} << ", "
                          << int{call.color.b} << ')';
            };
            const auto box = [&](const char* name) -> std::ostream& {
                return os << name << '(' << call.a << ", " << call.b << ", " << call.c << ", "
                          << call.d << ')';
            };
            const auto point = [&](const char* name) -> std::ostream& {
                return os << name << '(' << call.a << ", " << call.b << ')';
            };
            switch (call.op) {
                case Op::Brush:
                    return colour("brush");
                case Op::Pen:
                    return colour("pen");
                case Op::Rectangle:
                    return box("rectangle");
                case Op::MoveTo:
                    return point("moveTo");
                case Op::LineTo:
                    return point("lineTo");
                case Op::Ellipse:
                    return box("ellipse");
                case Op::Text:
                    return os << "textOut(" << call.a << ", " << call.b << ", \"" << call.text
                              << "\")";
            }
            // Reached only by an op outside the named values, for which nothing is printed.
            return os;
        }
    };

    void setBrushColor(Color color) override { calls.push_back(Call::brush(color)); }
    void setPenColor(Color color) override { calls.push_back(Call::pen(color)); }
    void rectangle(int x1, int y1, int x2, int y2) override {
        calls.push_back(Call::rectangle(x1, y1, x2, y2));
    }
    void moveTo(std::int64_t x, std::int64_t y) override { calls.push_back(Call::moveTo(x, y)); }
    void lineTo(std::int64_t x, std::int64_t y) override { calls.push_back(Call::lineTo(x, y)); }
    void ellipse(int x1, int y1, int x2, int y2) override {
        calls.push_back(Call::ellipse(x1, y1, x2, y2));
    }
    void textOut(int x, int y, const std::string& text) override {
        calls.push_back(Call::textOut(x, y, text));
    }
    // As if every byte took kTextAdvance pixels: no font is needed, and the layout that follows
    // from it is the same on every machine.
    int textWidth(const std::string& text) override {
        // Bytes, not characters: "abc" gives 18, and one character of two UTF-8 bytes gives 12.
        return kTextAdvance * static_cast<int>(text.size());
    }
    static constexpr int kTextAdvance = 6;

    // A second redraw adds to the entries of the first unless the caller clears the list.
    std::vector<Call> calls;
};

}  // namespace telvor
