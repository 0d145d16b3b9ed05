#pragma once
// What the target offers the report's arithmetic; the one place that asks.

#include <cfloat>

// The x87 unit, with long double as its 80-bit extended format (GCC and Clang on x86).
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define LU_HAVE_X87 1
#endif
