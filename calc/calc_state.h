#pragma once

#include <string>

namespace calc {

/// The five text fields of the calculator, named as the window's text boxes.
enum class Field { Text1, Text2, Text3, Text4, Text5 };

/// The supply system ("Sistema").
enum class SystemKind { Trifase, Monofase };

/// The nominal voltage ("Tensione").
enum class VoltageChoice { V400, V230, V110, V24, V12 };

/// The power factor, cos phi ("Cosfi").
enum class PowerFactorChoice { Cosfi1, Cosfi095, Cosfi09, Cosfi085, Cosfi08, Cosfi07, Cosfi06 };

/// Everything the calculator knows: the field texts as typed or as last written, and the three
/// selections. Texts become numbers only when an operation reads them.
struct CalcState
{
    std::string Text1; // voltage drop of the line, % of the supply voltage
    std::string Text2 = "0"; // active power, W
    std::string Text3 = "0"; // line current, A
    std::string Text4 = "1"; // line length, m
    std::string Text5 = "1"; // conductor cross-section, mm²
    SystemKind systemKind = SystemKind::Trifase;
    VoltageChoice voltageChoice = VoltageChoice::V230;
    PowerFactorChoice powerFactorChoice = PowerFactorChoice::Cosfi1;

    /// The text of one field, for reading or replacing it.
    std::string& text(Field field);
    const std::string& text(Field field) const;

    friend bool operator==(const CalcState&, const CalcState&) = default;
};

/// The system factor k of a system: 1 for Monofase, 1.73 for every other system.
constexpr double systemFactor(SystemKind kind)
{
    // Installers' tables use the rounded 1.73, not the square root of three: 400 V at 1 A
    // three-phase must come out as a whole 692 W.
    return kind == SystemKind::Monofase ? 1.0 : 1.73;
}

/// The system factor k of the state's system.
double systemFactor(const CalcState& state);

/// The selected voltage in volts: 400, 230, 110, 24 or 12.
double voltage(const CalcState& state);

/// The selected cos phi: 1, 0.95, 0.9, 0.85, 0.8, 0.7 or 0.6.
double powerFactor(const CalcState& state);

} // namespace calc
