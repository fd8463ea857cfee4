/*
 * Runs the calculator's commands on whole CalcState values and compares the whole state afterwards
 * with the one expected, so a command that touches a field it should leave alone fails too. Rows
 * of OperationCase go through the Operation fixture and must succeed; rows of FailureCase go
 * through Failure and must report an error kind and a field. Both kinds of row are built with
 * state, which starts from the initial state, and with, which changes texts in a copy. The tests
 * at the end run several commands on one state, where the text that one writes is the input of the
 * next.
 */
#include "calc/calculations.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace calc;

namespace {

using Command = std::function<CommandResult(CalcState&, const NumberText&)>;

// One run that must succeed: command works on a copy of before, reading and writing numbers under
// settings, and must leave exactly after.
struct OperationCase
{
    const char* name;
    RegionalSettings settings;
    Command command;
    CalcState before;
    CalcState after; // the whole state afterwards: nothing else may change
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name; without
// it a failing row would show up as a dump of its bytes.
void PrintTo(const OperationCase& c, std::ostream* os)
{
    *os << c.name;
}

// Texts not listed keep what a default CalcState holds, and many rows rely on that: power and
// current start as "0", the drop starts empty, and length and section read as 1.
CalcState state(SystemKind system, VoltageChoice volts, PowerFactorChoice cosfi,
    std::initializer_list<std::pair<Field, const char*>> texts = {})
{
    CalcState s;
    s.systemKind = system;
    s.voltageChoice = volts;
    s.powerFactorChoice = cosfi;
    for (const auto& [field, text] : texts)
        s.text(field) = text;
    return s;
}

// Takes the state by value, so the shared constants below are never changed and a row can build
// both its before and its after from the same one.
CalcState with(CalcState s, std::initializer_list<std::pair<Field, const char*>> texts)
{
    for (const auto& [field, text] : texts)
        s.text(field) = text;
    return s;
}

const auto it = RegionalSettings::italian();
const auto en = RegionalSettings::decimalPoint();
using enum SystemKind;
using enum VoltageChoice;
using enum PowerFactorChoice;
using F = Field;

// The drop "7" is there to be lost: corrente must empty Text1, and a state whose drop was already
// empty could not show it.
const CalcState mono230 = state(Monofase, V230, Cosfi1, { { F::Text1, "7" }, { F::Text2, "460" } });
// 96 / (24 * 0.8) comes out just below 5 in doubles; only the rounding to 15 digits turns it into
// the text "5".
const CalcState mono24 = state(Monofase, V24, Cosfi08, { { F::Text2, "96" } });
const CalcState mono12 = state(Monofase, V12, Cosfi1, { { F::Text2, "6" } });
// The old drop "9" must outlive ampere, which writes 400 * 1 * 1.73 = 692 into Text2 and leaves
// Text1 alone.
const CalcState tri400 = state(Trifase, V400, Cosfi1, { { F::Text1, "9" }, { F::Text3, "1" } });
const CalcState mono12c = state(Monofase, V12, Cosfi06, { { F::Text3, "10" } });
// Power 999 and cosfi 0.7 are decoys that must not enter the drop. With the initial section of 1
// the resistance is 0.022 * 50 / 1 = 1.1, and 100 * 5 * 1.1 / 110 gives 5.
const CalcState drop110 = state(
    Monofase, V110, Cosfi07, { { F::Text2, "999" }, { F::Text3, "5" }, { F::Text4, "50" } });
// Its texts use the decimal point, so it belongs with en: under it, "12.5" is not a number. The
// resistance is 0.022 * 30 / 2.5 = 0.264, and 100 * 1.73 * 12.5 * 0.264 / 400 gives 1.42725.
const CalcState dropEn = state(
    Trifase, V400, Cosfi1, { { F::Text3, "12.5" }, { F::Text4, "30" }, { F::Text5, "2.5" } });

// Empty on purpose: it only ties the one test body to its two tables, Examples and Grouping.
class Operation : public testing::TestWithParam<OperationCase>
{
};

TEST_P(Operation, WritesItsResultAndNothingElse)
{
    const auto& c = GetParam();
    // The parameter is const and the commands change the state in place, so each run needs its own
    // copy.
    CalcState s = c.before;
    const auto result = c.command(s, NumberText(c.settings));
    // The streamed text is evaluated only when the assertion fails, which is the one case in which
    // the result holds an error to ask for its kind.
    ASSERT_TRUE(result.has_value()) << "kind " << static_cast<int>(result.error().kind);
    // Compares choices and texts together. The grouped row shows why: the power must still read
    // "2.300" as typed, not be rewritten as "2300".
    EXPECT_EQ(s, c.after);
}

// The three initial rows start from a changed text and end in the default state, which pins the
// initial texts as well as the formulas. A negative current is no error: 12 * -10 * 0.6 gives
// "-72".
INSTANTIATE_TEST_SUITE_P(Examples, Operation,
    testing::Values(
        OperationCase { "corrente initial", it, corrente,
            with(CalcState {}, { { F::Text1, "3" }, { F::Text3, "8" } }), CalcState {} },
        OperationCase {
            "ampere initial", it, ampere, with(CalcState {}, { { F::Text2, "8" } }), CalcState {} },
        OperationCase {
            "caduta initial", it, caduta, CalcState {}, with(CalcState {}, { { F::Text1, "0" } }) },
        OperationCase { "corrente 460 W at 230 V empties the drop", it, corrente, mono230,
            with(mono230, { { F::Text1, "" }, { F::Text3, "2" } }) },
        OperationCase { "corrente one step below five shows 5", it, corrente, mono24,
            with(mono24, { { F::Text3, "5" } }) },
        OperationCase {
            "corrente half", it, corrente, mono12, with(mono12, { { F::Text3, "0,5" } }) },
        OperationCase {
            "corrente half en", en, corrente, mono12, with(mono12, { { F::Text3, "0.5" } }) },
        OperationCase { "corrente grouped power", it, corrente,
            with(mono230, { { F::Text2, "2.300" } }),
            with(mono230, { { F::Text1, "" }, { F::Text2, "2.300" }, { F::Text3, "10" } }) },
        OperationCase { "ampere three-phase uses 1.73", it, ampere, tri400,
            with(tri400, { { F::Text2, "692" } }) },
        OperationCase {
            "ampere cosfi 0,6", it, ampere, mono12c, with(mono12c, { { F::Text2, "72" } }) },
        OperationCase { "ampere negative current", it, ampere,
            with(mono12c, { { F::Text3, "-10" } }),
            with(mono12c, { { F::Text3, "-10" }, { F::Text2, "-72" } }) },
        OperationCase { "caduta single-phase ignores cosfi and power", it, caduta, drop110,
            with(drop110, { { F::Text1, "5" } }) },
        OperationCase { "caduta three-phase en", en, caduta, dropEn,
            with(dropEn, { { F::Text1, "1.42725" } }) },
        // Only a section of zero stops the drop: a negative one gives a negative drop.
        OperationCase { "caduta negative section", it, caduta,
            with(drop110, { { F::Text5, "-1" } }),
            with(drop110, { { F::Text5, "-1" }, { F::Text1, "-5" } }) }));

// Rows whose last digit shown depends on the order and grouping of the products and quotients.
// With the rows above they tell each formula from every other way of computing it from the same
// factors with products and quotients, as a search over realistic inputs found them: 14 for
// corrente ((P / c) / (V * k) among them), 14 for ampere, and 66014 for caduta, such as
// ((100 * (k * I)) * R) / V or (0.022 / S) * L for R.
INSTANTIATE_TEST_SUITE_P(Grouping, Operation,
    testing::Values(OperationCase { "corrente divides once by the product", it, corrente,
                        state(Monofase, V110, Cosfi08, { { F::Text2, "4" } }),
                        state(Monofase, V110, Cosfi08,
                            { { F::Text2, "4" }, { F::Text3, "0,0454545454545455" } }) },
        OperationCase { "corrente multiplies V by k first", it, corrente,
            state(Trifase, V110, Cosfi07, { { F::Text2, "1" } }),
            state(Trifase, V110, Cosfi07,
                { { F::Text2, "1" }, { F::Text3, "0,00750694392312889" } }) },
        OperationCase { "corrente multiplies by c last", it, corrente,
            state(Trifase, V400, Cosfi09, { { F::Text2, "6" } }),
            state(Trifase, V400, Cosfi09,
                { { F::Text2, "6" }, { F::Text3, "0,00963391136801541" } }) },
        OperationCase { "corrente at 24 V three-phase, cosfi 0,6", it, corrente,
            state(Trifase, V24, Cosfi06, { { F::Text2, "8192" } }),
            state(
                Trifase, V24, Cosfi06, { { F::Text2, "8192" }, { F::Text3, "328,83750802826" } }) },
        OperationCase { "ampere multiplies V by I first", it, ampere,
            state(Trifase, V110, Cosfi06, { { F::Text3, "2,11221259938854" } }),
            state(Trifase, V110, Cosfi06,
                { { F::Text3, "2,11221259938854" }, { F::Text2, "241,172434598184" } }) },
        OperationCase { "ampere multiplies by c, then by k", it, ampere,
            state(Trifase, V110, Cosfi095, { { F::Text3, "0,0262743037309511" } }),
            state(Trifase, V110, Cosfi095,
                { { F::Text3, "0,0262743037309511" }, { F::Text2, "4,75" } }) },
        OperationCase { "caduta multiplies k by I first", it, caduta,
            state(Trifase, V230, Cosfi1, { { F::Text3, "4,3" } }),
            state(Trifase, V230, Cosfi1,
                { { F::Text3, "4,3" }, { F::Text1, "0,0711556521739131" } }) },
        OperationCase { "caduta divides 0.022 L by S", it, caduta,
            state(Trifase, V110, Cosfi1, { { F::Text3, "4,3" }, { F::Text5, "1,5" } }),
            state(Trifase, V110, Cosfi1,
                { { F::Text3, "4,3" }, { F::Text5, "1,5" }, { F::Text1, "0,0991866666666667" } }) },
        OperationCase { "caduta multiplies 0.022 by L before dividing", it, caduta,
            state(Monofase, V230, Cosfi1,
                { { F::Text3, "18" }, { F::Text4, "3" }, { F::Text5, "1,5" } }),
            state(Monofase, V230, Cosfi1,
                { { F::Text3, "18" }, { F::Text4, "3" }, { F::Text5, "1,5" },
                    { F::Text1, "0,344347826086957" } }) },
        OperationCase { "caduta multiplies k I by R before 100", it, caduta,
            state(Monofase, V400, Cosfi1,
                { { F::Text3, "35" }, { F::Text4, "5" }, { F::Text5, "1,5" } }),
            state(Monofase, V400, Cosfi1,
                { { F::Text3, "35" }, { F::Text4, "5" }, { F::Text5, "1,5" },
                    { F::Text1, "0,641666666666666" } }) },
        OperationCase { "caduta of 34,2 A three-phase over 18 m of 70 mmq", it, caduta,
            state(Trifase, V400, Cosfi1,
                { { F::Text3, "34,2" }, { F::Text4, "18" }, { F::Text5, "70" } }),
            state(Trifase, V400, Cosfi1,
                { { F::Text3, "34,2" }, { F::Text4, "18" }, { F::Text5, "70" },
                    { F::Text1, "0,0836776285714285" } }) }));

// Failures stop at the failing step: the output keeps its text, earlier changes stay, and the
// error names the field the window must point at.
struct FailureCase
{
    const char* name;
    Command command;
    CalcState before;
    CalcErrorKind kind;
    // Not simply the field read last: when a drop overflows, it may be the current, the length or
    // the section, depending on the row.
    Field field;
    // Equal to before except for corrente, which has already emptied the drop in Text1 when it
    // finds the power unreadable.
    CalcState after;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class Failure : public testing::TestWithParam<FailureCase>
{
};

// The settings are fixed to the Italian ones, so the texts of these rows use a decimal comma and a
// point is a grouping character.
TEST_P(Failure, StopsAndNamesTheField)
{
    const auto& c = GetParam();
    CalcState s = c.before;
    const auto result = c.command(s, NumberText(it));
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().kind, c.kind);
    // The error's field is itself optional, so the comparison also fails when the command left it
    // empty.
    EXPECT_EQ(result.error().field, std::optional(c.field));
    EXPECT_EQ(s, c.after);
}

// Valid input for each of the commands, with five different texts, so that a row fails only
// through the texts it replaces and a write to the wrong field shows.
const CalcState filled = state(Trifase, V230, Cosfi09,
    { { F::Text1, "3,2" }, { F::Text2, "1000" }, { F::Text3, "4" }, { F::Text4, "20" },
        { F::Text5, "2,5" } });

// The ampere rows overflow at different steps: 230 * 1e306 is already past the largest double,
// about 1.8e308, while 230 * 6e305 * 0.9 = 1.24e308 still fits and only the factor 1.73 goes
// beyond it. The caduta rows with several bad texts fix the reading order as length, section,
// current, and the division by zero is reported only after the current has been read. A tiny
// section overflows alone: 0.022 * 20 / 1e-310 is 4.4e309.
INSTANTIATE_TEST_SUITE_P(Errors, Failure,
    testing::Values(FailureCase { "corrente empty power", corrente,
                        with(filled, { { F::Text2, "" } }), CalcErrorKind::NotANumber, F::Text2,
                        with(filled, { { F::Text2, "" }, { F::Text1, "" } }) },
        FailureCase { "corrente power too large", corrente, with(filled, { { F::Text2, "1e309" } }),
            CalcErrorKind::Overflow, F::Text2,
            with(filled, { { F::Text2, "1e309" }, { F::Text1, "" } }) },
        FailureCase { "ampere unit after current", ampere, with(filled, { { F::Text3, "4 A" } }),
            CalcErrorKind::NotANumber, F::Text3, with(filled, { { F::Text3, "4 A" } }) },
        FailureCase { "ampere product overflows", ampere, with(filled, { { F::Text3, "1e306" } }),
            CalcErrorKind::Overflow, F::Text3, with(filled, { { F::Text3, "1e306" } }) },
        FailureCase { "ampere last factor overflows", ampere,
            with(filled, { { F::Text3, "6e305" } }), CalcErrorKind::Overflow, F::Text3,
            with(filled, { { F::Text3, "6e305" } }) },
        FailureCase { "caduta zero cross-section", caduta, with(filled, { { F::Text5, "0" } }),
            CalcErrorKind::DivisionByZero, F::Text5, with(filled, { { F::Text5, "0" } }) },
        FailureCase { "caduta minus zero cross-section", caduta,
            with(filled, { { F::Text5, "-0,0" } }), CalcErrorKind::DivisionByZero, F::Text5,
            with(filled, { { F::Text5, "-0,0" } }) },
        FailureCase { "caduta reads length first", caduta,
            with(filled, { { F::Text4, "x" }, { F::Text5, "y" }, { F::Text3, "z" } }),
            CalcErrorKind::NotANumber, F::Text4,
            with(filled, { { F::Text4, "x" }, { F::Text5, "y" }, { F::Text3, "z" } }) },
        FailureCase { "caduta reads section before current", caduta,
            with(filled, { { F::Text5, "2.5" }, { F::Text3, "z" } }), CalcErrorKind::NotANumber,
            F::Text5, with(filled, { { F::Text5, "2.5" }, { F::Text3, "z" } }) },
        FailureCase { "caduta bad current", caduta, with(filled, { { F::Text3, "" } }),
            CalcErrorKind::NotANumber, F::Text3, with(filled, { { F::Text3, "" } }) },
        FailureCase { "caduta tiny section overflows resistance", caduta,
            with(filled, { { F::Text5, "1e-310" } }), CalcErrorKind::Overflow, F::Text5,
            with(filled, { { F::Text5, "1e-310" } }) },
        FailureCase { "caduta drop overflows", caduta,
            with(filled, { { F::Text3, "1e300" }, { F::Text4, "1e300" } }), CalcErrorKind::Overflow,
            F::Text3, with(filled, { { F::Text3, "1e300" }, { F::Text4, "1e300" } }) },
        FailureCase { "caduta drop overflows through the length", caduta,
            with(filled, { { F::Text3, "1" }, { F::Text4, "1e308" }, { F::Text5, "1" } }),
            CalcErrorKind::Overflow, F::Text4,
            with(filled, { { F::Text3, "1" }, { F::Text4, "1e308" }, { F::Text5, "1" } }) },
        FailureCase { "caduta drop overflows through a thin conductor", caduta,
            with(filled, { { F::Text3, "1" }, { F::Text4, "1" }, { F::Text5, "1e-309" } }),
            CalcErrorKind::Overflow, F::Text5,
            with(filled, { { F::Text3, "1" }, { F::Text4, "1" }, { F::Text5, "1e-309" } }) },
        FailureCase { "caduta reads the current before dividing by zero", caduta,
            with(filled, { { F::Text5, "0" }, { F::Text3, "x" } }), CalcErrorKind::NotANumber,
            F::Text3, with(filled, { { F::Text5, "0" }, { F::Text3, "x" } }) }));

// The three calls work on one state, so each comparison also proves that the earlier clears are
// still in place and that nothing else was reset.
TEST(Clear, ResetsOneFieldEach)
{
    CalcState s = filled;
    clearCurrent(s);
    EXPECT_EQ(s, with(filled, { { F::Text3, "0" } }));
    clearPower(s);
    EXPECT_EQ(s, with(filled, { { F::Text3, "0" }, { F::Text2, "0" } }));
    clearVoltageDrop(s);
    // The drop is cleared to an empty text, not to "0" like the other two; both are what a default
    // state holds.
    EXPECT_EQ(s, with(filled, { { F::Text3, "0" }, { F::Text2, "0" }, { F::Text1, "" } }));
}

// A result passes to the next operation through its 15-digit text, not as the unrounded double.
TEST(Chain, NextOperationReadsTheRoundedText)
{
    const NumberText numbers(it);
    CalcState s = state(Monofase, V230, Cosfi1, { { F::Text2, "3" } });
    // 3 / 230 = 0.01304347826086956..., which is stored cut to 15 significant digits.
    ASSERT_TRUE(corrente(s, numbers));
    EXPECT_EQ(s.Text3, "0,0130434782608696");
    // Reading that text back gives 0.0130434782608696 * 230 = 3.000000000000008, whose 15 digits
    // end in a 1.
    ASSERT_TRUE(ampere(s, numbers));
    // Through the unrounded current the power would come back as a whole 3.
    EXPECT_EQ(s.Text2, "3,00000000000001");
    // With the initial section of 1 the resistance becomes 0.022 * 100 = 2.2, so the drop is 100 *
    // 0.0130434782608696 * 2.2 / 230. Its fifteenth digit is a zero and is left out of the text.
    s.Text4 = "100";
    ASSERT_TRUE(caduta(s, numbers));
    EXPECT_EQ(s.Text1, "0,012476370510397");
}

// Where the settings' minus is U+2212, the keyboard still types '-', and a negative result is
// written with it: the next command must read it back as it stands.
TEST(Chain, NegativeResultUnderSettingsWithTheirOwnMinus)
{
    // The minus is not ASCII here, so reading "-10" and "-72" works only if the reader takes the
    // keyboard's '-' besides the settings' own sign.
    const NumberText numbers(RegionalSettings { ",", "\u00A0", "0", "\u2212", "+", "\u00D710^" });
    CalcState s = state(Monofase, V12, Cosfi06, { { F::Text3, "-10" } });
    ASSERT_TRUE(ampere(s, numbers));
    EXPECT_EQ(s.Text2, "-72");
    // Overwrites the typed current, so that the "-10" found below can only come from corrente: -72
    // / (12 * 0.6).
    s.Text3 = "0";
    ASSERT_TRUE(corrente(s, numbers));
    EXPECT_EQ(s.Text3, "-10");
}

} // namespace
