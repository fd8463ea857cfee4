#pragma once

#include "calc/calc_state.h"

#include <optional>

namespace calc {

/// Why a conversion or an operation stopped.
enum class CalcErrorKind {
    NotANumber, // a field's text is not a number under the regional settings
    DivisionByZero, // the cross-section is zero
    Overflow, // a value, read or computed, lies beyond the range of a double
};

/// A failure, and the field it concerns. A bare conversion knows no field; the operations
/// always name one, so the window can point the user at it.
struct CalcError
{
    CalcErrorKind kind;
    std::optional<Field> field;

    friend bool operator==(const CalcError&, const CalcError&) = default;
};

} // namespace calc
