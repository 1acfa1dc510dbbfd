#pragma once

namespace telvor {

// Floating-point errors are detected through the status flags rather than traps, so a
// failing operation never leaves the program through a signal. Underflow, inexact results
// and denormal operands are ignored.
void ClearFpuErrors();

// Start-up: round to nearest even with the full 64-bit significand, all traps masked.
void InitFpu();

// Throws the TelvorError for a pending invalid operation, division by zero or overflow.
// Overflow and division by zero come first: they are what makes a later operation invalid.
void ThrowPendingFpuError();

}  // namespace telvor
