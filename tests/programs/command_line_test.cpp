// The command lines of both programs: --help and --version are answered without a display,
// and a wrong argument is refused with the usage. (A file for telvor opens the window: the
// end-to-end test opens one.)

#include <gtest/gtest.h>

#include "render_process.h"

namespace telvor {
namespace {

using testing::RunProgram;

// One row of the table below: the test runs program with args and checks the exit code and the
// start of both streams.
struct CommandLineCase {
    const char* name;
    const char* program;
    QStringList args;
    // 0 when help or the version is printed, 2 when an argument is refused.
    int exitCode;
    // What each stream starts with; empty: the stream stays empty.
    std::string outStart;
    std::string errStart;
    // GoogleTest finds this by argument-dependent lookup and shows a case by its name rather than
    // as raw bytes.
    friend void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }
};

void expectStartsWith(const std::string& text, const std::string& start, const char* stream) {
    // An empty start demands silence, because as a prefix it would match any text and check
    // nothing.
    if (start.empty()) {
        EXPECT_EQ(text, "") << stream;
    } else {
        // substr stops at the end of a shorter text, so output that is cut off compares unequal
        // instead of throwing.
        EXPECT_EQ(text.substr(0, start.size()), start) << stream << ":\n" << text;
    }
}

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, AnswersBeforeAnyWindow) {
    const CommandLineCase& c = GetParam();
    // Without a display: the program must not need one to answer.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both variables go, so that neither an X nor a Wayland display inherited from the session can
    // be found.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // Selects the platform plugin that needs an X server: a program that set up its window system
    // before answering would fail here and miss the expected exit code.
    env.insert("QT_QPA_PLATFORM", "xcb");
    const testing::RenderRun run = RunProgram(c.program, c.args, env);
    EXPECT_EQ(run.exitCode, c.exitCode);
    expectStartsWith(run.out, c.outStart, "standard output");
    expectStartsWith(run.err, c.errStart, "standard error");
}

// The two cases that mix --help and --fast pin down reading from left to right: whichever comes
// first decides, giving 0 or 2. The version cases end in a newline, so extra text after the
// version on that line fails.
INSTANTIATE_TEST_SUITE_P(
    BothPrograms, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"telvor help", TELVOR_PATH, {"--help"}, 0, "usage: telvor [", ""},
        CommandLineCase{"telvor version",
                        TELVOR_PATH,
                        {"--version"},
                        0,
                        "telvor (Telvor2000) " TELVOR_VERSION "\n",
                        ""},
        CommandLineCase{"telvor unknown option",
                        TELVOR_PATH,
                        {"--fast"},
                        2,
                        "",
                        "telvor: unknown argument '--fast'\nusage: telvor ["},
        CommandLineCase{"telvor two files",
                        TELVOR_PATH,
                        {"points.tvr", "more.tvr"},
                        2,
                        "",
                        "telvor: more than one file: 'more.tvr'\nusage: telvor ["},
        CommandLineCase{"telvor help after a file",
                        TELVOR_PATH,
                        {"points.tvr", "--help"},
                        0,
                        "usage: telvor [",
                        ""},
        CommandLineCase{
            "render help", TELVOR_RENDER_PATH, {"--help"}, 0, "usage: telvor-render [", ""},
        CommandLineCase{"render version",
                        TELVOR_RENDER_PATH,
                        {"--version"},
                        0,
                        "telvor-render (Telvor2000) " TELVOR_VERSION "\n",
                        ""},
        CommandLineCase{"render help after a point",
                        TELVOR_RENDER_PATH,
                        {"10,10", "--help"},
                        0,
                        "usage: telvor-render [",
                        ""},
        CommandLineCase{"render option after help is not read",
                        TELVOR_RENDER_PATH,
                        {"--help", "--fast"},
                        0,
                        "usage: telvor-render [",
                        ""},
        CommandLineCase{"render unknown option before help",
                        TELVOR_RENDER_PATH,
                        {"--fast", "--help"},
                        2,
                        "",
                        "telvor-render: unknown argument '--fast'\nusage: telvor-render ["}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, and must differ within the
        // suite; "telvor help" becomes telvor_help.
        std::string name = info.param.name;
        for (char& c : name) {
            // isalnum is undefined for most negative values, which a plain char can hold, hence
            // the cast.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

}  // namespace
}  // namespace telvor
