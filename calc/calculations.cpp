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

std::unexpected<CalcError> overflowIn(Field field)
{
    return std::unexpected(CalcError { CalcErrorKind::Overflow, field });
}

// A drop beyond range comes from a huge current or a huge resistance, whichever is the larger;
// a huge resistance from a long line or a thin conductor. The user is sent to that field.
Field fieldOfDropOverflow(double kI, double rhoL, double section, double resistance)
{
    if (std::abs(kI) >= std::abs(resistance))
        return Field::Text3;
    return std::abs(rhoL) >= 1 / std::abs(section) ? Field::Text4 : Field::Text5;
}

} // namespace

// Each operation is one expression in the order and grouping of the installers' formulas: the
// grouping decides the last bit of the double, and so at times the digits shown. A step beyond
// range stays infinite through the later steps (the inputs are finite and no later factor is
// zero), so testing the result tests every step.

CommandResult corrente(CalcState& state, const NumberText& numbers)
{
    // The drop shown belonged to the old current: it goes before anything can fail.
    state.Text1.clear();
    const auto power = readField(state, Field::Text2, numbers);
    if (!power)
        return std::unexpected(power.error());
    // The divisor is at least 12 × 1 × 0.6, so the current of a finite power is finite.
    const double current = *power / ((voltage(state) * systemFactor(state)) * powerFactor(state));
    state.Text3 = numbers.toText(current);
    return {};
}

CommandResult ampere(CalcState& state, const NumberText& numbers)
{
    const auto current = readField(state, Field::Text3, numbers);
    if (!current)
        return std::unexpected(current.error());
    const double power = ((voltage(state) * *current) * powerFactor(state)) * systemFactor(state);
    if (!std::isfinite(power))
        return overflowIn(Field::Text3);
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

    // 0.022 × L stays finite for any finite L; only a thin conductor takes R beyond range.
    const double rhoL = resistivity * *length;
    const double resistance = rhoL / *section;
    if (!std::isfinite(resistance))
        return overflowIn(Field::Text5);
    // Single-phase counts the line's resistance once (k = 1): the length is the whole conductor.
    const double kI = systemFactor(state) * *current;
    const double drop = (100 * (kI * resistance)) / voltage(state);
    if (!std::isfinite(drop))
        return overflowIn(fieldOfDropOverflow(kI, rhoL, *section, resistance));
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
