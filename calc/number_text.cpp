#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

namespace calc {

namespace {

// The spaces a group separator of any of them may be written as: a keyboard types U+0020,
// desktops write U+00A0 (ru_RU) or U+202F (fr_FR), typeset texts U+2009.
constexpr std::string_view spaces[] = { " ", "\u00A0", "\u202F", "\u2009" };
constexpr std::string_view apostrophe[] = { "'" };
constexpr std::string_view rightSingleQuote = "\u2019";

// Unicode's whitespace beyond ASCII, in UTF-8.
constexpr std::string_view wideSpaces[] = { "\u00A0", "\u202F", "\u2009", "\u0085", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u200A", "\u2028", "\u2029", "\u205F", "\u3000" };

// The marks that keep a sign beside its digits in right-to-left text.
constexpr std::string_view bidiMarks[] = { "\u200E", "\u200F", "\u061C" };

bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isLeadByte(char c)
{
    return static_cast<unsigned char>(c) >= 0xC2;
}

std::string_view trimmed(std::string_view text)
{
    for (;;) {
        if (!text.empty() && isBlank(text.front())) {
            text.remove_prefix(1);
            continue;
        }
        if (text.empty() || !isLeadByte(text.front()))
            break;
        const auto space = std::ranges::find_if(
            wideSpaces, [text](std::string_view s) { return text.starts_with(s); });
        if (space == std::end(wideSpaces))
            break;
        text.remove_prefix(space->size());
    }
    for (;;) {
        if (!text.empty() && isBlank(text.back())) {
            text.remove_suffix(1);
            continue;
        }
        if (text.empty() || static_cast<unsigned char>(text.back()) < 0x80)
            break;
        const auto space = std::ranges::find_if(
            wideSpaces, [text](std::string_view s) { return text.ends_with(s); });
        if (space == std::end(wideSpaces))
            break;
        text.remove_suffix(space->size());
    }
    return text;
}

// A code point decoded from the front of a UTF-8 text, with its length in bytes; a malformed
// or overlong sequence gives a value no digit has.
struct CodePoint
{
    char32_t value;
    std::size_t length;
};
constexpr char32_t invalid = 0xFFFFFFFF;

CodePoint decode(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return { lead, 1 };
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < length)
        return { invalid, 1 };
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80)
            return { invalid, 1 };
        value = (value << 6) | (byte & 0x3F);
    }
    constexpr char32_t shortest[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (value < shortest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return { invalid, 1 };
    return { value, length };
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
    // Eight digits at a time while they last: a pasted or computed figure has fifteen or more.
    constexpr std::uint64_t highNibbles = 0xF0F0F0F0F0F0F0F0;
    constexpr std::uint64_t zeros = 0x3030303030303030;
    constexpr std::uint64_t sixes = 0x0606060606060606;
    while (size - n >= 8) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, in + n, 8);
        // '0'..'9' are 0x30..0x39: each byte has high nibble 3, and still has it plus six. A
        // byte whose sum carries into the next is 0xFA or more and fails the first test.
        if ((chunk & highNibbles) != zeros || ((chunk + sixes) & highNibbles) != zeros)
            break;
        std::memcpy(out + n, &chunk, 8);
        n += 8;
    }
    while (n < size && isDigit(in[n])) {
        out[n] = in[n];
        ++n;
    }
    text.remove_prefix(n);
    return out + n;
}

// Copies the run of the settings' digits (from `zero`) at the front of `text` to `out` as ASCII
// digits, returning the end of the copy. Each takes two bytes or more, so `out` never overtakes.
char* copyNativeDigits(std::string_view& text, char32_t zero, char* out)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) >= 0x80) {
        const auto [value, length] = decode(text);
        if (value < zero || value > zero + 9)
            break;
        *out++ = static_cast<char>('0' + (value - zero));
        text.remove_prefix(length);
    }
    return out;
}

std::string withoutBidiMarks(std::string text)
{
    for (const std::string_view mark : bidiMarks) {
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.erase(at, mark.size());
    }
    return text;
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
    , m_bareMinus(withoutBidiMarks(m_settings.minusSign))
    , m_barePlus(withoutBidiMarks(m_settings.plusSign))
    , m_leadingGroupMax(
          m_settings.higherGroupSize + std::max(m_settings.minimumGroupingDigits, 1) - 1)
{
    const std::string_view zero = m_settings.zeroDigit;
    if (!zero.empty() && static_cast<unsigned char>(zero.front()) >= 0x80) {
        const CodePoint digit = decode(zero);
        if (digit.value != invalid && digit.length == zero.size())
            m_zero = digit.value;
    }
    const std::string_view group = m_settings.groupSeparator;
    if (std::ranges::find(spaces, group) != std::end(spaces))
        m_groupAliases = spaces;
    else if (group == rightSingleQuote)
        m_groupAliases = apostrophe;
}

bool NumberText::consumeSign(std::string_view& rest, bool& negative) const
{
    if (rest.empty() || isDigit(rest.front()))
        return false;
    // The settings' own forms first: one may start with an ASCII sign and go on with a mark.
    negative
        = consume(rest, m_settings.minusSign) || consume(rest, m_bareMinus) || consume(rest, "-");
    return negative || consume(rest, m_settings.plusSign) || consume(rest, m_barePlus)
        || consume(rest, "+");
}

bool NumberText::consumeGroup(std::string_view& rest) const
{
    return consume(rest, m_settings.groupSeparator)
        || std::ranges::any_of(
            m_groupAliases, [&rest](std::string_view alias) { return consume(rest, alias); });
}

inline char* NumberText::copyRun(std::string_view& rest, char* out, Script& script) const
{
    char* end = copyDigits(rest, out);
    if (end != out) {
        if (script == Script::Native)
            return nullptr;
        script = Script::Ascii;
        return end;
    }
    if (m_zero == 0)
        return out;
    end = copyNativeDigits(rest, m_zero, out);
    if (end != out) {
        if (script == Script::Ascii)
            return nullptr;
        script = Script::Native;
    }
    return end;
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
    consumeSign(rest, negative);
    if (negative)
        *out++ = '-';

    // Integer part: digits, grouped in the settings' group sizes when grouped at all
    // ("1.234.567", "12,34,567").
    Script script = Script::None;
    const char* intBegin = out;
    std::size_t run = 0;
    int groups = 0;
    for (;;) {
        char* runEnd = copyRun(rest, out, script);
        if (runEnd == nullptr)
            return notANumber;
        run = static_cast<std::size_t>(runEnd - out);
        out = runEnd;
        // The decimal separator wins should the settings make both separators alike.
        if (rest.empty() || startsWith(rest, m_settings.decimalSeparator) || !consumeGroup(rest))
            break;
        const auto groupSize = static_cast<std::size_t>(
            groups == 0 ? m_leadingGroupMax : m_settings.higherGroupSize);
        if (run == 0 || run > groupSize || (groups > 0 && run != groupSize))
            return notANumber;
        ++groups;
    }
    // A grouped "0.250" under Italian settings is a quarter typed with the wrong separator,
    // not 250.
    if (groups > 0
        && (run != static_cast<std::size_t>(m_settings.firstGroupSize) || *intBegin == '0'))
        return notANumber;
    const std::string_view intDigits(intBegin, out - intBegin);

    std::string_view fracDigits;
    if (consume(rest, m_settings.decimalSeparator)) {
        if (intDigits.empty())
            *out++ = '0';
        *out++ = '.';
        const char* fracBegin = out;
        out = copyRun(rest, out, script);
        if (out == nullptr)
            return notANumber;
        fracDigits = std::string_view(fracBegin, out - fracBegin);
    }
    if (intDigits.empty() && fracDigits.empty())
        return notANumber;

    bool exponentNegative = false;
    std::string_view exponentDigits;
    bool hasExponent = false;
    if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
        rest.remove_prefix(1);
        hasExponent = true;
    } else {
        hasExponent = consume(rest, m_settings.exponentSymbol);
    }
    if (hasExponent) {
        *out++ = 'e';
        if (consumeSign(rest, exponentNegative))
            *out++ = exponentNegative ? '-' : '+';
        const char* expBegin = out;
        out = copyRun(rest, out, script);
        if (out == nullptr)
            return notANumber;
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
