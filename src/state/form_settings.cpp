/*
 * Compares form settings field by field and builds those of Reset. A new field must be added to
 * the comparison, or settings that differ only there count as equal.
 */
#include "state/form_settings.h"

namespace telvor {

bool operator==(const FormSettings& a, const FormSettings& b) {
    return a.CurveType == b.CurveType && a.DownButton == b.DownButton && a.LomCiara == b.LomCiara &&
           a.Riad == b.Riad && a.Vymazanie == b.Vymazanie && a.Vykr == b.Vykr && a.E1 == b.E1 &&
           a.E2 == b.E2 && a.E3 == b.E3;
}

FormSettings ResetSettings() {
    FormSettings reset;
    reset.Riad = true;
    reset.E1 = kResetE1;
    reset.E2 = kResetE2;
    reset.E3 = kResetE3;
    return reset;
}

}  // namespace telvor
