/*
 * Walks the arguments from left to right, and the first decisive one ends the walk: help and
 * version give status 0, a refusal gives 2. Otherwise the status stays empty, which tells the
 * caller to open the window, with the file if one was named.
 */
#include "app/command_line.h"

#include <cstdio>
#include <string_view>

namespace telvor {
namespace {

constexpr const char* kUsage =
    "usage: telvor [FILE]\n"
    "       telvor --help | --version\n"
    "Opens the Telvor2000 window: place control points with the mouse and pick one of eight\n"
    "curve constructions.\n"
    "  FILE       a point set (.tvr) to open in the window\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

CommandLine refuse(const std::string& reason) {
    std::fprintf(stderr, "telvor: %s\n%s", reason.c_str(), kUsage);
    return {2, std::nullopt};
}

}  // namespace

CommandLine AnswerCommandLine(int argc, const char* const* argv) {
    CommandLine answer;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return {0, std::nullopt};
        }
        if (arg == "--version") {
            std::puts("telvor (Telvor2000) " TELVOR_VERSION);
            return {0, std::nullopt};
        }
        // A lone "-" counts as a file name, and so does an empty argument, which the size test
        // keeps away from front().
        if (arg.size() > 1 && arg.front() == '-') {
            return refuse("unknown argument '" + std::string(arg) + "'");
        }
        if (answer.pointsFile) {
            return refuse("more than one file: '" + std::string(arg) + "'");
        }
        answer.pointsFile = std::string(arg);
    }
    return answer;
}

}  // namespace telvor
