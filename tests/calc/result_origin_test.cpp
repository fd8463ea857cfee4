/*
 * Checks which calculator fields count as computed results and which of those no longer match
 * their inputs. A case is a list of steps, each a function that changes a CalcState and, where a
 * front end would report it, tells a ResultOrigins record. The test replays the steps in order on
 * one fresh state and record, then asks the record about all five fields, passing the final state.
 * Option changes and unreported edits reach the record only through that state, so those cases
 * depend on it comparing rather than being told.
 */
#include "calc/result_origin.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

using namespace calc;

namespace calc {

// Stays in the namespace of Field, because GoogleTest finds PrintTo by argument-dependent lookup.
// The addition binds tighter than <<, so enumerator value 0 prints as Text1 in a failed comparison
// of field lists.
void PrintTo(Field field, std::ostream* os)
{
    *os << "Text" << static_cast<int>(field) + 1;
}

} // namespace calc

namespace {

// What a user does between and after commands, as the window and the page report it to the
// record: a command's outcome, a text typed into a field, a Clear, an option selected.
using Step = std::function<void(CalcState&, ResultOrigins&)>;

const NumberText italian(RegionalSettings::italian());

Step run(Command command)
{
    // The command is captured by value because the step runs long after run() has returned.
    return [command](CalcState& state, ResultOrigins& origins) {
        const CommandResult result = entry(command).function(state, italian);
        // The record is told after the function has worked on the state, and is told of failures
        // too: with "x" as power, corrente fails, and the earlier current must remain a result,
        // now out of date.
        origins.ran(command, state, result);
    };
}

Step type(Field field, const std::string& text)
{
    return [field, text](CalcState& state, ResultOrigins& origins) {
        state.text(field) = text;
        // Reporting the edit ends a result even when the text is identical: corrente writes 2,
        // typing 2 over it leaves Text3 with no result. Comparing texts alone could not tell the
        // two apart.
        origins.replaced(field);
    };
}

Step clear(Field field)
{
    return [field](CalcState& state, ResultOrigins& origins) {
        switch (field) {
        case Field::Text1: clearVoltageDrop(state); break;
        case Field::Text2: clearPower(state); break;
        case Field::Text3: clearCurrent(state); break;
        // Length and section have no clearing function here, so for them the step leaves the state
        // as it is and only reports the replacement.
        case Field::Text4:
        case Field::Text5: break;
        }
        origins.replaced(field);
    };
}

template <typename Choice> Step select(Choice choice)
{
    // The record parameter is unnamed because an option change is not reported. Selecting V400
    // after corrente makes the current out of date, and selecting V230 again makes it match once
    // more.
    return [choice](CalcState& state, ResultOrigins&) {
        // The type of the choice picks the member at compile time; whatever is neither SystemKind
        // nor VoltageChoice goes to the power factor.
        if constexpr (std::is_same_v<Choice, SystemKind>)
            state.systemKind = choice;
        else if constexpr (std::is_same_v<Choice, VoltageChoice>)
            state.voltageChoice = choice;
        else
            state.powerFactorChoice = choice;
    };
}

// A text changed with no word to the record, as a front end that missed an edit would leave it.
Step overwrite(Field field, const std::string& text)
{
    // After corrente has written 2, overwriting it with 3 must leave no result, which the record
    // can find out only by comparing the field with the text that was written.
    return [field, text](CalcState& state, ResultOrigins&) { state.text(field) = text; };
}

using enum Field;
using enum Command;
using enum SystemKind;
using enum VoltageChoice;
using enum PowerFactorChoice;

struct OriginCase
{
    const char* name;
    std::vector<Step> steps;
    // Both lists are compared as vectors, so they must name fields in the order Text1 to Text5.
    std::vector<Field> results; // the fields holding a computed result afterwards
    std::vector<Field> outOfDate; // those of them that no longer match their data
};

// Lets GoogleTest show the case name when a case fails, instead of a dump of the object's bytes.
void PrintTo(const OriginCase& c, std::ostream* os)
{
    *os << c.name;
}

// Single phase at 230 V, 460 W: corrente writes 2 A; over 25 m of 2,5 mm² caduta writes 0,88 %.
CalcState supply()
{
    // Voltage and power factor keep the defaults of CalcState; the case that puts back V230 and
    // Cosfi1 relies on these being the defaults. Text3 is not set, so cases that start with ampere
    // or caduta must type a current first.
    CalcState state;
    state.systemKind = Monofase;
    state.Text2 = "460";
    state.Text4 = "25";
    // The decimal separator is the Italian comma; a current typed as "2.5" is used below as an
    // input that makes ampere fail.
    state.Text5 = "2,5";
    return state;
}

std::vector<Step> after(std::initializer_list<Step> first, std::initializer_list<Step> then)
{
    std::vector<Step> steps(first);
    steps.insert(steps.end(), then);
    return steps;
}

// With auto, these braces give a std::initializer_list, whose array lives as long as the variable.
// At namespace scope that covers the whole run; the list must not be returned from a function.
const auto current = { run(Corrente) };
// The current is typed, not computed, so only the power becomes a result: 230 V times 2 A at Cosfi
// 1 gives 460 W.
const auto power = { type(Text3, "2"), run(Ampere) };
const auto drop = { type(Text3, "2"), run(Caduta) };

class ResultOriginTest : public testing::TestWithParam<OriginCase>
{
};

TEST_P(ResultOriginTest, SaysWhichResultsNoLongerMatchTheirData)
{
    const OriginCase& c = GetParam();
    CalcState state = supply();
    ResultOrigins origins;
    for (const Step& step : c.steps)
        step(state, origins);

    std::vector<Field> results;
    std::vector<Field> outOfDate;
    // All five fields are asked, so a result appearing in a field the case does not mention also
    // fails the test.
    for (const Field field : { Text1, Text2, Text3, Text4, Text5 }) {
        if (origins.origin(field, state))
            results.push_back(field);
        // Asked separately from origin, so a field reported out of date without holding a result
        // would show up. Being out of date also passes along the chain: after corrente and caduta,
        // typing 500 for 460 leaves the current text at 2, yet the drop computed from it must be
        // listed with Text3.
        if (origins.outOfDate(field, state))
            outOfDate.push_back(field);
    }
    // EXPECT rather than ASSERT, so a mismatch here still lets the second list be compared and
    // reported.
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(outOfDate, c.outOfDate);
}

// Each operation's inputs, changed and put back, and what is not among them; typing into a
// result, its Clear and a new run ending it; failures; the chain through the current, which is
// both corrente's result and the input of ampere and caduta.
INSTANTIATE_TEST_SUITE_P(Steps, ResultOriginTest,
    testing::Values(OriginCase { "nothing computed yet", {}, {}, {} },
        OriginCase { "corrente, nothing changed", current, { Text3 }, {} },
        OriginCase {
            "corrente, power typed", after(current, { type(Text2, "500") }), { Text3 }, { Text3 } },
        OriginCase { "corrente, the same power written otherwise is another text",
            after(current, { type(Text2, "460,0") }), { Text3 }, { Text3 } },
        OriginCase { "corrente, power typed and typed back",
            after(current, { type(Text2, "500"), type(Text2, "460") }), { Text3 }, {} },
        OriginCase {
            "corrente, Trifase", after(current, { select(Trifase) }), { Text3 }, { Text3 } },
        OriginCase { "corrente, 400 V", after(current, { select(V400) }), { Text3 }, { Text3 } },
        OriginCase {
            "corrente, Cosfi 0,6", after(current, { select(Cosfi06) }), { Text3 }, { Text3 } },
        OriginCase { "corrente, Trifase, 400 V, Cosfi 0,6 and each put back",
            after(current,
                { select(Trifase), select(V400), select(Cosfi06), select(Monofase), select(V230),
                    select(Cosfi1) }),
            { Text3 }, {} },
        OriginCase { "corrente, length and section are not its data",
            after(current, { type(Text4, "30"), type(Text5, "4") }), { Text3 }, {} },
        OriginCase { "corrente, current typed over: no result to date any more",
            after(current, { type(Text3, "2"), type(Text2, "500") }), {}, {} },
        OriginCase {
            "corrente, current cleared", after(current, { clear(Text3), select(V400) }), {}, {} },
        OriginCase { "corrente of 0 W, its Clear writing the same 0 ends the result",
            { type(Text2, "0"), run(Corrente), clear(Text3), select(V400) }, {}, {} },
        OriginCase { "corrente, current changed unreported: not the text written",
            after(current, { overwrite(Text3, "3"), select(V400) }), {}, {} },
        OriginCase { "corrente run again after its current was typed over, then 400 V",
            after(current, { type(Text3, "2"), run(Corrente), select(V400) }), { Text3 },
            { Text3 } },
        OriginCase { "corrente run again after a new power",
            after(current, { type(Text2, "920"), run(Corrente) }), { Text3 }, {} },
        OriginCase { "corrente failing on a new power records nothing: the old current is kept",
            after(current, { type(Text2, "x"), run(Corrente) }), { Text3 }, { Text3 } },
        OriginCase {
            "ampere, current typed", after(power, { type(Text3, "3") }), { Text2 }, { Text2 } },
        OriginCase { "ampere, Cosfi 0,9", after(power, { select(Cosfi09) }), { Text2 }, { Text2 } },
        OriginCase { "ampere, power typed over", after(power, { type(Text2, "7") }), {}, {} },
        OriginCase { "ampere, power cleared", after(power, { clear(Text2) }), {}, {} },
        OriginCase { "ampere failing on a new current",
            after(power, { type(Text3, "2.5"), run(Ampere) }), { Text2 }, { Text2 } },
        OriginCase {
            "caduta, Cosfi 0,6 is not its data", after(drop, { select(Cosfi06) }), { Text1 }, {} },
        OriginCase {
            "caduta, length typed", after(drop, { type(Text4, "30") }), { Text1 }, { Text1 } },
        OriginCase {
            "caduta, section typed", after(drop, { type(Text5, "4") }), { Text1 }, { Text1 } },
        OriginCase {
            "caduta, current typed", after(drop, { type(Text3, "3") }), { Text1 }, { Text1 } },
        OriginCase { "caduta, 12 V", after(drop, { select(V12) }), { Text1 }, { Text1 } },
        OriginCase { "caduta, Trifase", after(drop, { select(Trifase) }), { Text1 }, { Text1 } },
        OriginCase { "caduta, drop cleared", after(drop, { clear(Text1) }), {}, {} },
        OriginCase { "caduta failing on a section of 0 keeps the old drop, out of date",
            after(drop, { type(Text5, "0"), run(Caduta) }), { Text1 }, { Text1 } },
        OriginCase { "corrente then caduta, power typed: the drop from that current too",
            after(current, { run(Caduta), type(Text2, "500") }), { Text1, Text3 },
            { Text1, Text3 } },
        OriginCase { "corrente, caduta, corrente again: the drop emptied holds no result",
            after(current, { run(Caduta), select(V400), run(Corrente) }), { Text3 }, {} },
        OriginCase { "corrente failing after caduta empties the drop",
            after(current, { run(Caduta), type(Text2, ""), run(Corrente) }), { Text3 }, { Text3 } },
        OriginCase { "ampere and caduta from one current, current typed: both out of date",
            after(power, { run(Caduta), type(Text3, "3") }), { Text1, Text2 }, { Text1, Text2 } },
        OriginCase { "ampere and caduta from one current, current cleared to 0",
            after(power, { run(Caduta), clear(Text3) }), { Text1, Text2 }, { Text1, Text2 } },
        OriginCase { "corrente then ampere writes back the power corrente read",
            after(current, { run(Ampere) }), { Text2, Text3 }, {} },
        OriginCase { "corrente, then ampere at Cosfi 0,9 writes another power, then Cosfi 1",
            after(current, { select(Cosfi09), run(Ampere), select(Cosfi1) }), { Text2, Text3 },
            { Text2, Text3 } }));

} // namespace
