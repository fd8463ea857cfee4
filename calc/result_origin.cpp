#include "calc/result_origin.h"

#include <algorithm>
#include <cstddef>

namespace calc {

namespace {

std::size_t indexOf(Field field)
{
    return static_cast<std::size_t>(field);
}

} // namespace

void ResultOrigins::ran(Command command, const CalcState& state, const CommandResult& result)
{
    const CommandEntry& ran = entry(command);
    if (result && ran.kind == CommandKind::Computes)
        m_origins[indexOf(ran.writes)]
            = Origin { command, state.text(ran.writes), state, ++m_runs };
    for (const Field field : allFields) {
        std::optional<Origin>& origin = m_origins[indexOf(field)];
        if (origin && origin->written != state.text(field))
            origin.reset();
    }
}

void ResultOrigins::replaced(Field field)
{
    m_origins[indexOf(field)].reset();
}

const ResultOrigins::Origin* ResultOrigins::originOf(Field field, const CalcState& state) const
{
    const std::optional<Origin>& origin = m_origins[indexOf(field)];
    return origin && origin->written == state.text(field) ? &*origin : nullptr;
}

std::optional<Command> ResultOrigins::origin(Field field, const CalcState& state) const
{
    const Origin* origin = originOf(field, state);
    return origin ? std::optional(origin->command) : std::nullopt;
}

// Whether what the origin's command read, as the table lists it, differs from `state`.
bool ResultOrigins::readsOtherwise(const Origin& origin, const CalcState& state) const
{
    const CommandEntry& command = entry(origin.command);
    const CalcState& read = origin.read;
    return std::ranges::any_of(allFields,
               [&](Field f) { return command.reads.has(f) && read.text(f) != state.text(f); })
        || (command.readsSystem && read.systemKind != state.systemKind)
        || (command.readsVoltage && read.voltageChoice != state.voltageChoice)
        || (command.readsPowerFactor && read.powerFactorChoice != state.powerFactorChoice);
}

// The results a command read are only those computed before it: a power that Calcola Potenza
// wrote from the current later gave nothing to the current. So the walk goes back in time and
// ends, even where two commands read each other's results.
void ResultOrigins::addToRunAgain(
    const Origin& origin, const CalcState& state, std::vector<Command>& commands) const
{
    bool stale = readsOtherwise(origin, state);
    for (const Field field : allFields) {
        const Origin* read
            = entry(origin.command).reads.has(field) ? originOf(field, state) : nullptr;
        if (!read || read->order >= origin.order)
            continue;
        addToRunAgain(*read, state, commands);
        // Each field has one command of its own: it is listed once its result is found stale.
        stale = stale || std::ranges::find(commands, read->command) != commands.end();
    }
    if (stale && std::ranges::find(commands, origin.command) == commands.end())
        commands.push_back(origin.command);
}

bool ResultOrigins::outOfDate(Field field, const CalcState& state) const
{
    return !toRunAgain(field, state).empty();
}

std::vector<Command> ResultOrigins::toRunAgain(Field field, const CalcState& state) const
{
    std::vector<Command> commands;
    if (const Origin* origin = originOf(field, state))
        addToRunAgain(*origin, state, commands);
    return commands;
}

} // namespace calc
