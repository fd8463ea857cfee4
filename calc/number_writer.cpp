/*
 * Turns a double into decimal text of at most fifteen significant digits, with the settings'
 * separator. Zero and non-finite values return early; others are rounded, split into digits,
 * stripped of trailing zeros and laid out according to the decimal exponent.
 */
#include "calc/number_text.h"

#include "calc/decimal_digits.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace calc {

std::string NumberText::toText(double value) const
{
    if (value == 0)
        return "0"; // minus zero too
    if (!std::isfinite(value)) {
        // Never reached from the operations, which report such values as failures.
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    }

    const DecimalDigits rounded = roundToFifteenDigits(value);
    std::array<char, 15> digits;
    std::uint64_t rest = rounded.digits;
    // Fills from the right because rest % 10 yields the last digit first.
    for (std::size_t i = digits.size(); i-- > 0; rest /= 10)
        digits[i] = static_cast<char>('0' + rest % 10);
    std::size_t count = digits.size();
    // Stops at one digit, since each layout below needs digits[0].
    while (count > 1 && digits[count - 1] == '0')
        --count;
    const int exponent = rounded.exponent;
    const bool negative = rounded.negative;

    const std::string_view separator = m_settings.decimalSeparator;
    std::string text;
    text.reserve(24 + separator.size());
    if (negative)
        text += '-';

    // From 1E15 up, fifteen digits no longer reach the units place, so plain notation would need
    // padding zeros.
    if (exponent >= 15 || exponent < -4) {
        text += digits[0];
        if (count > 1) {
            text += separator;
            text.append(digits.data() + 1, count - 1);
        }
        text += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        // The exponent gets at least two digits: -5 gives "E-05", 120 gives "E+120".
        if (magnitude >= 100)
            text += static_cast<char>('0' + magnitude / 100);
        text += static_cast<char>('0' + magnitude / 10 % 10);
        text += static_cast<char>('0' + magnitude % 10);
    } else if (exponent >= 0) {
        const auto intCount = static_cast<std::size_t>(exponent) + 1;
        // 1500 keeps digits "15" with exponent 3, so intCount is 4 and two zeros are appended.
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
        // 0.0012 has exponent -3, hence two zeros before "12".
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(digits.data(), count);
    }
    return text;
}

} // namespace calc
