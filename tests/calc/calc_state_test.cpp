/*
 * Pins the state a fresh calculator starts from, the mapping from a field to its text, and the
 * numbers behind the system, voltage and power factor choices. Each test builds its own CalcState,
 * so no case depends on another.
 */
#include "calc/calc_state.h"

#include <gtest/gtest.h>

using namespace calc;

TEST(CalcState, StartsWithTheWindowsInitialTextsAndSelections)
{
    const CalcState state;
    EXPECT_EQ(state.Text1, "");
    EXPECT_EQ(state.Text2, "0");
    EXPECT_EQ(state.Text3, "0");
    EXPECT_EQ(state.Text4, "1");
    EXPECT_EQ(state.Text5, "1");
    EXPECT_EQ(state.systemKind, SystemKind::Trifase);
    // The three-phase factor is the rounded 1.73, not the square root of three; EXPECT_EQ compares
    // doubles exactly, so a more precise constant fails here.
    EXPECT_EQ(systemFactor(state), 1.73);
    EXPECT_EQ(voltage(state), 230);
    EXPECT_EQ(powerFactor(state), 1);
}

TEST(CalcState, TextOfAFieldIsThatFieldsMember)
{
    CalcState state;
    // Writing through text() must reach the member itself; were a copy returned, the checks below
    // would still see the initial "1" and "".
    state.text(Field::Text4) = "50";
    state.text(Field::Text1) = "5";
    EXPECT_EQ(state.Text4, "50");
    EXPECT_EQ(state.Text1, "5");
    // as_const makes the look-up go through a const state, which the writes above do not cover.
    EXPECT_EQ(std::as_const(state).text(Field::Text5), "1");
}

// The look-ups are the numbers the operations multiply by: a wrong table entry is a wrong
// result on every calculation with that choice.
TEST(CalcState, LookUpsGiveTheValueOfEachChoice)
{
    CalcState state;
    state.systemKind = SystemKind::Monofase;
    EXPECT_EQ(systemFactor(state), 1);
    state.systemKind = SystemKind::Trifase;
    EXPECT_EQ(systemFactor(state), 1.73);

    const std::pair<VoltageChoice, double> voltages[] = {
        { VoltageChoice::V400, 400 },
        { VoltageChoice::V230, 230 },
        { VoltageChoice::V110, 110 },
        { VoltageChoice::V24, 24 },
        { VoltageChoice::V12, 12 },
    };
    for (const auto& [choice, volts] : voltages) {
        state.voltageChoice = choice;
        EXPECT_EQ(voltage(state), volts);
    }

    const std::pair<PowerFactorChoice, double> factors[] = {
        { PowerFactorChoice::Cosfi1, 1.0 },
        { PowerFactorChoice::Cosfi095, 0.95 },
        { PowerFactorChoice::Cosfi09, 0.9 },
        { PowerFactorChoice::Cosfi085, 0.85 },
        { PowerFactorChoice::Cosfi08, 0.8 },
        { PowerFactorChoice::Cosfi07, 0.7 },
        { PowerFactorChoice::Cosfi06, 0.6 },
    };
    for (const auto& [choice, cosfi] : factors) {
        state.powerFactorChoice = choice;
        EXPECT_EQ(powerFactor(state), cosfi);
    }
}
