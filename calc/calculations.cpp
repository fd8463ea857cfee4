#include "calc/calculations.h"

#include <cmath>

namespace calc {

namespace {

std::expected<double, CalcError> readField(
    const CalcState& state, Field field, const NumberText& numbers)
{
    auto value = numbers.toNumber(state.text(field));
    if (!value)
        value.error().field = field;
    return value;
}

// An operation's result beyond the range of a double, reported against the field that brought
// it there. An infinite step stays infinite through the later products and quotients (the
// inputs are finite and no later factor is zero), so checking the result checks every step.
std::expected<double, CalcError> checked(double result, Field field)
{
    if (!std::isfinite(result))
        return std::unexpected(CalcError { CalcErrorKind::Overflow, field });
    return result;
}

} // namespace

CommandResult corrente(CalcState& state, const NumberText& numbers)
{
    // The drop shown belonged to the old current: it goes before anything can fail.
    state.Text1.clear();
    const auto power = readField(state, Field::Text2, numbers);
    if (!power)
        return std::unexpected(power.error());
    const double divisor = (voltage(state) * systemFactor(state)) * powerFactor(state);
    const auto current = checked(*power / divisor, Field::Text2);
    if (!current)
        return std::unexpected(current.error());
    state.Text3 = numbers.toText(*current);
    return {};
}

CommandResult ampere(CalcState& state, const NumberText& numbers)
{
    const auto current = readField(state, Field::Text3, numbers);
    if (!current)
        return std::unexpected(current.error());
    const double power = ((voltage(state) * *current) * powerFactor(state)) * systemFactor(state);
    if (const auto checkedPower = checked(power, Field::Text3); !checkedPower)
        return std::unexpected(checkedPower.error());
    state.Text2 = numbers.toText(power);
    return {};
}

CommandResult caduta(CalcState& state, const NumberText& numbers)
{
    const auto length = readField(state, Field::Text4, numbers);
    if (!length)
        return std::unexpected(length.error());
    const auto section = readField(state, Field::Text5, numbers);
    if (!section)
        return std::unexpected(section.error());
    const auto current = readField(state, Field::Text3, numbers);
    if (!current)
        return std::unexpected(current.error());
    if (*section == 0)
        return std::unexpected(CalcError { CalcErrorKind::DivisionByZero, Field::Text5 });

    // 0.022 * L stays finite for any finite L; a tiny cross-section can still overflow.
    const double resistance = (resistivity * *length) / *section;
    if (const auto checkedResistance = checked(resistance, Field::Text5); !checkedResistance)
        return std::unexpected(checkedResistance.error());
    // Single-phase counts the line's resistance once (k = 1): the length is the whole conductor.
    const double drop = (100 * ((systemFactor(state) * *current) * resistance)) / voltage(state);
    if (const auto checkedDrop = checked(drop, Field::Text3); !checkedDrop)
        return std::unexpected(checkedDrop.error());
    state.Text1 = numbers.toText(drop);
    return {};
}

// The single digit zero under any settings. Assigned as a character: GCC 12 at -O3 warns falsely
// (-Wrestrict) when a short literal replaces a string.
void clearCurrent(CalcState& state)
{
    state.Text3.assign(1, '0');
}

void clearPower(CalcState& state)
{
    state.Text2.assign(1, '0');
}

void clearVoltageDrop(CalcState& state)
{
    state.Text1.clear();
}

} // namespace calc
