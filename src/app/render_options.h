#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "figures/animation.h"
#include "files/point_set.h"
#include "state/editor_state.h"

namespace telvor {

// The command line as given. What it leaves out comes from the point set of --points, or takes
// its value after Reset.
struct RenderOptions {
    std::optional<int> curveType;
    std::optional<std::string> e1;
    std::optional<std::string> e2;
    std::optional<std::string> e3;
    bool polygon = false;    // --polygon
    bool noMarkers = false;  // --no-markers
    bool samples = false;
    bool curvature = false;  // --curvature
    bool analysis = false;   // --analysis
    ViewSettings views;
    std::optional<std::string> out;
    std::optional<std::string> pointsFile;   // --points; "-" is standard input
    std::optional<std::string> writePoints;  // --write-points
    std::optional<std::string> animate;      // --animate: the GIF of the construction along t
    int frames = kDefaultAnimationFrames;    // --frames
    int delay = kFrameDelay;                 // --delay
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

// The point set of the run: the one of --points, with the command line's values over it and its
// points first. A file that cannot be read as a point set, and more than 41 points in all, throw
// UsageError.
PointSet RenderScene(const RenderOptions& options);

extern const char* const kRenderUsage;
extern const char* const kRenderVersion;

}  // namespace telvor
