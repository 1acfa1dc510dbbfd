#pragma once

#include <QFont>
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "render/canvas.h"

class QPainter;

namespace telvor {

// A canvas in front of another: every operation goes on to the target (the drawing area's
// bitmap) and, while recording, is kept as well, with the samples and points that the redraw hands
// over, so that the same scene can be drawn again finer than the bitmap's pixels (on a screen
// of more device pixels than logical ones). A redraw begins a new scene.
class SceneRecording final : public Canvas {
  public:
    explicit SceneRecording(Canvas& target) : target_(target) {}

    // Off, the operations only go on: the target draws as it would alone, and no scene is kept.
    void setRecording(bool recording);
    bool recording() const { return recording_; }
    // Whether a scene was recorded since recording was turned on.
    bool hasScene() const { return recording_ && !calls_.empty(); }
    // Counts every change of the scene, so that a drawing of it knows when it is out of date.
    std::uint64_t version() const { return version_; }

    // The scene's operations once more, on another canvas.
    void replay(Canvas& canvas) const;

    void beginRedraw() override;
    void setBrushColor(Color color) override;
    void setPenColor(Color color) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void moveTo(std::int64_t x, std::int64_t y) override;
    void lineTo(std::int64_t x, std::int64_t y) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) override;
    void curveMoveTo(std::int64_t x, std::int64_t y, const Extended& sampleX,
                     const Extended& sampleY) override;
    void curveLineTo(std::int64_t x, std::int64_t y, const Extended& sampleX,
                     const Extended& sampleY) override;
    void dot(int x1, int y1, int x2, int y2, const Extended& x, const Extended& y) override;
    // While recording, the curve comes vertex by vertex with its samples.
    bool curvePolyline(const PixelPoint* first, std::ptrdiff_t stride, int count) override;

  private:
    enum class Op {
        Brush,
        Pen,
        Rectangle,
        MoveTo,
        LineTo,
        Ellipse,
        Text,
        CurveMoveTo,
        CurveLineTo,
        Dot
    };
    struct Call {
        Op op;
        Color colour{};
        std::int64_t a = 0, b = 0, c = 0, d = 0;
        Extended x = 0, y = 0;
        std::string text{};
    };
    void keep(Call call);

    Canvas& target_;
    bool recording_ = false;
    std::uint64_t version_ = 0;
    std::vector<Call> calls_;
};

// The markers' font for drawing finer than pixels on a screen: its size, smoothed and unhinted, so
// that the letters keep the spacing of their size rather than that of hinted pixels.
QFont FineMarkerFont();

// The recorded scene drawn at the device pixel ratio given, as the vector figures draw it: the
// curve and the views through their exact values, the texts in the markers' font, smoothed.
// The image has that ratio, so that a painter draws it one pixel per device pixel.
QImage DrawSceneFinely(const SceneRecording& scene, QSize area, qreal ratio);

}  // namespace telvor
