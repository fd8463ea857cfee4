#pragma once

#include <cstdint>
#include <string_view>

namespace calc {

/// A double rounded to 15 significant decimal digits: |value| ≈ digits · 10^(exponent - 14).
struct DecimalDigits
{
    std::uint64_t digits; // from 10^14 to 10^15 - 1
    int exponent; // of the first digit: 1 for 12.5, -5 for 1.5e-5
    bool negative;
};

/// The finite, non-zero `value` rounded to 15 significant digits from its exact binary value,
/// ties to even: 0.5 -> { 500000000000000, -1 }, 1234567890123445 -> { 123456789012344, 15 },
/// 4.9e-324 -> { 494065645841247, -324 }. Computed with exact integers of a few hundred bits;
/// no table of digits or powers.
DecimalDigits roundToFifteenDigits(double value);

/// The double nearest to the decimal number of ASCII `integerDigits`, `fractionDigits` after
/// the point and times 10^exponent, ties to even; infinity beyond the largest double, 0 below
/// half the least: ("12", "5", 0) -> 12.5, ("1", "", 400) -> inf, ("1", "", -400) -> 0.
double nearestDouble(
    std::string_view integerDigits, std::string_view fractionDigits, long long exponent);

} // namespace calc
