// TikZ figures in LaTeX, compiled as a user compiles them, with Debian's pdflatex and lualatex:
// on a page of their own they look like the PDF figure of the same scene, and put into an
// article they fit its text width, or take the unit the document gives.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tikz_reading.h"

namespace {

const QStringList kEngines{"pdflatex", "lualatex"};
// Two pixels a unit: lines one unit wide have a core of pixels in their own colour.
constexpr int kDotsPerInch = 144;
// How much of the coloured ink must find its colour at the same pixel of the other picture; see
// matchedInk.
constexpr double kLeastMatched = 0.97;

struct ToolRun {
    bool ok;
    QString output;
};

ToolRun run(const QString& program, const QStringList& args, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    const bool finished = process.waitForFinished(180000);
    const QString output = QString::fromLocal8Bit(process.readAll());
    return {finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            output};
}

bool haveTools() {
    for (const char* tool : {"pdflatex", "lualatex", "pdftoppm", "pdfinfo"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            return false;
        }
    }
    return true;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

struct Scene {
    const char* name;
    QStringList args;
    int width;  // in units
};

const Scene kScenes[] = {
    {"plain",
     {"--curve", "c2-spline", "--polygon", "40,400", "120,30", "330,420", "600,60", "300,250"},
     649},
    {"views",
     {"--curve", "b-spline", "--polygon", "--compare", "bezier,lagrange", "--basis",
      "--construction", "1.5", "60,380", "150,90", "280,330", "380,60", "500,300", "600,120"},
     889},
};

// The scene's TikZ and PDF figures, written by telvor-render into the folder.
void drawScene(const Scene& scene, const QString& folder) {
    for (const char* format : {"tex", "pdf"}) {
        const ToolRun drawn = run(
            TELVOR_RENDER_PATH,
            QStringList{"--out", QString("%1.%2").arg(scene.name, format)} + scene.args, folder);
        ASSERT_TRUE(drawn.ok) << drawn.output.toStdString();
    }
}

QImage pageImage(const QString& pdf, const QString& folder) {
    const ToolRun pages = run("pdfinfo", {pdf}, folder);
    EXPECT_TRUE(pages.output.contains(QRegularExpression("Pages:\\s+1\\n")))
        << pages.output.toStdString();
    const QString png = pdf + "-page";
    const ToolRun drawn = run(
        "pdftoppm", {"-r", QString::number(kDotsPerInch), "-png", "-singlefile", pdf, png}, folder);
    EXPECT_TRUE(drawn.ok) << drawn.output.toStdString();
    return QImage(QDir(folder).filePath(png + ".png")).convertToFormat(QImage::Format_RGB32);
}

int difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// White, black and the greys between them (channels within 8 of each other).
bool isNeutral(QRgb colour) {
    const int highest = std::max({qRed(colour), qGreen(colour), qBlue(colour)});
    const int lowest = std::min({qRed(colour), qGreen(colour), qBlue(colour)});
    return highest - lowest <= 8;
}

// The share of the coloured pixels of `a` whose pixel in `b` has about the same colour. A pixel
// is coloured when the nearest of the figure's colours is neither white, nor black, nor a grey,
// and it lies within 40 of it in every channel (the edges that antialiasing blends with white
// are left out); its match lies within 80. Greys are left out with black because the
// antialiased edges of black letters pass for them. Texts are left out too: their fonts differ (the
// document's font, the program's DejaVu Sans), and the boxes behind them differ in width, which
// hides a little more or less of a line in one picture. With the lines where they belong, 98.9 % to
// 100 % of the ink matches (the least with the panel's many words); a figure half a unit (one
// pixel) off matches some 60 %, one unit off under 40 %, so 97 % leaves room for another
// version of the fonts and fails on any misplaced, mirrored, rescaled or missing line or dot.
double matchedInk(const QImage& a, const QImage& b, const std::vector<QRgb>& palette) {
    long coloured = 0;
    long matched = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb nearest = *std::min_element(
                palette.begin(), palette.end(),
                [&](QRgb l, QRgb r) { return difference(p, l) < difference(p, r); });
            if (isNeutral(nearest) || difference(p, nearest) > 40) {
                continue;
            }
            ++coloured;
            matched += difference(b.pixel(x, y), nearest) <= 80;
        }
    }
    return coloured == 0 ? 0 : static_cast<double>(matched) / coloured;
}

// Dark pixels: the texts.
long darkPixels(const QImage& image) {
    long dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 96;
        }
    }
    return dark;
}

std::vector<QRgb> paletteOf(const QByteArray& tikz) {
    std::vector<QRgb> palette{qRgb(255, 255, 255), qRgb(0, 0, 0)};
    for (const auto& [name, rgb] : telvor::testing::ReadTikz(tikz).colours) {
        const QStringList parts = rgb.split(',');
        palette.push_back(qRgb(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()));
    }
    return palette;
}

// On a page of its own size, with one unit a PostScript point as in the PDF figure, the TikZ
// figure covers the PDF figure's coloured pixels and no others, and holds about as much text.
TEST(TikzInLatex, OnItsOwnPageLooksLikeThePdfFigure) {
    if (!haveTools()) {
        GTEST_SKIP() << "pdflatex, lualatex or poppler-utils missing";
    }
    QTemporaryDir dir;
    const QString folder = dir.path();
    for (const Scene& scene : kScenes) {
        drawScene(scene, folder);
        const QImage pdf = pageImage(QString(scene.name) + ".pdf", folder);
        const std::vector<QRgb> palette =
            paletteOf(contentsOf(QDir(folder).filePath(QString(scene.name) + ".tex")));
        for (const QString& engine : kEngines) {
            const QString name = QString("%1-%2").arg(scene.name, engine);
            write(QDir(folder).filePath(name + ".tex"),
                  QString("\\documentclass{article}\\usepackage{tikz}\n"
                          "\\usepackage[papersize={%1bp,441bp},margin=0pt]{geometry}"
                          "\\pagestyle{empty}\n"
                          "\\begin{document}\\enlargethispage{1in}\\noindent\\input{%2.tex}"
                          "\\end{document}\n")
                      .arg(scene.width)
                      .arg(scene.name));
            const ToolRun compiled =
                run(engine, {"-interaction=nonstopmode", "-halt-on-error", name + ".tex"}, folder);
            ASSERT_TRUE(compiled.ok) << compiled.output.toStdString();
            const QImage tikz = pageImage(name + ".pdf", folder);
            ASSERT_EQ(tikz.size(), pdf.size()) << name.toStdString();
            ASSERT_EQ(tikz.width(), scene.width * kDotsPerInch / 72);
            const double covered = matchedInk(pdf, tikz, palette);
            const double only = matchedInk(tikz, pdf, palette);
            EXPECT_GE(covered, kLeastMatched) << name.toStdString();
            EXPECT_GE(only, kLeastMatched) << name.toStdString();
            const double text = static_cast<double>(darkPixels(tikz)) / darkPixels(pdf);
            EXPECT_TRUE(text > 0.5 && text < 2) << name.toStdString() << ": " << text;
            std::printf(
                "%s: %.4f of the PDF figure's ink covered, %.4f of its own matched, "
                "text %.2f\n",
                qPrintable(name), covered, only, text);
        }
    }
}

double reported(const QString& log, const QString& label) {
    const QRegularExpression width(label + " ([0-9.]+)pt");
    const auto match = width.match(log);
    EXPECT_TRUE(match.hasMatch()) << label.toStdString();
    return match.captured(1).toDouble();
}

// \input into an article, twice and beside each other, the figures are as wide as the text; a
// document that gives \telvorunit gets figures of that many units.
TEST(TikzInLatex, InAnArticleFitsTheTextWidthOrTheGivenUnit) {
    if (!haveTools()) {
        GTEST_SKIP() << "pdflatex, lualatex or poppler-utils missing";
    }
    QTemporaryDir dir;
    for (const Scene& scene : kScenes) {
        drawScene(scene, dir.path());
    }
    write(dir.filePath("article.tex"),
          "\\documentclass{article}\n\\usepackage{tikz}\n\\begin{document}\n"
          "A paragraph of text before the figures.\n\n"
          "\\noindent\\input{plain.tex}\n\n\\noindent\\input{views.tex}\n\n"
          "\\begin{figure}\\centering\\input{plain.tex}\\caption{A figure.}\\end{figure}\n"
          "\\typeout{TELVOR line \\the\\linewidth}\n"
          "\\sbox0{\\input{plain.tex}}\\typeout{TELVOR plain \\the\\wd0}\n"
          "\\sbox0{\\input{views.tex}}\\typeout{TELVOR views \\the\\wd0}\n"
          "\\newcommand\\telvorunit{0.25pt}\n"
          "\\sbox0{\\input{views.tex}}\\typeout{TELVOR unit \\the\\wd0}\n"
          "\\end{document}\n");
    for (const QString& engine : kEngines) {
        const ToolRun compiled =
            run(engine, {"-interaction=nonstopmode", "-halt-on-error", "article.tex"}, dir.path());
        ASSERT_TRUE(compiled.ok) << compiled.output.toStdString();
        const QString log = QString::fromUtf8(contentsOf(dir.filePath("article.log")));
        EXPECT_FALSE(log.contains("Overfull")) << engine.toStdString();
        const double line = reported(log, "TELVOR line");
        EXPECT_NEAR(reported(log, "TELVOR plain"), line, 0.01) << engine.toStdString();
        EXPECT_NEAR(reported(log, "TELVOR views"), line, 0.01) << engine.toStdString();
        EXPECT_NEAR(reported(log, "TELVOR unit"), 889 * 0.25, 0.01) << engine.toStdString();
    }
}

}  // namespace
