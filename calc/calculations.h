#pragma once

#include "calc/calc_state.h"
#include "calc/number_text.h"

#include <expected>

namespace calc {

/// What a command ends with: nothing on success, otherwise what failed and in which field.
using CommandResult = std::expected<void, CalcError>;

/// Fixed conductor resistivity, ohm·mm²/m, used for every line.
inline constexpr double resistivity = 0.022;

/// Current from power ("Calcola Corrente"): empties Text1 first, then Text3 = P / ((V * k) * c)
/// with P read from Text2. Fails on Text2 with NotANumber or Overflow; Text3 is then unchanged.
CommandResult corrente(CalcState& state, const NumberText& numbers);

/// Power from current ("Calcola Potenza"): Text2 = ((V * I) * c) * k with I read from Text3.
/// Fails on Text3 with NotANumber or Overflow; Text2 is then unchanged.
CommandResult ampere(CalcState& state, const NumberText& numbers);

/// Voltage drop in percent ("Calcola CDT"): reads L (Text4), S (Text5) and I (Text3) in that
/// order; Text1 = (100 * ((k * I) * ((0.022 * L) / S))) / V. Fails with NotANumber or Overflow
/// on the field concerned, with DivisionByZero on Text5 when S is zero; Text1 is then unchanged.
CommandResult caduta(CalcState& state, const NumberText& numbers);

/// Clear of the current field: Text3 = "0".
void clearCurrent(CalcState& state);
/// Clear of the power field: Text2 = "0".
void clearPower(CalcState& state);
/// Clear of the voltage-drop field: Text1 empty.
void clearVoltageDrop(CalcState& state);

} // namespace calc
