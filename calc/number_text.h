#pragma once

#include "calc/calc_error.h"

#include <expected>
#include <string>
#include <string_view>

namespace calc {

/// The user's regional settings for numbers, as UTF-8 texts: a separator may be several bytes
/// (U+2019 in de_CH, U+202F in fr_FR, U+066B in ar_EG). An empty group separator means that
/// no grouping is accepted.
struct RegionalSettings
{
    std::string decimalSeparator;
    std::string groupSeparator;

    /// Italian settings: decimal comma, grouping point.
    static RegionalSettings italian() { return { ",", "." }; }
    /// Settings with a decimal point and comma grouping, as in en_US.
    static RegionalSettings decimalPoint() { return { ".", "," }; }
};

/// The one conversion between field texts and doubles, under given regional settings.
class NumberText
{
public:
    explicit NumberText(RegionalSettings settings);

    const RegionalSettings& settings() const { return m_settings; }

    /// Reads a field text: blanks (space, tab) around it, an optional sign, ASCII digits with
    /// at most one decimal separator, grouping in threes in the integer part, and an optional
    /// exponent (E or e, optional sign, digits). Italian: "1.000,5" -> 1000.5, " -2,5 " -> -2.5,
    /// ",5" -> 0.5, "1e-400" -> 0. Fails with NotANumber on anything else ("", "2.5", "460 W"),
    /// with Overflow on a value too large for a double ("1e400"). The error names no field.
    std::expected<double, CalcError> toNumber(std::string_view text) const;

    /// Writes a finite double rounded to 15 significant digits, with no trailing zeros, no
    /// grouping and no plus sign, in exponent form from 1E+15 and below 1E-4. Italian:
    /// 0.5 -> "0,5", 2 -> "2", -3 -> "-3", 1e15 -> "1E+15", 1.5e-5 -> "1,5E-05", -0.0 -> "0".
    std::string toText(double value) const;

private:
    RegionalSettings m_settings;
    // The ASCII spellings that also stand for the group separator (a space for the no-break
    // spaces, an apostrophe for U+2019), or empty.
    std::string_view m_groupAlias;
};

} // namespace calc
