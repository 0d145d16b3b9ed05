#pragma once
// The floating-point environment the arithmetic relies on.

namespace numtext {

// Rounding to nearest; on the x87 unit also precision control to a 64-bit significand.
// Floating-point exceptions stay masked: overflow is detected where values are stored.
void SetExtendedPrecision();

// True when the environment is as SetExtendedPrecision sets it.
bool IsExtendedPrecisionSet();

}  // namespace numtext
