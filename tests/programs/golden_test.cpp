// Runs telvor-render on the recorded cases and compares its sample tables bit for bit with
// tables computed independently from the same arithmetic.

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "render_process.h"

namespace {

// A case is a set of files sharing one stem: .args holds the command line, .out the expected
// table, .err the expected error message.
QString goldenPath(const std::string& name, const char* suffix) {
    return QStringLiteral(TELVOR_GOLDEN_DIR "/") + QString::fromStdString(name) + suffix;
}

std::string readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

telvor::testing::RenderRun runCase(const std::string& caseName) {
    // Splitting at runs of whitespace lets the arguments span lines and drops the final newline,
    // but no argument can itself contain a space.
    const QString args = QString::fromStdString(readFile(goldenPath(caseName, ".args")));
    return telvor::testing::RunRenderer(args.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts));
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

// Hexadecimal floats may be printed with other digits for the same value: compare values, bit
// for bit (so that -0 and 0 differ).
bool sameSampleLine(const std::string& actual, const std::string& expected) {
    std::istringstream a(actual);
    std::istringstream e(expected);
    int ak = 0, at = 0, ek = 0, et = 0;
    std::string ax, ay, ex, ey;
    if (!(a >> ak >> at >> ax >> ay) || !(e >> ek >> et >> ex >> ey) || ak != ek || at != et) {
        return false;
    }
    // Actual x and y come first, then expected x and y. 0x1p+0 and 0x8p-3 both become 1 here and
    // so match.
    const long double values[4] = {
        std::strtold(ax.c_str(), nullptr), std::strtold(ay.c_str(), nullptr),
        std::strtold(ex.c_str(), nullptr), std::strtold(ey.c_str(), nullptr)};
    // Ten bytes are the 80 bits of an x87 extended value; the rest of such a long double is
    // padding with unspecified content, so it must stay out of the comparison.
    return std::memcmp(&values[0], &values[2], 10) == 0 &&
           std::memcmp(&values[1], &values[3], 10) == 0;
}

class GoldenTable : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenTable, MatchesIndependentTable) {
    const telvor::testing::RenderRun run = runCase(GetParam());
    const std::string expectedError = readFile(goldenPath(GetParam(), ".err"));
    // A recorded error means the run must exit with 1, leave standard output empty and print
    // exactly that message; no table is read.
    if (!expectedError.empty()) {
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, expectedError);
        return;
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> actual = lines(run.out);
    const std::vector<std::string> expected = lines(readFile(goldenPath(GetParam(), ".out")));
    // Keeps a missing or empty table from passing against empty output and, with the size check,
    // makes index 0 valid below.
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(actual.size(), expected.size());
    // The first line is compared as text, the samples from index 1 on by value.
    EXPECT_EQ(actual[0], expected[0]);
    for (std::size_t i = 1; i < expected.size(); ++i) {
        ASSERT_TRUE(sameSampleLine(actual[i], expected[i]))
            << "line " << i + 1 << ": got " << actual[i] << ", want " << expected[i];
    }
}

// Each string is a file stem, so lagrange-3pts reads lagrange-3pts.args. The prefix Lagrange lets
// a test filter pick out these cases alone.
INSTANTIATE_TEST_SUITE_P(Lagrange, GoldenTable,
                         ::testing::Values("lagrange-3pts", "lagrange-9pts", "lagrange-clash"));
INSTANTIATE_TEST_SUITE_P(Newton, GoldenTable, ::testing::Values("newton-9pts"));
INSTANTIATE_TEST_SUITE_P(Bezier, GoldenTable, ::testing::Values("bezier-7pts"));
INSTANTIATE_TEST_SUITE_P(C2Spline, GoldenTable, ::testing::Values("c2-spline-6pts"));
INSTANTIATE_TEST_SUITE_P(Cardinal, GoldenTable, ::testing::Values("cardinal-half", "cardinal-neg"));
INSTANTIATE_TEST_SUITE_P(BetaSpline, GoldenTable,
                         ::testing::Values("beta-2.75", "beta-default", "beta-zero-delta"));
INSTANTIATE_TEST_SUITE_P(BSpline, GoldenTable,
                         ::testing::Values("b-spline-3", "b-spline-5", "b-spline-bad"));
INSTANTIATE_TEST_SUITE_P(PiecewiseBezier, GoldenTable,
                         ::testing::Values("piecewise-b2", "piecewise-default"));

}  // namespace
