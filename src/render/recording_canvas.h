#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/canvas.h"

namespace telvor {

// A canvas that only records the calls made on it, so that tests can read them.
class RecordingCanvas : public Canvas {
  public:
    enum class Op { Brush, Pen, Rectangle, MoveTo, LineTo, Ellipse, Text };

    struct Call {
        Op op;
        Color color;
        std::int64_t a = 0;
        std::int64_t b = 0;
        std::int64_t c = 0;
        std::int64_t d = 0;
        std::string text;
    };

    void setBrushColor(Color color) override { record(Op::Brush, color); }
    void setPenColor(Color color) override { record(Op::Pen, color); }
    void rectangle(int x1, int y1, int x2, int y2) override {
        record(Op::Rectangle, {}, x1, y1, x2, y2);
    }
    void moveTo(std::int64_t x, std::int64_t y) override { record(Op::MoveTo, {}, x, y); }
    void lineTo(std::int64_t x, std::int64_t y) override { record(Op::LineTo, {}, x, y); }
    void ellipse(int x1, int y1, int x2, int y2) override {
        record(Op::Ellipse, {}, x1, y1, x2, y2);
    }
    void textOut(int x, int y, const std::string& text) override {
        record(Op::Text, {}, x, y, 0, 0, text);
    }

    std::vector<Call> calls;

  private:
    void record(Op op, Color color, std::int64_t a = 0, std::int64_t b = 0, std::int64_t c = 0,
                std::int64_t d = 0, std::string text = {}) {
        calls.push_back(Call{op, color, a, b, c, d, std::move(text)});
    }
};

}  // namespace telvor
