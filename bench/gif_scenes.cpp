// telvor-gif-scenes FOLDER: for every benchmark scene, the animation that telvor-render --animate
// writes with the default 60 frames and delay (the construction played along t, the scene's other
// views as they are) as FOLDER/SCENE.gif, and its frames as they are drawn, each whole in a GIF of
// its own, as FOLDER/SCENE/NN.gif. bench/gif_sizes.sh weighs the animation against what gifsicle
// makes of the frames.

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

#include "figures/animation.h"
#include "figures/gif_writer.h"
#include "figures/raster_figure.h"
#include "files/safe_writing.h"
#include "render/teaching/panel_drawing.h"
#include "scenes.h"
#include "state/errors.h"
#include "state/fpu.h"

namespace {

using namespace telvor;

// The frames drawn as MakeAnimation draws them, each written whole.
void writeFrames(const EditorState& s, const QDir& folder) {
    const QSize size = FigureSize(HasPanel(s.Views));
    DrawAnimationFrames(s, kDefaultAnimationFrames, SourceText, [&](int k, const QImage& image) {
        GifWriter frame(size);
        frame.addFrame(image, kFrameDelay);
        WriteFileSafely(folder.filePath(QString("%1.gif").arg(k, 2, 10, QChar('0'))),
                        frame.finish());
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: telvor-gif-scenes FOLDER\n", stderr);
        return 2;
    }
    // The markers' numbers need Qt's fonts, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    InitFpu();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    try {
        for (const bench::Scene& scene : bench::RedrawScenes()) {
            const std::unique_ptr<EditorState> s = scene.makeState();
            const QString name = QString::fromStdString(scene.name).replace('/', '_');
            WriteFileSafely(folder.filePath(name + ".gif"),
                            MakeAnimation(*s, kDefaultAnimationFrames).gif);
            if (!folder.mkdir(name)) {
                std::fprintf(stderr, "telvor-gif-scenes: cannot make %s\n", qPrintable(name));
                return 1;
            }
            writeFrames(*s, QDir(folder.filePath(name)));
            std::printf("%s\n", qPrintable(name));
        }
    } catch (const TelvorError& error) {
        std::fprintf(stderr, "telvor-gif-scenes: %s\n", error.what());
        return 1;
    }
    return 0;
}
