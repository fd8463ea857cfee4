#include "reference.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h> // NOLINT(modernize-deprecated-headers): POSIX newlocale, not in <clocale>
#include <string>
#include <tuple>
#include <vector>

namespace reference {

namespace {

// Token kinds of a trimmed field text.
enum Kind { Digit, Point, Group, Sign, Exp, Other, kindCount };

// States of the automaton. Int: integer digits, perhaps after group separators; G: a group
// separator just read; Lead: a decimal separator with no digit before it; Frac: after a decimal
// separator that has a digit on one side; E, ES: exponent symbol and its sign; ED: exponent
// digits. How long the groups are is checked apart, on the runs of integer digits.
enum State { Start, Signed, Int, G, Lead, Frac, E, ES, ED, Reject };
constexpr int stateCount = Reject + 1;

// clang-format off
constexpr State table[stateCount][kindCount] = {
    //          Digit   Point   Group   Sign    Exp     Other
    /*Start */ { Int,   Lead,   Reject, Signed, Reject, Reject },
    /*Signed*/ { Int,   Lead,   Reject, Reject, Reject, Reject },
    /*Int   */ { Int,   Frac,   G,      Reject, E,      Reject },
    /*G     */ { Int,   Reject, Reject, Reject, Reject, Reject },
    /*Lead  */ { Frac,  Reject, Reject, Reject, Reject, Reject },
    /*Frac  */ { Frac,  Reject, Reject, Reject, E,      Reject },
    /*E     */ { ED,    Reject, Reject, ES,     Reject, Reject },
    /*ES    */ { ED,    Reject, Reject, Reject, Reject, Reject },
    /*ED    */ { ED,    Reject, Reject, Reject, Reject, Reject },
    /*Reject*/ { Reject, Reject, Reject, Reject, Reject, Reject },
};
// clang-format on

locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t {});
    return c;
}

bool accepting(State s)
{
    return s == Int || s == Frac || s == ED;
}

// Stands for a byte that starts no well-formed UTF-8 sequence.
constexpr char32_t badByte = 0xFFFFFFFF;

// The text as code points, a malformed byte as badByte; with the byte offset of each in
// `offsets` when asked.
std::u32string decodeAll(std::string_view text, std::vector<std::size_t>* offsets = nullptr)
{
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t c = 0;
        if (b < 0x80) {
            length = 1;
            c = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            c = b & 0x07;
        }
        bool ok = length > 0 && i + length <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
        if (offsets != nullptr)
            offsets->push_back(i);
        if (!ok || overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out += badByte;
            ++i;
        } else {
            out += c;
            i += length;
        }
    }
    return out;
}

// Unicode's White_Space, and the invisible format characters a copy brings along.
bool isIgnorable(char32_t c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
        || c == 0x3000 || c == 0x200E || c == 0x200F || c == 0x061C || c == 0x200B || c == 0x2060
        || c == 0xFEFF || c == 0x00AD;
}

std::u32string withoutMarks(std::u32string s)
{
    std::erase_if(s, [](char32_t c) { return c == 0x200E || c == 0x200F || c == 0x061C; });
    return s;
}

// The spellings that count as each token, longest first where one is a prefix of another.
struct Spellings
{
    std::vector<std::u32string> points;
    std::vector<std::u32string> groups;
    std::vector<std::u32string> minus;
    std::vector<std::u32string> plus;
    std::vector<std::u32string> exponents;
    char32_t zero = '0';
};

Spellings spellingsOf(const calc::RegionalSettings& s)
{
    Spellings out;
    const std::u32string point = decodeAll(s.decimalSeparator);
    const std::u32string group = decodeAll(s.groupSeparator);
    out.points = { point };
    if (!point.empty() && point[0] >= 0x80 && group != U".")
        out.points.emplace_back(U".");
    const std::vector<std::u32string> spaces = { U" ", U"\u00A0", U"\u202F", U"\u2009" };
    if (!group.empty())
        out.groups.push_back(group);
    if (std::ranges::find(spaces, group) != spaces.end())
        out.groups.insert(out.groups.end(), spaces.begin(), spaces.end());
    if (group == U"\u2019")
        out.groups.emplace_back(U"'");
    if (group == U"'")
        out.groups.emplace_back(U"\u2019");
    for (const auto& [sign, ascii, list] :
        { std::tuple(&s.minusSign, U"-", &out.minus), std::tuple(&s.plusSign, U"+", &out.plus) }) {
        const std::u32string own = decodeAll(*sign);
        std::u32string frontless = own;
        while (!frontless.empty() && isIgnorable(frontless.front()))
            frontless.erase(0, 1);
        *list = { own, frontless, withoutMarks(own), ascii };
    }
    out.exponents = { decodeAll(s.exponentSymbol), U"E", U"e" };
    const std::u32string zero = decodeAll(s.zeroDigit);
    if (zero.size() == 1 && zero[0] >= 0x80 && zero[0] != badByte)
        out.zero = zero[0];
    return out;
}

// The spelling in `list` found at `at` in `text`, longest first; its length or 0.
std::size_t match(
    const std::u32string& text, std::size_t at, const std::vector<std::u32string>& list)
{
    std::size_t best = 0;
    for (const auto& s : list) {
        if (!s.empty() && s.size() > best && text.compare(at, s.size(), s) == 0)
            best = s.size();
    }
    return best;
}

} // namespace

Reading read(std::string_view text, const calc::RegionalSettings& settings)
{
    std::vector<std::size_t> offsets;
    std::u32string body = decodeAll(text, &offsets);
    offsets.push_back(text.size());
    std::size_t first = 0;
    while (first < body.size() && isIgnorable(body[first]))
        ++first;
    body.erase(0, first);
    offsets.erase(offsets.begin(), offsets.begin() + static_cast<std::ptrdiff_t>(first));
    while (!body.empty() && isIgnorable(body.back()))
        body.pop_back();
    const Spellings spell = spellingsOf(settings);

    // A failure at code point `at` of the body, or at none when `at` is its end.
    auto stop = [&](std::size_t at) -> Reading {
        calc::CalcError error { calc::CalcErrorKind::NotANumber, {} };
        if (at < body.size())
            error.found
                = calc::FoundCharacter { body[at] == badByte ? U'\uFFFD' : body[at], offsets[at] };
        return error;
    };
    const auto higher = static_cast<std::size_t>(settings.higherGroupSize);
    const auto leadMax = higher + std::max(settings.minimumGroupingDigits, 1) - 1;

    State state = Start;
    std::string literal; // what strtod gets: [-]digits[.digits][e[-]digits]
    std::vector<std::size_t> runs; // lengths of the integer part's runs of digits
    std::string intDigits;
    std::size_t lastGroup = 0; // where the last group separator stands
    char32_t script = 0; // the zero of the digits used so far
    bool afterDigit = false;
    std::size_t i = 0;
    // Grouped: a leading group of 1 to higher + minimum - 1 digits (Qt's "4697 188" where the
    // minimum grouping is two), then higher groups, then the first group; never a 0 first. A
    // misfit is blamed on the separator after the group, the last group on the one before it.
    auto lastGroupFits = [&] {
        return runs.size() < 2
            || (runs.back() == static_cast<std::size_t>(settings.firstGroupSize)
                && intDigits.front() != '0');
    };
    while (i < body.size() && state != Reject) {
        const char32_t c = body[i];
        Kind kind = Other;
        std::size_t length = 1;
        char32_t zero = 0;
        if (c >= '0' && c <= '9')
            zero = '0';
        else if (spell.zero != '0' && c >= spell.zero && c <= spell.zero + 9)
            zero = spell.zero;
        // A digit of the other kind starting a run is refused where it stands; one that follows a
        // digit ends the run, and stands where the run's next character would.
        const bool mixed = zero != 0 && script != 0 && script != zero;
        if (mixed && !afterDigit)
            return stop(i);
        if (zero != 0 && !mixed) {
            kind = Digit;
            script = zero;
            const char digit = static_cast<char>('0' + (c - zero));
            literal += digit;
            if (state == Start || state == Signed || state == Int || state == G) {
                if (state != Int)
                    runs.push_back(0);
                ++runs.back();
                intDigits += digit;
            }
        } else if (const std::size_t p = match(body, i, spell.points); p > 0) {
            kind = Point;
            length = p;
            literal += '.';
        } else if (const std::size_t g = match(body, i, spell.groups); g > 0) {
            kind = Group;
            length = g;
        } else if (const std::size_t m = match(body, i, spell.minus); m > 0) {
            kind = Sign;
            length = m;
            literal += '-';
        } else if (const std::size_t p = match(body, i, spell.plus); p > 0) {
            kind = Sign;
            length = p;
            literal += '+';
        } else if (const std::size_t e = match(body, i, spell.exponents); e > 0) {
            kind = Exp;
            length = e;
            literal += 'e';
        }
        if (state == Int && kind == Group) {
            const std::size_t size = runs.size() == 1 ? leadMax : higher;
            if (runs.size() == 1 ? runs.back() > size : runs.back() != size)
                return stop(i);
            lastGroup = i;
        } else if ((state == Int && kind != Digit && !lastGroupFits())
            || (state == G && kind != Digit && kind != Group)) {
            return stop(lastGroup);
        }
        afterDigit = kind == Digit;
        const State next = table[state][kind];
        if (next == Reject)
            return stop(i);
        state = next;
        i += length;
    }
    if ((state == Int && !lastGroupFits()) || state == G)
        return stop(lastGroup);
    if (!accepting(state))
        return stop(body.size());

    errno = 0;
    char* end = nullptr;
    const double value = strtod_l(literal.c_str(), &end, cLocale());
    if (end != literal.c_str() + literal.size())
        fail("strtod stopped early on the oracle's own literal", literal, "");
    if (std::isinf(value))
        return calc::CalcError { calc::CalcErrorKind::Overflow, {} };
    return value;
}

Rounded roundTo15(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    const char* e = buffer;
    while (*e != 'e')
        ++e;
    return { strtod_l(buffer, nullptr, cLocale()), std::atoi(e + 1) };
}

std::string checkSpelling(std::string_view text, double value, const calc::RegionalSettings& s)
{
    if (value == 0)
        return text == "0" ? "" : "zero must be written 0";
    const Rounded rounded = roundTo15(value);
    std::string_view rest = text;
    if (rest.starts_with('-'))
        rest.remove_prefix(1);
    else if (value < 0)
        return "no minus sign on a negative value";
    if (text.starts_with('-') && value > 0)
        return "minus sign on a positive value";

    auto takeDigits = [&rest] {
        std::size_t n = 0;
        while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9')
            ++n;
        const std::string_view digits = rest.substr(0, n);
        rest.remove_prefix(n);
        return digits;
    };
    const std::string_view whole = takeDigits();
    std::string_view fraction;
    bool hasSeparator = false;
    if (rest.starts_with(s.decimalSeparator)) {
        hasSeparator = true;
        rest.remove_prefix(s.decimalSeparator.size());
        fraction = takeDigits();
    }
    const bool exponentForm = rest.starts_with('E');
    std::string_view exponentDigits;
    char exponentSign = 0;
    if (exponentForm) {
        rest.remove_prefix(1);
        if (rest.empty() || (rest.front() != '+' && rest.front() != '-'))
            return "exponent without sign";
        exponentSign = rest.front();
        rest.remove_prefix(1);
        exponentDigits = takeDigits();
    }
    if (!rest.empty())
        return "unexpected characters (grouping, plus sign, another separator?)";
    if (whole.empty())
        return "no digit before the separator";
    if (hasSeparator && (fraction.empty() || fraction.back() == '0'))
        return "separator without fraction, or trailing zero";
    std::string significant(whole);
    significant += fraction;
    significant.erase(0, significant.find_first_not_of('0'));
    if (significant.size() > 15)
        return "more than 15 significant digits";

    const bool wantExponent = rounded.exponent >= 15 || rounded.exponent < -4;
    if (exponentForm != wantExponent)
        return wantExponent ? "fixed form outside [1E-4, 1E+15)"
                            : "exponent form inside [1E-4, 1E+15)";
    if (exponentForm) {
        if (whole.size() != 1 || whole == "0")
            return "mantissa not of one non-zero digit before the separator";
        if (exponentDigits.size() < 2 || (exponentDigits.size() > 2 && exponentDigits[0] == '0'))
            return "exponent not of at least two digits without extra zeros";
        if ((exponentSign == '-') != (rounded.exponent < 0))
            return "exponent sign";
    } else if (whole.size() > 1 && whole[0] == '0') {
        return "leading zero";
    }

    const Reading back = read(text, s);
    if (std::isinf(rounded.value)) {
        if (back != Reading(calc::CalcError { calc::CalcErrorKind::Overflow, {} }))
            return "value rounded past the largest double must read as Overflow";
    } else if (!std::holds_alternative<double>(back)
        || !sameDouble(std::get<double>(back), rounded.value)) {
        return "does not read back as the value rounded to 15 digits";
    }
    return "";
}

void fail(std::string_view what, std::string_view text, std::string_view detail)
{
    std::fprintf(stderr, "\n*** %.*s\n", int(what.size()), what.data());
    if (!text.empty())
        std::fprintf(stderr, "    text %s\n", quoted(text).c_str());
    std::fprintf(stderr, "    %.*s\n", int(detail.size()), detail.data());
    std::abort();
}

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            out += escape;
        }
    }
    return out + "\"";
}

bool sameDouble(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

} // namespace reference
