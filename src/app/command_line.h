#pragma once

#include <optional>
#include <string>

namespace telvor {

// What the command line asks for: to end at once with an exit status, or to open the window,
// with a point-set file to open in it.
struct CommandLine {
    std::optional<int> exitStatus;
    std::optional<std::string> pointsFile;  // the system's bytes, as given
};

// Answers the program's command line before any window exists, so that --help and --version
// need no display: prints the usage or the version, or refuses a wrong argument with the usage
// on standard error.
CommandLine AnswerCommandLine(int argc, const char* const* argv);

}  // namespace telvor
