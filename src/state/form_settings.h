#pragma once

#include <string>

namespace telvor {

// The texts that Reset puts into the parameter fields E1, E2 and E3.
inline constexpr const char* kResetE1 = "1";
inline constexpr const char* kResetE2 = "0";
inline constexpr const char* kResetE3 = "3";

// The settings of the window's form besides the points: the curve, the four boxes and the three
// fields' texts, with the names of the design's controls. Reset, the history's steps, point-set
// files and the programs without a window all take and give this one value. Before the first
// Reset the fields hold the design's texts.
struct FormSettings {
    int CurveType = 0;       // the curve in force, 0 for none
    int DownButton = 0;      // the curve button that is down: CurveType's, or 0 (Reset)
    bool LomCiara = false;   // draw the control polygon
    bool Riad = false;       // draw the numbered markers
    bool Vymazanie = false;  // a left click deletes
    bool Vykr = false;       // the preview follows the pointer
    std::string E1 = "1";
    std::string E2 = "1";
    std::string E3 = "3";
};

bool operator==(const FormSettings& a, const FormSettings& b);
inline bool operator!=(const FormSettings& a, const FormSettings& b) {
    return !(a == b);
}

// What Reset sets: no curve and no button down, only "Riadiace body" checked, Reset's texts.
FormSettings ResetSettings();

}  // namespace telvor
