#!/usr/bin/env python3
"""An exact rational model of the report's number texts, written apart from the C++ code.

Used to derive expected values for the tests: every operation is computed exactly with
fractions and then rounded to a 64-bit significand (nearest, ties to even), as the x87 unit does.

    python3 tools/extended_model.py float-to-str 0.1+0.2
    python3 tools/extended_model.py str-to-float 1e-400
    python3 tools/extended_model.py reciprocals 27
"""
import sys
from fractions import Fraction

SIGNIFICAND_BITS = 64


def binary_exponent(a):
    """floor(log2 a) for a positive fraction a."""
    e = a.numerator.bit_length() - a.denominator.bit_length()
    return e - 1 if Fraction(2) ** e > a else e


def round_to_unit(a, unit):
    """The positive fraction a rounded to a multiple of unit, nearest, ties to even."""
    q, r = divmod(a, unit)
    if r * 2 > unit or (r * 2 == unit and q % 2 == 1):
        q += 1
    return q * unit


def round_to_bits(x, bits):
    """x rounded to a binary significand of `bits` bits, nearest, ties to even."""
    if x == 0:
        return Fraction(0)
    sign = -1 if x < 0 else 1
    a = abs(x)
    return sign * round_to_unit(a, Fraction(2) ** (binary_exponent(a) - bits + 1))


def ext(x):
    return round_to_bits(Fraction(x), SIGNIFICAND_BITS)


def to_double(x):
    """Nearest double, ties to even, with subnormals (None when it overflows)."""
    x = Fraction(x)
    if x == 0:
        return Fraction(0)
    sign = -1 if x < 0 else 1
    a = abs(x)
    # Below the normal range the unit stays at the smallest subnormal's, 2^-1074.
    unit = Fraction(2) ** max(binary_exponent(a) - 52, -1074)
    r = round_to_unit(a, unit)
    max_double = (2 - Fraction(2) ** -52) * Fraction(2) ** 1023
    return None if r > max_double else sign * r


def table_power(p):
    return ext(Fraction(10) ** p)


def scale(value, power):
    k = abs(power)
    steps = [table_power(k % 32)]
    if (k // 32) % 16:
        steps.append(table_power(32 * ((k // 32) % 16)))
    if k // 512:
        steps.append(table_power(512 * (k // 512)))
    for f in steps:
        value = ext(value * f if power > 0 else value / f)
    return value


def str_to_float(digits_text):
    """Value of a well-formed text "[-]digits[.digits][e[-]digits]" (full stop separator)."""
    t = digits_text.strip().lower()
    negative = t.startswith("-")
    t = t.lstrip("+-")
    mantissa, _, exponent = t.partition("e")
    whole, _, fraction = mantissa.partition(".")
    acc = Fraction(0)
    for ch in whole + fraction:
        acc = ext(ext(acc * 10) + int(ch))
    power = int(exponent or 0) - len(fraction)
    value = Fraction(0) if power <= -5120 else scale(acc, power)
    return -value if negative else value


def float_to_str(value, separator="."):
    value = Fraction(value)
    if value == 0:
        return "0"
    sign = "-" if value < 0 else ""
    a = abs(value)
    e2 = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e2 > a:
        e2 -= 1
    E = (e2 * 19728) // 65536 + 1

    def nearest_integer(x):
        q, r = divmod(x, 1)
        return q + 1 if r > Fraction(1, 2) or (r == Fraction(1, 2) and q % 2) else q

    y = nearest_integer(scale(a, 18 - E))
    if y >= 10**18:
        y = nearest_integer(ext(Fraction(y, 10)))
        E += 1
    if y < 10**17:
        y *= 10
        E -= 1
    d = [int(c) for c in str(int(y))]
    assert len(d) == 18
    kept = d[:15]
    if d[15] >= 5:
        i = 14
        while i >= 0 and kept[i] == 9:
            kept[i] = 0
            i -= 1
        if i >= 0:
            kept[i] += 1
        else:
            kept = [1]
            E += 1
    while len(kept) > 1 and kept[-1] == 0:
        kept.pop()
    s = "".join(map(str, kept))
    if -3 <= E <= 15:
        if E <= 0:
            return sign + "0" + separator + "0" * -E + s
        if E >= len(s):
            return sign + s + "0" * (E - len(s))
        return sign + s[:E] + separator + s[E:]
    body = s[0] + (separator + s[1:] if len(s) > 1 else "")
    return sign + body + "E" + ("-" if E - 1 < 0 else "") + str(abs(E - 1))


def parse_value(text):
    """A real given as a decimal text (rounded to double) or as a sum a+b of two such doubles."""
    if "+" in text[1:]:
        a, b = text.split("+", 1)
        return to_double(ext(to_double(Fraction(a)) + to_double(Fraction(b))))
    return to_double(Fraction(text))


def extended_literal(x):
    """x, a 64-bit-significand value, as an exact C++ hexadecimal long double literal."""
    if x == 0:
        return "0.0L"
    sign = "-" if x < 0 else ""
    a = abs(x)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    m = a / Fraction(2) ** (e - 63)
    assert m.denominator == 1
    return f"{sign}0x{int(m):X}p{e - 63}L"


def reciprocal(k):
    """2^(127 + b) / 10^k rounded up, b the bit length of 10^k, with b."""
    p = 10**k
    b = p.bit_length()
    return -(-(2 ** (127 + b)) // p), b


if __name__ == "__main__":
    command, argument = sys.argv[1], sys.argv[2]
    if command == "reciprocals":
        for k in range(1, int(argument) + 1):
            r, b = reciprocal(k)
            print("{0x%016X, 0x%016X, %d}," % (r >> 64, r & (2**64 - 1), b))
    if command == "float-to-str":
        print(float_to_str(parse_value(argument)))
    elif command == "str-to-float":
        v = str_to_float(argument)
        print(extended_literal(v), end=" ")
        d = to_double(v)
        print("store-overflows" if d is None else float(d).hex())

