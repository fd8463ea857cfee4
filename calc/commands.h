#pragma once

#include "calc/calc_state.h"
#include "calc/calculations.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

// Every command of the calculator, once: what it is, what it reads, what it writes, and the
// function that does it. The calculator runs commands and judges their results from this table
// alone, and the front ends bind their buttons to its commands.

namespace calc {

/// What the calculator can be asked to do: the three calculations and the three Clears.
enum class Command { Ampere, Corrente, Caduta, ClearCurrent, ClearPower, ClearVoltageDrop };

/// Whether a command computes a result from what it reads, or resets a field.
enum class CommandKind { Computes, Clears };

/// A set of the five fields.
class Fields
{
public:
    constexpr Fields(std::initializer_list<Field> fields)
        : Fields(fields.begin(), fields.end())
    {
    }
    constexpr Fields(const Field* first, const Field* last)
    {
        for (; first != last; ++first)
            m_bits |= bit(*first);
    }

    constexpr bool has(Field field) const { return (m_bits & bit(field)) != 0; }
    constexpr bool within(const Fields& other) const { return (m_bits & ~other.m_bits) == 0; }
    constexpr bool empty() const { return m_bits == 0; }

private:
    static constexpr unsigned bit(Field field) { return 1U << static_cast<unsigned>(field); }

    unsigned m_bits = 0;
};

/// The five fields, in order.
inline constexpr std::array allFields { Field::Text1, Field::Text2, Field::Text3, Field::Text4,
    Field::Text5 };

/// One command: its kind, the texts and selections it reads, the field it writes, and what runs
/// it. A Clear reads nothing.
struct CommandEntry
{
    Command command;
    CommandKind kind;
    Fields reads;
    Field writes;
    bool readsSystem;
    bool readsVoltage;
    bool readsPowerFactor;
    CommandResult (*function)(CalcState&, const NumberText&);
};

namespace detail {

template <void (*reset)(CalcState&)>
constexpr CommandResult clearing(CalcState& state, const NumberText&)
{
    reset(state);
    return {};
}

} // namespace detail

// clang-format off
inline constexpr auto commands = std::to_array<CommandEntry>({
    // The drop takes no power factor: the cosfi does not enter the line's resistance.
    { Command::Ampere,   CommandKind::Computes, { Field::Text3 }, Field::Text2, true, true, true,
        ampere },
    { Command::Corrente, CommandKind::Computes, { Field::Text2 }, Field::Text3, true, true, true,
        corrente },
    { Command::Caduta,   CommandKind::Computes, { Field::Text3, Field::Text4, Field::Text5 },
        Field::Text1, true, true, false, caduta },
    { Command::ClearCurrent,     CommandKind::Clears, {}, Field::Text3, false, false, false,
        detail::clearing<clearCurrent> },
    { Command::ClearPower,       CommandKind::Clears, {}, Field::Text2, false, false, false,
        detail::clearing<clearPower> },
    { Command::ClearVoltageDrop, CommandKind::Clears, {}, Field::Text1, false, false, false,
        detail::clearing<clearVoltageDrop> },
});
// clang-format on

/// The table's entry of a command: entry(Command::Corrente).writes is Field::Text3.
constexpr const CommandEntry& entry(Command command)
{
    return *std::ranges::find(commands, command, &CommandEntry::command);
}

namespace detail {

constexpr bool inFields(Field field)
{
    return std::ranges::find(allFields, field) != allFields.end();
}

constexpr bool wellFormed()
{
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const CommandEntry& each = commands[i];
        if (std::ranges::count(commands, each.command, &CommandEntry::command) != 1)
            return false;
        if (!inFields(each.writes))
            return false;
        if (!each.reads.within(Fields { allFields.data(), allFields.data() + allFields.size() }))
            return false;
        if (each.kind == CommandKind::Clears && !each.reads.empty())
            return false;
        if (each.kind != CommandKind::Computes)
            continue;
        // A command that reads its own result would judge it against itself.
        if (each.reads.has(each.writes))
            return false;
        for (std::size_t j = i + 1; j < commands.size(); ++j)
            if (commands[j].kind == CommandKind::Computes && commands[j].writes == each.writes)
                return false;
    }
    return true;
}

} // namespace detail

static_assert(detail::wellFormed(),
    "each command once, reading and writing only the five fields; each computing command "
    "writes a field no other computing command writes, and not one it reads; a Clear reads "
    "nothing");

} // namespace calc
