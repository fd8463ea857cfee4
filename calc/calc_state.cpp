/*
 * Maps the enum selections of a CalcState to the numbers the formulas use, and a Field to the
 * string member that holds its text.
 */
#include "calc/calc_state.h"

#include <utility>

namespace calc {

std::string& CalcState::text(Field field)
{
    // as_const selects the const overload, which holds the switch; without it this call would
    // recurse into itself. The cast only removes the const added here.
    return const_cast<std::string&>(std::as_const(*this).text(field));
}

const std::string& CalcState::text(Field field) const
{
    switch (field) {
    case Field::Text1: return Text1;
    case Field::Text2: return Text2;
    case Field::Text3: return Text3;
    case Field::Text4: return Text4;
    case Field::Text5: return Text5;
    }
    return Text1;
}

double systemFactor(const CalcState& state)
{
    return systemFactor(state.systemKind);
}

double voltage(const CalcState& state)
{
    switch (state.voltageChoice) {
    case VoltageChoice::V400: return 400;
    case VoltageChoice::V230: return 230;
    case VoltageChoice::V110: return 110;
    case VoltageChoice::V24: return 24;
    case VoltageChoice::V12: return 12;
    }
    // Reached only by a value outside the enumerators; non-zero, as corrente and caduta divide by
    // the voltage.
    return 230;
}

double powerFactor(const CalcState& state)
{
    switch (state.powerFactorChoice) {
    case PowerFactorChoice::Cosfi1: return 1.0;
    case PowerFactorChoice::Cosfi095: return 0.95;
    case PowerFactorChoice::Cosfi09: return 0.9;
    case PowerFactorChoice::Cosfi085: return 0.85;
    case PowerFactorChoice::Cosfi08: return 0.8;
    case PowerFactorChoice::Cosfi07: return 0.7;
    case PowerFactorChoice::Cosfi06: return 0.6;
    }
    return 1.0;
}

} // namespace calc
