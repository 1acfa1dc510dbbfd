// telvor-render with files: point sets read and written, and figures in every format.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <sstream>

#include "bad_point_sets.h"
#include "files/point_set.h"
#include "render_process.h"
#include "svg_reading.h"
#include "test_files.h"
#include "test_support.h"

namespace telvor {
namespace {

using testing::ContentsOf;
using testing::RunRenderer;
using testing::RunRendererInShell;

// Checks the files telvor-render reads and writes by comparing one run with another or with the
// project's own readers. Point sets are made with EncodePointSet or by --write-points and examined
// with ParsePointSet; figures are held against the same scene in another format or against the
// table of --samples. A point set that cannot be read ends with code 2 and no picture, while a
// drawing that fails ends with code 1 and leaves its partial figure. Each test keeps its files in
// a temporary folder.
const QStringList kThreePoints{"100,300", "300,100", "500,250"};

// An ASSERT returns only from this helper, so after a failed open the calling test is marked as
// failed but goes on. The file is closed when the function returns, so the contents are complete
// before the renderer is started.
void writeFile(const QString& name, const QByteArray& contents) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// The set and the options describe one scene twice and have to be changed together.
struct SceneCase {
    const char* name;
    PointSet set;
    QStringList options;  // the same scene as options
    friend void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }
};

class PointsFileScene : public ::testing::TestWithParam<SceneCase> {};

TEST_P(PointsFileScene, DrawsTheSameBitmapAsTheOptions) {
    QTemporaryDir dir;
    const QString points = dir.filePath("scene.tvr");
    writeFile(points, EncodePointSet(GetParam().set));
    const auto fromFile = RunRenderer({"--points", points, "--out", dir.filePath("file.bmp")});
    const auto fromOptions =
        RunRenderer(GetParam().options + QStringList{"--out", dir.filePath("options.bmp")});
    // Both runs are compared with each other and not with 0, because the scene with the text "abc"
    // does not give a number for its curve. Reading it from a file must end in the same way as
    // reading it from the options.
    EXPECT_EQ(fromFile.exitCode, fromOptions.exitCode);
    EXPECT_EQ(fromFile.err, fromOptions.err);
    const QByteArray picture = ContentsOf(dir.filePath("file.bmp"));
    // Two empty results would also compare equal, so the size of a full bitmap is required first.
    EXPECT_EQ(picture.size(), 859122);
    EXPECT_TRUE(picture == ContentsOf(dir.filePath("options.bmp")));
}

// The sets spell out every field, also those their options leave out: the first has "3" as its
// third text although no --e3 is given. The two flags at the end stand for the polygon and the
// markers, so --no-markers goes with a final false.
INSTANTIATE_TEST_SUITE_P(
    Scenes, PointsFileScene,
    ::testing::Values(
        SceneCase{
            "beta with polygon",
            {{{100, 300}, {300, 100}, {500, 250}}, kBetaSpline, "2", "1", "3", true, true},
            QStringList{"--curve", "beta", "--e1", "2", "--e2", "1", "--polygon"} + kThreePoints},
        SceneCase{
            "b-spline without markers",
            {{{40, 400}, {120, 30}, {330, 420}, {600, 60}}, kBSpline, "1", "0", "2", false, false},
            {"--curve", "b-spline", "--e3", "2", "--no-markers", "40,400", "120,30", "330,420",
             "600,60"}},
        SceneCase{"a field that is no number",
                  {{{100, 300}, {300, 100}, {500, 250}}, kCardinal, "abc", "0", "3", false, true},
                  QStringList{"--curve", "cardinal", "--e1", "abc"} + kThreePoints}),
    [](const auto& info) { return testing::RowName(info.param.name); });

struct TextsCase {
    const char* e1;
    const char* e2;
    const char* e3;
};

// Written by one run and read by the next, a point set comes back byte for byte.
TEST(RenderPointsFile, RoundTripsExactly) {
    // The fields are kept as typed, not as numbers: a leading space, a value beyond the range of
    // double, an empty text and a decimal comma all have to survive. The value -1 must also not be
    // taken for an option.
    for (const TextsCase texts : {TextsCase{" 2", "1e400", ""}, TextsCase{"0,5", "-1", "40"}}) {
        QTemporaryDir dir;
        const QString first = dir.filePath("first.tvr");
        const QString second = dir.filePath("second.tvr");
        RunRenderer(QStringList{"--curve", "bezier", "--e1", texts.e1, "--e2", texts.e2, "--e3",
                                texts.e3, "--polygon", "--no-markers", "--write-points", first} +
                    kThreePoints);
        // This run gets no points or options of its own for the scene, so all that it writes comes
        // from the first file.
        const auto again = RunRenderer({"--points", first, "--write-points", second});
        EXPECT_EQ(again.err, "");
        EXPECT_EQ(ContentsOf(first), ContentsOf(second));
        // Equal files alone would not show a field that the first run had already lost or changed,
        // so the contents are checked against the arguments too.
        EXPECT_EQ(ParsePointSet(ContentsOf(first), "first"),
                  (PointSet{{{100, 300}, {300, 100}, {500, 250}},
                            kBezier,
                            texts.e1,
                            texts.e2,
                            texts.e3,
                            true,
                            false}));
    }
}

// The command line's options win over the file's values, and its points follow the file's.
TEST(RenderPointsFile, OptionsWinAndPointsFollow) {
    QTemporaryDir dir;
    const QString file = dir.filePath("lecture.tvr");
    writeFile(file,
              EncodePointSet({{{100, 300}, {300, 100}}, kBetaSpline, "2", "1", "4", false, true}));
    const QString written = dir.filePath("written.tvr");
    // --curve stands before --points and still wins, so the order of the two does not matter. From
    // the file remain the texts "2" and "4" and the first two points; the curve, the second text
    // "7" and both flags come from the command line, and 500,250 becomes the third point.
    const auto run = RunRenderer({"--curve", "bezier", "--points", file, "--e2", "7", "--polygon",
                                  "--no-markers", "500,250", "--write-points", written});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(
        ParsePointSet(ContentsOf(written), "written"),
        (PointSet{{{100, 300}, {300, 100}, {500, 250}}, kBezier, "2", "7", "4", true, false}));
}

TEST(RenderPointsFile, HoldsAtMost41PointsWithThoseOfTheCommandLine) {
    QTemporaryDir dir;
    PointSet forty;
    for (int i = 0; i < 40; ++i) {
        forty.points.push_back({i * 15, 100});
    }
    const QString file = dir.filePath("forty.tvr");
    writeFile(file, EncodePointSet(forty));
    // 40 points from the file and one argument make 41, which is accepted; the second argument in
    // the next run makes 42.
    EXPECT_EQ(RunRenderer({"--points", file, "620,50"}).exitCode, 0);
    const auto run = RunRenderer({"--points", file, "620,50", "630,60"});
    EXPECT_EQ(run.exitCode, 2);
    // The first 40 characters hold the reason on its own line and the start of the usage text, so
    // their order is checked as well.
    EXPECT_EQ(run.err.substr(0, 40), "telvor-render: at most 41 points\nusage: ");
}

TEST(RenderPointsFile, ReadsStandardInput) {
    QTemporaryDir dir;
    const QString file = dir.filePath("in.tvr");
    writeFile(file, EncodePointSet({{{7, 8}}, kNewton, "1", "0", "3", false, true}));
    const auto run =
        RunRendererInShell("\"$0\" --points - --write-points /dev/stdout <'" + file + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Reading and writing again gives the same bytes, and nothing else may appear on standard
    // output.
    EXPECT_EQ(run.out, ContentsOf(file).toStdString());
    // An empty array is valid JSON but not the object that a point set needs. The message says
    // "standard input" where a file's name would stand.
    const auto bad = RunRendererInShell("echo '[]' | \"$0\" --points -");
    EXPECT_EQ(bad.exitCode, 2);
    const std::string message =
        "telvor-render: Cannot read points from standard input: no JSON object.\n";
    EXPECT_EQ(bad.err.substr(0, message.size()), message);
}

class RenderBadPointsFile : public ::testing::TestWithParam<testing::BadPointSet> {};

TEST_P(RenderBadPointsFile, IsAUsageErrorAndWritesNoPicture) {
    QTemporaryDir dir;
    const QString name = GetParam().make(QDir(dir.path()));
    const QString picture = dir.filePath("picture.png");
    // The point 10,10 is valid by itself, so this shows that a bad file stops the run instead of
    // leaving a picture of the remaining points.
    const auto run = RunRenderer({"--points", name, "--out", picture, "10,10"});
    EXPECT_EQ(run.exitCode, 2);
    const std::string expected =
        "telvor-render: Cannot read points from " + name.toStdString() + ": " + GetParam().reason;
    // Only the beginning is compared, since the usage text follows the reason.
    EXPECT_EQ(run.err.substr(0, expected.size()), expected);
    EXPECT_NE(run.err.find("\nusage: telvor-render"), std::string::npos);
    EXPECT_FALSE(QFile::exists(picture));
}

INSTANTIATE_TEST_SUITE_P(Files, RenderBadPointsFile, ::testing::ValuesIn(testing::BadPointSets()),
                         [](const auto& info) { return testing::RowName(info.param.name); });

// The samples of --samples: for each column, its 101 vertices.
std::vector<std::vector<QPointF>> samplesOf(const std::string& table) {
    std::istringstream lines(table);
    std::string word;
    int segments = 0;
    lines >> word >> segments;
    // The header's count sets the number of columns, so a segment without rows still shows up as
    // an empty column.
    std::vector<std::vector<QPointF>> columns(segments);
    int k = 0;
    int t = 0;
    std::string x;
    std::string y;
    // Each row is segment, sample, x and y. The sample number is read only to step over it;
    // vertices keep the order of the rows.
    while (lines >> k >> t >> x >> y) {
        // at() throws for a segment beyond the header's count, which fails the test instead of
        // writing outside the vector.
        columns.at(k).emplace_back(static_cast<double>(std::strtold(x.c_str(), nullptr)),
                                   static_cast<double>(std::strtold(y.c_str(), nullptr)));
    }
    return columns;
}

struct CurveCase {
    const char* name;
    QStringList args;
    friend void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }
};

class SvgFigureOfARun : public ::testing::TestWithParam<CurveCase> {};

TEST_P(SvgFigureOfARun, DrawsTheCurveThroughTheSamples) {
    QTemporaryDir dir;
    const QString file = dir.filePath("figure.svg");
    const auto run = RunRenderer(QStringList{"--samples", "--out", file} + GetParam().args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const testing::SvgFigure figure = testing::ReadSvg(ContentsOf(file));
    ASSERT_EQ(figure.error, "");
    const auto columns = samplesOf(run.out);
    // The curve is found by its stroke colour, which leaves out the polygon that one of the cases
    // also draws.
    const auto curve = figure.strokedWith("#0000ff");
    // These size checks have to be ASSERTs, because the loops below index both sides with the same
    // numbers.
    ASSERT_EQ(curve.size(), columns.size());
    for (std::size_t k = 0; k < columns.size(); ++k) {
        ASSERT_EQ(curve[k].vertices.size(), 101u);
        for (std::size_t t = 0; t < 101; ++t) {
            // Rounding a coordinate to three decimals changes it by at most 0.0005.
            EXPECT_NEAR(curve[k].vertices[t].x(), columns[k][t].x(), 0.0005) << k << ' ' << t;
            EXPECT_NEAR(curve[k].vertices[t].y(), columns[k][t].y(), 0.0005) << k << ' ' << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Curves, SvgFigureOfARun,
                         ::testing::Values(CurveCase{"c2-spline, three pieces",
                                                     {"--curve", "c2-spline", "40,400", "120,30",
                                                      "330,420", "600,60"}},
                                           CurveCase{"lagrange, beyond the top",
                                                     {"--curve", "lagrange", "--polygon", "150,150",
                                                      "324,250", "500,150"}}),
                         [](const auto& info) { return testing::RowName(info.param.name); });

TEST(RenderFigures, PngHasTheBitmapsPixels) {
    QTemporaryDir dir;
    const QStringList scene = QStringList{"--curve", "beta", "--polygon"} + kThreePoints;
    ASSERT_EQ(RunRenderer(scene + QStringList{"--out", dir.filePath("x.png")}).exitCode, 0);
    ASSERT_EQ(RunRenderer(scene + QStringList{"--out", dir.filePath("x.bmp")}).exitCode, 0);
    const QByteArray png = ContentsOf(dir.filePath("x.png"));
    // The signature shows that the contents are PNG, not just the name.
    EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    // The two decoders may deliver different pixel formats, and images of different formats do not
    // compare equal, so both are brought to one.
    const QImage fromPng = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    const QImage fromBmp =
        QImage(dir.filePath("x.bmp"), "BMP").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(fromPng.size(), QSize(649, 441));
    EXPECT_TRUE(fromPng == fromBmp);
}

TEST(RenderFigures, PdfIsOnePageOfTheAreasSize) {
    QTemporaryDir dir;
    // The capital ending checks that the format is chosen without regard to case.
    const QString file = dir.filePath("x.PDF");
    const auto run = RunRenderer(QStringList{"--curve", "beta", "--out", file} + kThreePoints);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Latin-1 turns each byte into one character, so the binary parts of the file cannot upset the
    // search.
    const QString pdf = QString::fromLatin1(ContentsOf(file));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The word boundary keeps the page tree's /Type /Pages from being counted as a page.
    EXPECT_EQ(pdf.count(QRegularExpression("/Type\\s*/Page\\b")), 1);
    EXPECT_TRUE(pdf.contains(QRegularExpression("/MediaBox \\[0 0 649(\\.0*)? 441(\\.0*)?\\]")));
}

// A drawing that fails after the construction still writes its figure, as far as it was drawn.
TEST(RenderFigures, AFailedRedrawWritesWhatWasDrawn) {
    QTemporaryDir dir;
    const QString file = dir.filePath("partial.svg");
    const auto run = RunRenderer(QStringList{"--curve", "lagrange", "--out", file} +
                                 testing::PointsBeyondTheRange());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Invalid floating point operation.\n");
    const testing::SvgFigure figure = testing::ReadSvg(ContentsOf(file));
    // The SVG has to be complete and readable although the drawing stopped early.
    EXPECT_EQ(figure.error, "");
    EXPECT_EQ(figure.circles, 12);
    // The part of the curve drawn before the failing sample must be in the file, not only the
    // markers.
    EXPECT_FALSE(figure.strokedWith("#0000ff").empty());
}

}  // namespace
}  // namespace telvor
