#pragma once
// What the target offers the report's arithmetic; the one place that asks.

#include <cfloat>

// The x87 unit, with long double as its 80-bit extended format (GCC and Clang on x86).
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define LU_HAVE_X87 1
#endif

// A builtin 128-bit integer type whose operations are the processor's own. WebAssembly has no
// high half of a 64-bit product, so there its 128-bit products and shifts are library calls, far
// slower than the 64-bit steps of wide_integer.h's portable form.
#if defined(__SIZEOF_INT128__) && !defined(__wasm__) && !defined(LU_NO_INT128)
#define LU_HAVE_INT128 1
#endif
