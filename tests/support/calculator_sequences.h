#pragma once

// Sequences of what a user does, from the initial state, and which results then say that they
// are out of date with the buttons they name: one table for the calculator itself and for the
// web module that wraps it, each test driving its own front.

#include "calc/calc_state.h"
#include "calc/commands.h"

#include <map>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace support {

/// A text handed in for a field, as typed or pasted.
struct Type
{
    calc::Field field;
    std::string text;
};

/// An option selected.
using Select = std::variant<calc::SystemKind, calc::VoltageChoice, calc::PowerFactorChoice>;

/// A button pressed: a calculation or a Clear.
struct Run
{
    calc::Command command;
};

using Step = std::variant<Type, Select, Run>;

struct Sequence
{
    const char* name; // also the test's name
    std::vector<Step> steps;
    // The results out of date afterwards, each with the commands to press again in order.
    std::map<calc::Field, std::vector<calc::Command>> outOfDate;
};

/// The sequence's name, which also names the test.
inline void PrintTo(const Sequence& sequence, std::ostream* os)
{
    *os << sequence.name;
}

namespace sequences {

using enum calc::Field;
using enum calc::Command;
using enum calc::SystemKind;
using enum calc::VoltageChoice;
using enum calc::PowerFactorChoice;

// Trifase, 400 V, Cosfi 0,85, 7500 W: the current; then a drop over 40 m of 4 mm².
inline const std::vector<Step> threePhase { Select(Trifase), Select(V400), Select(Cosfi085),
    Type { Text2, "7500" }, Run { Corrente }, Type { Text4, "40" }, Type { Text5, "4" } };

inline std::vector<Step> then(std::vector<Step> first, const std::vector<Step>& more)
{
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

} // namespace sequences

/// The table: a result read from an out-of-date result is out of date too, transitively, and
/// current again once the data are put back; a Clear or a typed text ends a result and so the
/// chain through it; a text handed back unchanged is no edit.
inline std::vector<Sequence> calculatorSequences()
{
    using namespace sequences;
    const std::vector<Step> current = then(threePhase, {});
    const std::vector<Step> drop = then(threePhase, { Run { Caduta } });
    // 2 A at 230 V Monofase: 460 W; then 400 V, and the current from that power, and its drop.
    const std::vector<Step> chainOfTwo { Select(Monofase), Type { Text3, "2" }, Run { Ampere },
        Select(V400), Run { Corrente }, Type { Text4, "25" }, Type { Text5, "2,5" },
        Run { Caduta } };
    return {
        { "NothingComputed", {}, {} },
        { "CurrentThenMonofase", then(current, { Select(Monofase) }), { { Text3, { Corrente } } } },
        { "DropFromACurrentOutOfDateByAnOption",
            then(current, { Select(Monofase), Run { Caduta } }),
            { { Text1, { Corrente, Caduta } }, { Text3, { Corrente } } } },
        { "DropThenAnOptionBothRead", then(drop, { Select(V230) }),
            { { Text1, { Corrente, Caduta } }, { Text3, { Corrente } } } },
        { "DropThenAnOptionOnlyTheCurrentRead", then(drop, { Select(Cosfi1) }),
            { { Text1, { Corrente, Caduta } }, { Text3, { Corrente } } } },
        { "DropThenAPowerTyped", then(drop, { Type { Text2, "8000" } }),
            { { Text1, { Corrente, Caduta } }, { Text3, { Corrente } } } },
        { "DropFromACurrentOutOfDateByAPowerTyped",
            then(current, { Type { Text2, "8000" }, Run { Caduta } }),
            { { Text1, { Corrente, Caduta } }, { Text3, { Corrente } } } },
        { "ChainOfTwo", chainOfTwo,
            { { Text1, { Ampere, Corrente, Caduta } }, { Text2, { Ampere } },
                { Text3, { Ampere, Corrente } } } },
        { "ChainOfTwoRenewedInTheOrderNamed",
            then(chainOfTwo, { Run { Ampere }, Run { Corrente }, Run { Caduta } }), {} },
        { "OptionPutBack",
            then(drop, { Select(Monofase), Select(V230), Select(Trifase), Select(V400) }), {} },
        { "PowerTypedAndTypedBack", then(drop, { Type { Text2, "8000" }, Type { Text2, "7500" } }),
            {} },
        { "PressedAgainInTheOrderNamed",
            then(current, { Select(Monofase), Run { Caduta }, Run { Corrente }, Run { Caduta } }),
            {} },
        { "CurrentClearedInTheMiddle", then(drop, { Select(Cosfi1), Run { ClearCurrent } }),
            { { Text1, { Caduta } } } },
        { "PowerClearedInTheMiddle", then(chainOfTwo, { Run { ClearPower } }),
            { { Text1, { Corrente, Caduta } }, { Text3, { Corrente } } } },
        { "CurrentTypedInTheMiddle", then(drop, { Select(Cosfi1), Type { Text3, "20" } }),
            { { Text1, { Caduta } } } },
        { "CurrentTypedOverWithItsOwnDigits",
            then(drop, { Select(Cosfi1), Type { Text3, "" }, Type { Text3, "12,7507650459028" } }),
            {} },
        { "CurrentHandedBackUnchanged",
            then(current,
                { Type { Text3, "12,7507650459028" }, Type { Text2, "7500" }, Select(V230) }),
            { { Text3, { Corrente } } } },
        { "ClearOfAZeroCurrent",
            { Run { Corrente }, Run { ClearCurrent }, Select(V400), Type { Text4, "3" } }, {} },
        { "FailedDropKeepsTheOldOne",
            then(drop, { Select(Monofase), Type { Text5, "0" }, Run { Caduta } }),
            { { Text1, { Corrente, Caduta } }, { Text3, { Corrente } } } },
        { "CurrentAgainEmptiesTheDrop", then(drop, { Select(Monofase), Run { Corrente } }), {} },
    };
}

} // namespace support
