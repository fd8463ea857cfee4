#include "calc/decimal_digits.h"
#include "calc/ignored_characters.h"
#include "calc/number_text.h"
#include "calc/utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace calc {

namespace {

using utf8::decode;

// The spaces a group separator of any of them may be written as: a keyboard types U+0020,
// desktops write U+00A0 (ru_RU) or U+202F (fr_FR), typeset texts U+2009.
constexpr std::string_view spaces[] = { " ", "\u00A0", "\u202F", "\u2009" };
// Qt writes U+2019 for de_CH, a browser U+0027; a keyboard types U+0027.
constexpr std::string_view apostrophe[] = { "'" };
constexpr std::string_view rightSingleQuote[] = { "\u2019" };

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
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

// The failure of reading `text` at `rest`, a part of it: the character at the front of `rest`
// is what the text cannot hold there, or nothing is when the text has ended.
std::unexpected<CalcError> stoppedAt(std::string_view text, std::string_view rest)
{
    CalcError error { CalcErrorKind::NotANumber, {} };
    if (!rest.empty()) {
        const char32_t value = decode(rest).value;
        error.found = FoundCharacter { value == utf8::invalid ? U'\uFFFD' : value,
            static_cast<std::size_t>(rest.data() - text.data()) };
    }
    return std::unexpected(error);
}

// The exponent's value, which saturates, as a literal may carry any number of exponent digits.
long long exponentValue(bool negative, std::string_view digits)
{
    long long exponent = 0;
    for (char c : digits) {
        exponent = exponent * 10 + (c - '0');
        if (exponent > 1'000'000'000)
            break;
    }
    return negative ? -exponent : exponent;
}

} // namespace

bool readsPointAsDecimal(const RegionalSettings& settings)
{
    const std::string_view decimal = settings.decimalSeparator;
    return !decimal.empty() && static_cast<unsigned char>(decimal.front()) >= 0x80
        && settings.groupSeparator != ".";
}

NumberText::NumberText(RegionalSettings settings)
    : m_settings(std::move(settings))
    , m_bareMinus(detail::withoutBidiMarks(m_settings.minusSign))
    , m_barePlus(detail::withoutBidiMarks(m_settings.plusSign))
    , m_frontlessMinus(detail::trimmedFront(m_settings.minusSign))
    , m_frontlessPlus(detail::trimmedFront(m_settings.plusSign))
    , m_pointAlias(readsPointAsDecimal(m_settings) ? "." : "")
    , m_leadingGroupMax(
          m_settings.higherGroupSize + std::max(m_settings.minimumGroupingDigits, 1) - 1)
{
    const std::string_view zero = m_settings.zeroDigit;
    if (!zero.empty() && static_cast<unsigned char>(zero.front()) >= 0x80) {
        const utf8::CodePoint digit = decode(zero);
        if (digit.value != utf8::invalid && digit.length == zero.size())
            m_zero = digit.value;
    }
    const std::string_view group = m_settings.groupSeparator;
    if (std::ranges::find(spaces, group) != std::end(spaces))
        m_groupAliases = spaces;
    else if (group == rightSingleQuote[0])
        m_groupAliases = apostrophe;
    else if (group == apostrophe[0])
        m_groupAliases = rightSingleQuote;
}

bool NumberText::consumeSign(std::string_view& rest, bool& negative) const
{
    if (rest.empty() || isDigit(rest.front()))
        return false;
    // The settings' own forms first: one may start with an ASCII sign and go on with a mark.
    negative = consume(rest, m_settings.minusSign) || consume(rest, m_frontlessMinus)
        || consume(rest, m_bareMinus) || consume(rest, "-");
    return negative || consume(rest, m_settings.plusSign) || consume(rest, m_frontlessPlus)
        || consume(rest, m_barePlus) || consume(rest, "+");
}

bool NumberText::consumeGroup(std::string_view& rest) const
{
    return consume(rest, m_settings.groupSeparator)
        || std::ranges::any_of(
            m_groupAliases, [&rest](std::string_view alias) { return consume(rest, alias); });
}

// Inlined at its three calls even though its failure makes it large: a call per run of digits
// costs a tenth of a reading.
[[gnu::always_inline]] inline std::expected<char*, CalcError> NumberText::copyRun(
    std::string_view text, std::string_view& rest, char* out, Script& script) const
{
    if (!rest.empty() && isDigit(rest.front())) {
        if (script == Script::Native)
            return stoppedAt(text, rest);
        script = Script::Ascii;
        return copyDigits(rest, out);
    }
    if (m_zero == 0)
        return out;
    const std::string_view start = rest;
    char* const end = copyNativeDigits(rest, m_zero, out);
    if (end != out) {
        if (script == Script::Ascii)
            return stoppedAt(text, start);
        script = Script::Native;
    }
    return end;
}

std::expected<double, CalcError> NumberText::toNumber(std::string_view text) const
{
    // Most texts end in digits at both ends, with nothing to trim.
    const bool plainEnds = !text.empty() && isDigit(text.front()) && isDigit(text.back());
    std::string_view rest = plainEnds ? text : detail::trimmed(text);

    // The digits are copied as ASCII: "-123.45e-6". It is never longer than the text plus a
    // leading zero; long pasted texts take the heap.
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
    // ("1.234.567", "12,34,567"). A group of the wrong size is blamed on the separator after
    // it, the last group on the separator before it.
    Script script = Script::None;
    const char* intBegin = out;
    std::size_t run = 0;
    int groups = 0;
    std::string_view lastGroup;
    for (;;) {
        const auto runEnd = copyRun(text, rest, out, script);
        if (!runEnd)
            return std::unexpected(runEnd.error());
        run = static_cast<std::size_t>(*runEnd - out);
        out = *runEnd;
        const std::string_view separator = rest;
        // The decimal separator wins should the settings make both separators alike.
        if (rest.empty() || startsWith(rest, m_settings.decimalSeparator) || !consumeGroup(rest))
            break;
        const auto groupSize = static_cast<std::size_t>(
            groups == 0 ? m_leadingGroupMax : m_settings.higherGroupSize);
        if (run == 0 || run > groupSize || (groups > 0 && run != groupSize))
            return stoppedAt(text, separator);
        lastGroup = separator;
        ++groups;
    }
    // A grouped "0.250" under Italian settings is a quarter typed with the wrong separator,
    // not 250.
    if (groups > 0
        && (run != static_cast<std::size_t>(m_settings.firstGroupSize) || *intBegin == '0'))
        return stoppedAt(text, lastGroup);
    const std::string_view intDigits(intBegin, out - intBegin);

    std::string_view fracDigits;
    if (consume(rest, m_settings.decimalSeparator) || consume(rest, m_pointAlias)) {
        if (intDigits.empty())
            *out++ = '0';
        *out++ = '.';
        const char* fracBegin = out;
        const auto fracEnd = copyRun(text, rest, out, script);
        if (!fracEnd)
            return std::unexpected(fracEnd.error());
        out = *fracEnd;
        fracDigits = std::string_view(fracBegin, out - fracBegin);
    }
    if (intDigits.empty() && fracDigits.empty())
        return stoppedAt(text, rest);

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
        const auto expEnd = copyRun(text, rest, out, script);
        if (!expEnd)
            return std::unexpected(expEnd.error());
        out = *expEnd;
        exponentDigits = std::string_view(expBegin, out - expBegin);
        if (exponentDigits.empty())
            return stoppedAt(text, rest);
    }
    if (!rest.empty())
        return stoppedAt(text, rest);

    const double magnitude
        = nearestDouble(intDigits, fracDigits, exponentValue(exponentNegative, exponentDigits));
    if (std::isinf(magnitude))
        return std::unexpected(CalcError { CalcErrorKind::Overflow, {} });
    return negative ? -magnitude : magnitude;
}

} // namespace calc
