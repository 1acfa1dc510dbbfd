/*
 * Passes each drawing operation on to a target canvas and, while recording is on, first appends a
 * copy of it to a list that can be replayed later. Drawing methods follow one pattern: build a
 * call, hand it to keep(), which drops it when recording is off, then forward the same arguments
 * to the target. Replaying the list on a vector canvas over an enlarged image gives a finer
 * rendering of the same scene. The version number rises whenever the list is changed or cleared.
 */
#include "figures/scene_recording.h"

#include <QPainter>
#include <cmath>

#include "figures/vector_canvas.h"
#include "raster/glyph_cache.h"

namespace telvor {

void SceneRecording::setRecording(bool recording) {
    // Setting the same value again leaves the scene alone. A real switch empties it in both
    // directions, so a scene recorded from here holds only the operations that follow.
    if (recording != recording_) {
        recording_ = recording;
        calls_.clear();
        ++version_;
    }
}

void SceneRecording::keep(Call call) {
    if (recording_) {
        calls_.push_back(std::move(call));
        ++version_;
    }
}

void SceneRecording::beginRedraw() {
    // The old operations must go before the target starts over; otherwise a replay would draw the
    // previous scene beneath the new one.
    calls_.clear();
    ++version_;
    target_.beginRedraw();
}

void SceneRecording::setBrushColor(Color color) {
    keep({Op::Brush, color});
    target_.setBrushColor(color);
}

void SceneRecording::setPenColor(Color color) {
    keep({Op::Pen, color});
    target_.setPenColor(color);
}

void SceneRecording::rectangle(int x1, int y1, int x2, int y2) {
    keep({Op::Rectangle, {}, x1, y1, x2, y2});
    target_.rectangle(x1, y1, x2, y2);
}

void SceneRecording::moveTo(std::int64_t x, std::int64_t y) {
    keep({Op::MoveTo, {}, x, y});
    target_.moveTo(x, y);
}

void SceneRecording::lineTo(std::int64_t x, std::int64_t y) {
    keep({Op::LineTo, {}, x, y});
    target_.lineTo(x, y);
}

void SceneRecording::ellipse(int x1, int y1, int x2, int y2) {
    keep({Op::Ellipse, {}, x1, y1, x2, y2});
    target_.ellipse(x1, y1, x2, y2);
}

void SceneRecording::textOut(int x, int y, const std::string& text) {
    // The four zeros stand in for c, d, x and y, so that the text reaches the last field of the
    // call.
    keep({Op::Text, {}, x, y, 0, 0, 0, 0, text});
    target_.textOut(x, y, text);
}

// The layout that the bitmap's texts made is the layout of the scene.
int SceneRecording::textWidth(const std::string& text) {
    return target_.textWidth(text);
}

void SceneRecording::curveMoveTo(std::int64_t x, std::int64_t y, const Extended& sampleX,
                                 const Extended& sampleY) {
    keep({Op::CurveMoveTo, {}, x, y, 0, 0, sampleX, sampleY});
    target_.curveMoveTo(x, y, sampleX, sampleY);
}

void SceneRecording::curveLineTo(std::int64_t x, std::int64_t y, const Extended& sampleX,
                                 const Extended& sampleY) {
    keep({Op::CurveLineTo, {}, x, y, 0, 0, sampleX, sampleY});
    target_.curveLineTo(x, y, sampleX, sampleY);
}

void SceneRecording::dot(int x1, int y1, int x2, int y2, const Extended& x, const Extended& y) {
    keep({Op::Dot, {}, x1, y1, x2, y2, x, y});
    target_.dot(x1, y1, x2, y2, x, y);
}

bool SceneRecording::curvePolyline(const PixelPoint* first, std::ptrdiff_t stride, int count) {
    // While recording, this answers false before the target is asked, so the target cannot draw a
    // run of vertices that the list would lack.
    return !recording_ && target_.curvePolyline(first, stride, count);
}

void SceneRecording::replay(Canvas& canvas) const {
    // Coordinates that arrived as int were only widened to 64 bits for storage, so converting them
    // back loses nothing.
    const auto narrow = [](std::int64_t value) { return static_cast<int>(value); };
    // Order matters: a colour holds for the operations after it, and a line starts where the
    // previous move or line ended.
    for (const Call& call : calls_) {
        switch (call.op) {
            case Op::Brush:
                canvas.setBrushColor(call.colour);
                break;
            case Op::Pen:
                canvas.setPenColor(call.colour);
                break;
            case Op::Rectangle:
                canvas.rectangle(narrow(call.a), narrow(call.b), narrow(call.c), narrow(call.d));
                break;
            case Op::MoveTo:
                canvas.moveTo(call.a, call.b);
                break;
            case Op::LineTo:
                canvas.lineTo(call.a, call.b);
                break;
            case Op::Ellipse:
                canvas.ellipse(narrow(call.a), narrow(call.b), narrow(call.c), narrow(call.d));
                break;
            case Op::Text:
                canvas.textOut(narrow(call.a), narrow(call.b), call.text);
                break;
            case Op::CurveMoveTo:
                canvas.curveMoveTo(call.a, call.b, call.x, call.y);
                break;
            case Op::CurveLineTo:
                canvas.curveLineTo(call.a, call.b, call.x, call.y);
                break;
            case Op::Dot:
                canvas.dot(narrow(call.a), narrow(call.b), narrow(call.c), narrow(call.d), call.x,
                           call.y);
                break;
        }
    }
}

QFont FineMarkerFont() {
    QFont font = MarkerFont();
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QImage DrawSceneFinely(const SceneRecording& scene, QSize area, qreal ratio) {
    // Rounded up so that a fractional size still covers the whole area: 649 x 441 at ratio 1.5 is
    // 973.5 x 661.5, which becomes 974 x 662 pixels.
    QImage image(static_cast<int>(std::ceil(area.width() * ratio)),
                 static_cast<int>(std::ceil(area.height() * ratio)), QImage::Format_RGB32);
    // Set before the painter is opened, so that the scene's logical coordinates are scaled to
    // device pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    VectorCanvas canvas(painter, QSizeF(area), FineMarkerFont());
    scene.replay(canvas);
    // The vector canvas holds a line back until the next operation, so without this call a line
    // that ends the scene would be missing.
    canvas.finish();
    return image;
}

}  // namespace telvor
