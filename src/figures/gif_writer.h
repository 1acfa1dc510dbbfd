#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <memory>

struct GifFileType;

namespace telvor {

// An animated GIF made in memory, frame by frame: every frame whole, in its own exact colours
// (a local colour table of the colours it holds, at most 256), shown in turn forever.
class GifWriter {
  public:
    // Starts the file: the screen of `size` and the loop without end.
    explicit GifWriter(QSize size);

    // Adds a frame of the screen's size, shown for `delay` hundredths of a second. A frame of
    // more than 256 colours throws TelvorError: it would need quantising, and lose its colours.
    void addFrame(const QImage& frame, int delay);
    // Ends the file and gives its contents.
    QByteArray finish();

  private:
    struct Closer {
        void operator()(GifFileType* gif) const;
    };

    static int collect(GifFileType* gif, const unsigned char* bytes, int length);
    void check(int result) const;

    QSize size_;
    QByteArray contents_;
    std::unique_ptr<GifFileType, Closer> gif_;
    int frames_ = 0;
};

}  // namespace telvor
