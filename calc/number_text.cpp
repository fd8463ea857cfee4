#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace calc {

namespace {

constexpr std::string_view noBreakSpace = "\u00A0";
constexpr std::string_view narrowNoBreakSpace = "\u202F";
constexpr std::string_view rightSingleQuote = "\u2019";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether `token` stands at the front of `text`; the first byte decides most calls cheaply.
inline bool startsWith(std::string_view text, std::string_view token)
{
    return !token.empty() && !text.empty() && text.front() == token.front()
        && (token.size() == 1 || text.starts_with(token));
}

// Consumes `token` at the front of `text` if it stands there.
inline bool consume(std::string_view& text, std::string_view token)
{
    if (!startsWith(text, token))
        return false;
    text.remove_prefix(token.size());
    return true;
}

// Copies the run of digits at the front of `text` to `out`, returning the end of the copy.
inline char* copyDigits(std::string_view& text, char* out)
{
    // Through locals: a store through `out` could alias `text` itself, which would make the
    // compiler reload its size and data at every digit.
    const char* const in = text.data();
    const std::size_t size = text.size();
    std::size_t n = 0;
    while (n < size && isDigit(in[n])) {
        out[n] = in[n];
        ++n;
    }
    text.remove_prefix(n);
    return out + n;
}

// The decimal magnitude of a literal that from_chars found out of range, enough to tell a
// value too large from one too small. The exponent saturates, as a literal may carry any
// number of exponent digits.
long long decimalMagnitude(std::string_view intDigits, std::string_view fracDigits,
    bool exponentNegative, std::string_view exponentDigits)
{
    long long exponent = 0;
    for (char c : exponentDigits) {
        exponent = exponent * 10 + (c - '0');
        if (exponent > 1'000'000'000)
            break;
    }
    if (exponentNegative)
        exponent = -exponent;
    const auto firstInt = intDigits.find_first_not_of('0');
    if (firstInt != std::string_view::npos)
        return exponent + static_cast<long long>(intDigits.size() - firstInt) - 1;
    const auto firstFrac = fracDigits.find_first_not_of('0');
    return exponent - static_cast<long long>(firstFrac) - 1;
}

} // namespace

NumberText::NumberText(RegionalSettings settings)
    : m_settings(std::move(settings))
{
    const std::string_view group = m_settings.groupSeparator;
    if (group == noBreakSpace || group == narrowNoBreakSpace)
        m_groupAlias = " ";
    else if (group == rightSingleQuote)
        m_groupAlias = "'";
}

std::expected<double, CalcError> NumberText::toNumber(std::string_view text) const
{
    const auto notANumber = std::unexpected(CalcError { CalcErrorKind::NotANumber, {} });
    std::string_view rest = trimmed(text);

    // The digits are copied into an ASCII literal for from_chars: "-123.45e-6". It is never
    // longer than the text plus a leading zero; long pasted texts take the heap.
    std::array<char, 128> stackBuffer;
    std::string heapBuffer;
    char* literal = stackBuffer.data();
    if (rest.size() + 2 > stackBuffer.size()) {
        heapBuffer.resize(rest.size() + 2);
        literal = heapBuffer.data();
    }
    char* out = literal;

    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (negative)
        *out++ = '-';

    // Integer part: digits, grouped in threes when grouped at all ("1.234.567").
    const char* intBegin = out;
    int run = 0;
    bool grouped = false;
    while (!rest.empty()) {
        if (isDigit(rest.front())) {
            // A run of digits ends at a separator, so this is the whole run (capped: more
            // than three is wrong wherever it stands before a group separator).
            char* runEnd = copyDigits(rest, out);
            run = static_cast<int>(std::min<std::ptrdiff_t>(runEnd - out, 4));
            out = runEnd;
            continue;
        }
        // The decimal separator wins should the settings make both separators alike.
        if (startsWith(rest, m_settings.decimalSeparator)
            || !(consume(rest, m_settings.groupSeparator) || consume(rest, m_groupAlias)))
            break;
        if (run == 0 || run > 3 || (grouped && run != 3))
            return notANumber;
        grouped = true;
        run = 0;
    }
    if (grouped && run != 3)
        return notANumber;
    const std::string_view intDigits(intBegin, out - intBegin);

    std::string_view fracDigits;
    if (consume(rest, m_settings.decimalSeparator)) {
        if (intDigits.empty())
            *out++ = '0';
        *out++ = '.';
        const char* fracBegin = out;
        out = copyDigits(rest, out);
        fracDigits = std::string_view(fracBegin, out - fracBegin);
    }
    if (intDigits.empty() && fracDigits.empty())
        return notANumber;

    bool exponentNegative = false;
    std::string_view exponentDigits;
    if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
        rest.remove_prefix(1);
        *out++ = 'e';
        if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
            exponentNegative = rest.front() == '-';
            *out++ = rest.front();
            rest.remove_prefix(1);
        }
        const char* expBegin = out;
        out = copyDigits(rest, out);
        exponentDigits = std::string_view(expBegin, out - expBegin);
        if (exponentDigits.empty())
            return notANumber;
    }
    if (!rest.empty())
        return notANumber;

    double value = 0;
    const auto [end, ec] = std::from_chars(literal, out, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (decimalMagnitude(intDigits, fracDigits, exponentNegative, exponentDigits) > 0)
            return std::unexpected(CalcError { CalcErrorKind::Overflow, {} });
        return negative ? -0.0 : 0.0;
    }
    if (ec != std::errc() || end != out)
        return notANumber;
    return value;
}

std::string NumberText::toText(double value) const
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

    const std::string_view separator = m_settings.decimalSeparator;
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

} // namespace calc
