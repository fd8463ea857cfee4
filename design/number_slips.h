#pragma once

#include "calc/calc_state.h"
#include "calc/number_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace design::detail {

/// What keeps a text from being a number that a person fixes at a glance, and the number it
/// then is.
struct NumberSlips
{
    /// The unit after the number as it was typed ("kW"), empty for none, and whether it is the
    /// field's own (2 kW is not 2 in the power field).
    std::string unit;
    bool unitIsFieldsOwn = true;
    /// Ordinary spaces between the digits: "4 600".
    bool spacesBetweenDigits = false;
    /// The decimal separator of other settings that stands in place of the settings' own: "."
    /// in "4.6" under Italian settings; empty for none.
    std::string otherSeparator;
    /// The number as the field takes it: as it was typed less the unit and the spaces, or
    /// written under the settings where its separator was the other one ("4,6" for "4.6 kW").
    std::string number;
};

/// The slips that together make the whole of `text`, which is not a number under `settings`,
/// one, for `field` (unit of any field's own where none is named): under Italian settings
/// "4.6 kW" holds a unit and the other separator, "4 600 W" spaces and a unit, "4.6" the other
/// separator alone; nothing where they do not account for the whole text ("460 Wh", "4O0",
/// "1,2,3").
std::optional<NumberSlips> numberSlips(std::string_view text, std::optional<calc::Field> field,
    const calc::RegionalSettings& settings);

/// Whether the ordinary space at `offset` in `text` stands in a run of spaces between two digits
/// (ASCII or the settings' own), as in "4 600".
bool isSpaceBetweenDigits(
    std::string_view text, std::size_t offset, const calc::RegionalSettings& settings);

/// Whether `c` is the decimal separator of other settings, which `settings` do not read as
/// theirs: a point under Italian settings, a comma under English ones; not a point where the
/// settings read one as their separator (Arabic).
bool isOtherSeparator(char32_t c, const calc::RegionalSettings& settings);

} // namespace design::detail
