#pragma once

// The writer as it was built on the standard library's std::to_chars with a precision: the
// reference that the differential run and the benchmark compare toText with. It needs the
// library's digit tables, which the core itself does without.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace reference {

inline std::string toCharsText(double value, std::string_view separator)
{
    if (value == 0)
        return "0"; // minus zero too
    if (!std::isfinite(value)) {
        // Never reached from the operations, which report such values as failures.
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    }

    // "-d.ddddddddddddddde-XXX": 15 significant digits, correctly rounded from the exact double.
    std::array<char, 32> sci;
    const auto written = std::to_chars(
        sci.data(), sci.data() + sci.size(), value, std::chars_format::scientific, 14);
    const std::string_view s(sci.data(), written.ptr - sci.data());

    const bool negative = s.front() == '-';
    const std::size_t mantissaBegin = negative ? 1 : 0;
    const std::size_t ePos = s.find('e');
    std::array<char, 15> digits;
    std::size_t count = 0;
    for (std::size_t i = mantissaBegin; i < ePos; ++i) {
        if (s[i] != '.')
            digits[count++] = s[i];
    }
    while (count > 1 && digits[count - 1] == '0')
        --count;
    int exponent = 0;
    std::from_chars(s.data() + ePos + (s[ePos + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);

    std::string text;
    text.reserve(24 + separator.size());
    if (negative)
        text += '-';

    if (exponent >= 15 || exponent < -4) {
        text += digits[0];
        if (count > 1) {
            text += separator;
            text.append(digits.data() + 1, count - 1);
        }
        text += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            text += '0';
        std::array<char, 8> expDigits;
        const auto expEnd
            = std::to_chars(expDigits.data(), expDigits.data() + expDigits.size(), magnitude);
        text.append(expDigits.data(), expEnd.ptr);
    } else if (exponent >= 0) {
        const auto intCount = static_cast<std::size_t>(exponent) + 1;
        if (count <= intCount) {
            text.append(digits.data(), count);
            text.append(intCount - count, '0');
        } else {
            text.append(digits.data(), intCount);
            text += separator;
            text.append(digits.data() + intCount, count - intCount);
        }
    } else {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(digits.data(), count);
    }
    return text;
}

} // namespace reference
