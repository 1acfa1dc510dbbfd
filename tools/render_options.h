#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/editor_state.h"

namespace telvor {

struct RenderOptions {
    int curveType = 0;
    std::string e1 = kResetE1;
    std::string e2 = kResetE2;
    std::string e3 = kResetE3;
    bool polygon = false;
    bool markers = true;
    bool samples = false;
    ViewSettings views;
    std::optional<std::string> out;
    std::vector<TPoint> points;
    // --help or --version: answered instead of drawing; what follows them is not read.
    bool help = false;
    bool version = false;
};

class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the command line (without the program name); throws UsageError when it is malformed.
RenderOptions ParseRenderOptions(const std::vector<std::string>& args);

extern const char* const kRenderUsage;
extern const char* const kRenderVersion;

}  // namespace telvor
