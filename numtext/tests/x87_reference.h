#pragma once
// The x87 unit's own results for the steps of the row operations and the quotient, which the
// software type must give bit for bit: the operands widened exactly, each operation rounded to a
// 64-bit significand, the result to double. Only where long double is the x87 format.

namespace numtext {

// r + a · b: the product and the sum rounded to 64 bits, the sum to double.
inline double X87Step(double r, double a, double b) {
    return static_cast<double>(static_cast<long double>(r) + static_cast<long double>(a) * b);
}

// a / b: the quotient rounded to 64 bits, then to double.
inline double X87Quotient(double a, double b) {
    return static_cast<double>(static_cast<long double>(a) / b);
}

}  // namespace numtext
