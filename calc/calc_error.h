#pragma once

#include "calc/calc_state.h"

#include <cstddef>
#include <optional>

namespace calc {

/// Why a conversion or an operation stopped.
enum class CalcErrorKind {
    NotANumber, // a field's text is not a number under the regional settings
    DivisionByZero, // the cross-section is zero
    Overflow, // a value, read or computed, lies beyond the range of a double
};

/// The character at which a text stops being a number: its code point (U+FFFD for a byte that
/// begins no UTF-8 sequence) and the offset of its first byte in the text.
struct FoundCharacter
{
    char32_t codePoint;
    std::size_t offset;

    friend bool operator==(const FoundCharacter&, const FoundCharacter&) = default;
};

/// A failure, and the field it concerns. A bare conversion knows no field; the operations
/// always name one, so the window can point the user at it. A NotANumber names the character
/// the text cannot hold ("W" in "460W"), or none when the text ends before it is a number ("",
/// "-", "1e").
struct CalcError
{
    CalcErrorKind kind;
    std::optional<Field> field;
    std::optional<FoundCharacter> found = {};

    friend bool operator==(const CalcError&, const CalcError&) = default;
};

} // namespace calc
