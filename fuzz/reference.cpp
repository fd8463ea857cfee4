#include "reference.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace reference {

namespace {

constexpr std::array<std::string_view, 8> decimalChoices
    = { ",", ".", "\u066B", "\u2019", "'", "\u202F", "\u00A0", "\u066C" };
constexpr std::array<std::string_view, 9> groupChoices
    = { ".", ",", "\u2019", "\u202F", "\u00A0", "\u066C", "'", "", "\u066B" };

// Token kinds of a trimmed field text.
enum Kind { Digit, Point, Group, Sign, Exp, Other, kindCount };

// States of the automaton. I1..I3: one to three integer digits, still open to grouping; I4: four
// or more, no grouping any more; G: a group separator just read; G1..G3: digits after it;
// Lead: a decimal separator with no digit before it; Frac: after a decimal separator that has
// a digit on one side; E, ES: exponent letter and its sign; ED: exponent digits.
enum State { Start, Signed, I1, I2, I3, I4, G, G1, G2, G3, Lead, Frac, E, ES, ED, Reject };
constexpr int stateCount = Reject + 1;

// clang-format off
constexpr State table[stateCount][kindCount] = {
    //          Digit   Point   Group   Sign    Exp     Other
    /*Start */ { I1,    Lead,   Reject, Signed, Reject, Reject },
    /*Signed*/ { I1,    Lead,   Reject, Reject, Reject, Reject },
    /*I1    */ { I2,    Frac,   G,      Reject, E,      Reject },
    /*I2    */ { I3,    Frac,   G,      Reject, E,      Reject },
    /*I3    */ { I4,    Frac,   G,      Reject, E,      Reject },
    /*I4    */ { I4,    Frac,   Reject, Reject, E,      Reject },
    /*G     */ { G1,    Reject, Reject, Reject, Reject, Reject },
    /*G1    */ { G2,    Reject, Reject, Reject, Reject, Reject },
    /*G2    */ { G3,    Reject, Reject, Reject, Reject, Reject },
    /*G3    */ { Reject, Frac,  G,      Reject, E,      Reject },
    /*Lead  */ { Frac,  Reject, Reject, Reject, Reject, Reject },
    /*Frac  */ { Frac,  Reject, Reject, Reject, E,      Reject },
    /*E     */ { ED,    Reject, Reject, ES,     Reject, Reject },
    /*ES    */ { ED,    Reject, Reject, Reject, Reject, Reject },
    /*ED    */ { ED,    Reject, Reject, Reject, Reject, Reject },
    /*Reject*/ { Reject, Reject, Reject, Reject, Reject, Reject },
};
// clang-format on

bool accepting(State s)
{
    return s == I1 || s == I2 || s == I3 || s == I4 || s == G3 || s == Frac || s == ED;
}

std::vector<std::string_view> groupSpellings(const calc::RegionalSettings& s)
{
    std::vector<std::string_view> spellings;
    if (!s.groupSeparator.empty())
        spellings.push_back(s.groupSeparator);
    // What a keyboard offers for the separator the settings name.
    if (s.groupSeparator == "\u00A0" || s.groupSeparator == "\u202F")
        spellings.push_back(" ");
    if (s.groupSeparator == "\u2019")
        spellings.push_back("'");
    return spellings;
}

locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t {});
    return c;
}

} // namespace

calc::RegionalSettings settingsFromByte(std::uint8_t byte)
{
    return { std::string(decimalChoices[byte % 8]), std::string(groupChoices[(byte / 8) % 9]) };
}

Reading read(std::string_view text, const calc::RegionalSettings& settings)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && (text[first] == ' ' || text[first] == '\t'))
        ++first;
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t'))
        --last;
    const std::string_view body = text.substr(first, last - first);
    const auto groups = groupSpellings(settings);

    State state = Start;
    std::string literal; // what strtod gets: [-]digits[.digits][e[-]digits]
    std::size_t i = 0;
    while (i < body.size() && state != Reject) {
        const std::string_view rest = body.substr(i);
        const char c = rest.front();
        Kind kind = Other;
        std::size_t length = 1;
        if (c >= '0' && c <= '9') {
            kind = Digit;
            literal += c;
        } else if (rest.starts_with(settings.decimalSeparator)) {
            kind = Point;
            length = settings.decimalSeparator.size();
            literal += '.';
        } else {
            for (const auto g : groups) {
                if (rest.starts_with(g)) {
                    kind = Group;
                    length = g.size();
                    break;
                }
            }
            if (kind == Other && (c == '+' || c == '-')) {
                kind = Sign;
                literal += c;
            } else if (kind == Other && (c == 'e' || c == 'E')) {
                kind = Exp;
                literal += 'e';
            }
        }
        state = table[state][kind];
        i += length;
    }
    if (!accepting(state))
        return calc::CalcErrorKind::NotANumber;

    errno = 0;
    char* end = nullptr;
    const double value = strtod_l(literal.c_str(), &end, cLocale());
    if (end != literal.c_str() + literal.size())
        fail("strtod stopped early on the oracle's own literal", literal, "");
    if (std::isinf(value))
        return calc::CalcErrorKind::Overflow;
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
        if (back != Reading(calc::CalcErrorKind::Overflow))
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
