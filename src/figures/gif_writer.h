#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <memory>

struct GifFileType;

namespace telvor {

// An animated GIF made in memory, frame by frame, shown in turn forever. The first frame is
// stored whole; each later one only as the rectangle where it differs from the frame before,
// drawn over it (a frame that changes nothing stores one pixel). Within that rectangle the
// unchanged pixels are left transparent when that makes the frame smaller. Every stored
// rectangle carries a local colour table of exactly the colours it holds, so that each frame
// decodes to exactly the picture given.
class GifWriter {
  public:
    // Starts the file: the screen of `size` and the loop without end.
    explicit GifWriter(QSize size);

    // Adds a frame of the screen's size, shown for `delay` hundredths of a second. A frame whose
    // changed pixels have more than 256 colours (more than 255 besides the unchanged ones)
    // throws TelvorError: it would need quantising, and lose its colours.
    void addFrame(const QImage& frame, int delay);
    // Ends the file and gives its contents.
    QByteArray finish();

  private:
    struct Closer {
        void operator()(GifFileType* gif) const;
    };

    static int collect(GifFileType* gif, const unsigned char* bytes, int length);

    QSize size_;
    QByteArray contents_;
    std::unique_ptr<GifFileType, Closer> gif_;
    QImage shown_;  // what a reader shows after the frames added so far
    int frames_ = 0;
};

}  // namespace telvor
