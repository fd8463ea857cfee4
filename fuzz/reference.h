#pragma once

// A second, deliberately plain reading of the number rules, for the fuzz targets to hold the
// core against. It shares no code with calc/: the text is decoded into code points and lexed
// into token kinds, a table-driven automaton decides the shape, the lengths of the groups are
// checked apart, and glibc's strtod (never used by the core) makes the double.

#include "calc/calc_error.h"
#include "calc/number_text.h"
#include "fuzz_settings.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace reference {

/// The value of a field text, or why it is none.
using Reading = std::variant<double, calc::CalcErrorKind>;

/// Reads `text` under `settings` by the accepted grammar.
Reading read(std::string_view text, const calc::RegionalSettings& settings);

/// `value` rounded to 15 significant digits, as glibc's printf rounds the exact double, and the
/// decimal exponent of that rounded value. The rounded value is infinite when rounding goes
/// past the largest double.
struct Rounded
{
    double value;
    int exponent;
};
Rounded roundTo15(double value);

/// Empty when `text` is the right spelling of finite `value` under `settings`: the settings'
/// separator, no grouping, no plus sign, no trailing zeros, at most 15 digits, exponent form
/// (sign and at least two digits) exactly from 1E+15 and below 1E-4; otherwise what is wrong.
std::string checkSpelling(std::string_view text, double value, const calc::RegionalSettings& s);

/// Prints the case and aborts, so that libFuzzer records the input.
[[noreturn]] void fail(std::string_view what, std::string_view text, std::string_view detail);

/// Text quoted with every byte outside printable ASCII escaped, for failure messages.
std::string quoted(std::string_view text);

bool sameDouble(double a, double b);

} // namespace reference
