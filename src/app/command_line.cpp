#include "app/command_line.h"

#include <cstdio>
#include <string_view>

namespace telvor {
namespace {

constexpr const char* kUsage =
    "usage: telvor [--help | --version]\n"
    "Opens the Telvor2000 window: place control points with the mouse and pick one of eight\n"
    "curve constructions.\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv) {
    if (argc < 2) {
        return std::nullopt;
    }
    const std::string_view arg = argv[1];
    if (arg == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (arg == "--version") {
        std::puts("telvor (Telvor2000) " TELVOR_VERSION);
        return 0;
    }
    std::fprintf(stderr, "telvor: unknown argument '%s'\n%s", argv[1], kUsage);
    return 2;
}

}  // namespace telvor
