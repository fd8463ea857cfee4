#pragma once

#include "calc/calc_error.h"

#include <expected>
#include <span>
#include <string>
#include <string_view>

namespace calc {

/// The user's regional settings for numbers, as UTF-8 texts and small counts. A text may be
/// several bytes (U+2019 in de_CH, U+202F in fr_FR, U+066B in ar_EG, U+200E U+2212 for the
/// minus of fa_IR). An empty group separator means that no grouping is accepted.
struct RegionalSettings
{
    std::string decimalSeparator;
    std::string groupSeparator;
    /// The digit zero; the digits are the ten code points from it ("\u0660" in ar_EG).
    std::string zeroDigit = "0";
    std::string minusSign = "-";
    std::string plusSign = "+";
    std::string exponentSymbol = "E";
    /// Digits of the group next to the decimal separator, and of each group before it:
    /// 3 and 3 mostly, 3 and 2 for Indian grouping (12,34,567).
    int firstGroupSize = 3;
    int higherGroupSize = 3;
    /// The fewest digits of the leading group when a number is grouped: 2 in pl_PL or es_ES,
    /// which write 1234 ungrouped; 1 elsewhere.
    int minimumGroupingDigits = 1;

    /// Italian settings: decimal comma, grouping point.
    static RegionalSettings italian() { return { ",", "." }; }
    /// Settings with a decimal point and comma grouping, as in en_US.
    static RegionalSettings decimalPoint() { return { ".", "," }; }

    friend bool operator==(const RegionalSettings&, const RegionalSettings&) = default;
};

/// Whether a point reads as the decimal separator beside the settings' own: where that is not
/// ASCII and the grouping character is not a point, as under ar_EG and fa_IR, whose keyboards
/// type a point and whose C libraries write one.
bool readsPointAsDecimal(const RegionalSettings& settings);

/// The one conversion between field texts and doubles, under given regional settings.
class NumberText
{
public:
    explicit NumberText(RegionalSettings settings);

    const RegionalSettings& settings() const { return m_settings; }

    /// Reads a field text: white space of any kind around it (tab, line ends, U+00A0, U+3000...)
    /// and the invisible format characters that copying brings (U+200E, U+200F, U+061C, U+200B,
    /// U+2060, U+FEFF, U+00AD), an optional sign (ASCII or the settings' own, bidi marks
    /// included), digits (ASCII or the settings' own, not both) with at most one decimal
    /// separator, the integer part grouped in the settings' group sizes and not starting with 0
    /// when grouped, and an optional exponent (E, e or the settings' symbol, optional sign,
    /// digits). Where the settings' decimal separator is not ASCII and their grouping character
    /// is not a point, a point reads as the decimal separator too (ar_EG: "2.5" -> 2.5); an
    /// apostrophe and a right single quote each group where the other is the grouping
    /// character. Italian: "1.000,5" -> 1000.5, " -2,5\n" -> -2.5, ",5" -> 0.5, "1e-400" -> 0.
    /// Fails with NotANumber on anything else ("", "2.5", "0.250", "460 W"), naming the
    /// character the text cannot hold there (the space of "460 W"; the point of "2.5" or
    /// "0.250", as a group separator is blamed for a group of the wrong size), or none when the
    /// text ends before it is a number ("", "-", "1e"); with Overflow on a value too large for
    /// a double ("1e400"). The error names no field.
    std::expected<double, CalcError> toNumber(std::string_view text) const;

    /// Writes a finite double rounded to 15 significant digits, with ASCII digits, no grouping
    /// and no plus sign, in exponent form from 1E+15 and below 1E-4. Only the decimal separator
    /// comes from the settings. Italian: 0.5 -> "0,5", 2 -> "2", -3 -> "-3", 1e15 -> "1E+15",
    /// 1.5e-5 -> "1,5E-05", -0.0 -> "0".
    std::string toText(double value) const;

private:
    // Which digits a number is written in; one number does not mix them.
    enum class Script { None, Ascii, Native };

    // Each consumes what it reads at the front of `rest`.
    bool consumeSign(std::string_view& rest, bool& negative) const;
    bool consumeGroup(std::string_view& rest) const;
    // Copies a run of digits to `out` as ASCII, returning its end; fails, naming the run's
    // first digit in `text`, when the run's digits are not those of the number's earlier runs.
    std::expected<char*, CalcError> copyRun(
        std::string_view text, std::string_view& rest, char* out, Script& script) const;

    RegionalSettings m_settings;
    // The settings' signs with their bidi marks taken out (U+2212 for fa_IR's U+200E U+2212),
    // which a user may type or paste without the marks; and without the leading marks only
    // (U+002D U+200E for ps_AF's U+200E U+002D U+200E), as a sign stands once the marks at the
    // front of a text are ignored.
    std::string m_bareMinus;
    std::string m_barePlus;
    std::string m_frontlessMinus;
    std::string m_frontlessPlus;
    // The second spelling of the decimal separator, a point, or empty when there is none.
    std::string_view m_pointAlias;
    // The settings' digit zero as a code point, or 0 when the digits are ASCII.
    char32_t m_zero = 0;
    // The spellings that stand for the group separator: the settings' own, and for a space of
    // any kind the other spaces, for U+2019 an apostrophe and for an apostrophe U+2019.
    std::span<const std::string_view> m_groupAliases;
    // The most digits of the leading group of a grouped number.
    int m_leadingGroupMax = 3;
};

} // namespace calc
