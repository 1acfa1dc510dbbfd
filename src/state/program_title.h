#pragma once

namespace telvor {

// The program's name as its window, its message boxes and its SVG and PDF documents title it.
inline constexpr const char* kProgramTitle = "Telvor2000";

}  // namespace telvor
