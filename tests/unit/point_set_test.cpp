// Point-set files: what is written reads back the same, and a bad file is refused as a whole.
#include "files/point_set.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "bad_point_sets.h"
#include "state/errors.h"
#include "test_files.h"
#include "test_support.h"

namespace telvor {

// Kept in telvor itself, outside the unnamed namespace, because GoogleTest finds it by
// argument-dependent lookup, which does not look into an unnamed namespace. It gives only the
// number of points, so two sets that differ just in coordinates print alike.
void PrintTo(const PointSet& set, std::ostream* os) {
    *os << set.points.size() << " points, curve " << set.curveType << ", e1 '" << set.e1
        << "', e2 '" << set.e2 << "', e3 '" << set.e3 << "', polygon " << set.polygon
        << ", markers " << set.markers;
}

namespace {

// An action that returns normally yields "no error", so a test that expects a refusal fails with a
// readable difference. Exceptions of other types pass through to GoogleTest.
std::string messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const TelvorError& error) {
        return error.what();
    }
    return "no error";
}

// Fills a set up to kMaxPoints, with two far corners of opposite sign first. The others have
// distinct x, and y wraps at 441: i = 12 gives (180, 444 % 441) = (180, 3).
std::vector<TPoint> fortyOnePoints() {
    std::vector<TPoint> points{{-1000000, 1000000}, {1000000, -1000000}};
    for (int i = 2; i < kMaxPoints; ++i) {
        points.push_back({i * 15, (i * 37) % 441});
    }
    return points;
}

// The name serves both as the printed form of the row and, through RowName, as the suffix of the
// test's name.
struct RoundTrip {
    const char* name;
    PointSet set;
    friend void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }
};

// Sets only points, curve and texts; the polygon and marker flags keep the defaults of PointSet.
PointSet withTexts(std::string e1, std::string e2, std::string e3) {
    PointSet set;
    set.points = {{100, 300}, {300, 100}};
    set.curveType = kCardinal;
    set.e1 = std::move(e1);
    set.e2 = std::move(e2);
    set.e3 = std::move(e3);
    return set;
}

class PointSetRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Goes through a real file, in a directory that QTemporaryDir removes when the test ends.
TEST_P(PointSetRoundTrip, ReadsBackWhatWasWritten) {
    QTemporaryDir dir;
    const QString name = dir.filePath("work.tvr");
    WritePointSet(name, GetParam().set);
    EXPECT_EQ(ReadPointSet(name), GetParam().set);
}

// The texts must survive as text: turning " 2" or "1e400" into a number and back would change
// them. In the NUL row the octal escape ends after three digits, so the literal is '1', NUL, '2';
// the explicit length 3 keeps the string from ending at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Sets, PointSetRoundTrip,
    ::testing::Values(
        RoundTrip{"no points, no curve", PointSet{}},
        RoundTrip{"41 points at the limits",
                  PointSet{fortyOnePoints(), kBSpline, "1", "0", "40", true, false}},
        RoundTrip{"texts that are no numbers", withTexts(" 2", "1e400", "")},
        RoundTrip{"texts with quotes, escapes and more than ASCII",
                  withTexts("\"1\\2\"", "tab\there\nnew line", "\xc5\xa1tyri \xe2\x82\xac")},
        RoundTrip{"a text with a NUL", withTexts(std::string("1\0002", 3), "0", "3")}),
    [](const auto& info) { return testing::RowName(info.param.name); });

TEST(PointSetFile, KeepsEveryCurveByName) {
    // Relies on the curve types being consecutive integers from kNoCurve to kPiecewiseBezier.
    for (int type = kNoCurve; type <= kPiecewiseBezier; ++type) {
        PointSet set = withTexts("1", "0", "3");
        set.curveType = type;
        EXPECT_EQ(ParsePointSet(EncodePointSet(set), "x"), set);
    }
}

// The desktop tells a point set by "format" within the first 64 bytes; a reader finds the keys
// in the order of the format's description.
TEST(PointSetFile, IsLaidOutWithFormatFirst) {
    const PointSet set{
        {{100, 300}, {300, 100}, {500, 250}}, kBetaSpline, "1", "0", "3", false, true};
    // Compares the whole text, so a change of key order, indentation or final newline fails here.
    EXPECT_EQ(EncodePointSet(set).toStdString(),
              "{\n"
              "  \"format\": \"telvor-points\",\n"
              "  \"version\": 1,\n"
              "  \"points\": [\n"
              "    [100, 300],\n"
              "    [300, 100],\n"
              "    [500, 250]\n"
              "  ],\n"
              "  \"curve\": \"beta\",\n"
              "  \"e1\": \"1\",\n"
              "  \"e2\": \"0\",\n"
              "  \"e3\": \"3\",\n"
              "  \"polygon\": false,\n"
              "  \"markers\": true\n"
              "}\n");
    // An empty list stays on one line, and the absence of a curve is written as null instead of a
    // name.
    EXPECT_NE(EncodePointSet(PointSet{}).indexOf("\"points\": [],\n  \"curve\": null,"), -1);
}

TEST(PointSetFile, WhatItLeavesOutTakesItsValueAfterReset) {
    // The keys stand in another order than the writer's and the version is 1.0, which must count
    // as 1. The texts, the polygon flag and the marker flag are absent.
    const PointSet read = ParsePointSet(
        R"({"version": 1.0, "curve": null, "points": [[7, 8]], "format": "telvor-points"})", "x");
    EXPECT_EQ(read, (PointSet{{{7, 8}}, kNoCurve, "1", "0", "3", false, true}));
}

class BadPointSetFile : public ::testing::TestWithParam<testing::BadPointSet> {};

TEST_P(BadPointSetFile, IsRefusedNamingTheFileAndTheFirstFault) {
    QTemporaryDir dir;
    const QString name = GetParam().make(QDir(dir.path()));
    const std::string message = messageOf([&] { ReadPointSet(name); });
    const std::string expected =
        "Cannot read points from " + name.toStdString() + ": " + GetParam().reason;
    // Only the beginning is compared, so a reason may leave out the details that end the message.
    // A message shorter than expected still fails, since substr then returns it whole.
    EXPECT_EQ(message.substr(0, expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(Files, BadPointSetFile, ::testing::ValuesIn(testing::BadPointSets()),
                         [](const auto& info) { return testing::RowName(info.param.name); });

TEST(PointSetFile, OfExactlyOneMebibyteIsRead) {
    QByteArray contents = R"({"format": "telvor-points", "version": 1, "points": [[1, 2]]})";
    // JSON allows white space after the object, so the newlines bring the size exactly to
    // kMaxPointSetBytes and leave the content valid.
    contents += QByteArray(kMaxPointSetBytes - contents.size(), '\n');
    EXPECT_EQ(ParsePointSet(contents, "x").points, (std::vector<TPoint>{{1, 2}}));
}

// A FIFO that nobody writes would keep the program waiting for ever if opening it waited.
TEST(PointSetFile, AFifoWithoutWriterReadsAsEmpty) {
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath("pipe.tvr"));
    // An assertion, because without the FIFO the read below would test something else.
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    EXPECT_EQ(
        messageOf([&] { ReadPointSet(FileName::fromBytes(fifo)); }),
        "Cannot read points from " + fifo.toStdString() + ": no JSON at line 1 (illegal value)");
}

TEST(PointSetFile, AFieldTextThatIsNoUtf8IsNotWritten) {
    QTemporaryDir dir;
    const QString name = dir.filePath("work.tvr");
    // The byte 0xFF occurs in no UTF-8 text. The refusal must also leave no file behind, which the
    // check after it confirms.
    EXPECT_EQ(messageOf([&] { WritePointSet(name, withTexts("1", "\xff", "3")); }),
              "Cannot write points to " + name.toStdString() + ": e2 is no UTF-8 text");
    EXPECT_FALSE(QFile::exists(name));
}

TEST(PointSetFile, IsWrittenThroughTheSafeWriter) {
    QTemporaryDir dir;
    // A directory stands at the target path, so creating the file fails and the writer's own
    // message must come through.
    EXPECT_EQ(messageOf([&] { WritePointSet(dir.path(), PointSet{}); }),
              "Cannot create file " + dir.path().toStdString());
    const QString name = dir.filePath("work.tvr");
    WritePointSet(name, withTexts("2", "0", "3"));
    EXPECT_EQ(testing::ContentsOf(name), EncodePointSet(withTexts("2", "0", "3")));
}

}  // namespace
}  // namespace telvor
