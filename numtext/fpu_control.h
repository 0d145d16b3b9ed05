#pragma once
// The x87 control word the arithmetic relies on.

namespace numtext {

// Sets x87 precision control to a 64-bit significand and rounding to nearest (also for SSE).
// Floating-point exceptions stay masked: overflow is detected where values are stored.
void SetExtendedPrecision();

// True when the x87 unit currently rounds to a 64-bit significand, to nearest.
bool IsExtendedPrecisionSet();

}  // namespace numtext
