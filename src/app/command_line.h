#pragma once

#include <optional>

namespace telvor {

// Answers the program's command line before any window exists, so that --help and --version
// need no display: prints the usage or the version, or refuses a wrong argument with the usage
// on standard error. Gives the exit status when the program ends there, nothing when the window
// is to open.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);

}  // namespace telvor
