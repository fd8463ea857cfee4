#pragma once

#include "calc/calc_state.h"
#include "calc/commands.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calc {

/// What the results shown were computed from: for each field that holds a result, the command
/// that wrote it, the text it wrote, and the texts and selections it read then. A field holds a
/// result from its command's success until it is typed into, reset by its Clear, or no longer
/// shows the text written. A result is out of date while what its command read differs from
/// what the state holds now, or while a field it read holds a result out of date itself (the
/// drop from a current whose power changed). Selecting an option computes nothing: it only
/// makes the results that read it out of date, until the option is put back.
class ResultOrigins
{
public:
    /// Takes note of a computing command's outcome, `state` as it stands just after it: a
    /// success records what the command read, its result then current; a failure records
    /// nothing new. A field that no longer shows what was written into it (Text1 that corrente
    /// emptied) holds no result any more.
    void ran(Command command, const CalcState& state, const CommandResult& result);

    /// Forgets the result `field` held: the user typed into it, or its Clear reset it.
    void replaced(Field field);

    /// The command whose result `field` holds in `state`; none when it holds none (never
    /// computed, typed into, cleared, or showing another text than the one written).
    std::optional<Command> origin(Field field, const CalcState& state) const;

    /// Whether `field` holds a result that no longer matches `state`: a text or a selection its
    /// command read differs from what it read then, compared as texts and choices, or a field
    /// it read holds a result that is out of date. After corrente on "460" W, a power of
    /// "460,0" makes Text3 out of date and "460" again current.
    bool outOfDate(Field field, const CalcState& state) const;

    /// The commands to run again, in order, to bring `field` up to date: first those of the
    /// out-of-date results it was computed from, then its own. Empty while it is current.
    /// After corrente, caduta and Monofase: Corrente, then Caduta for Text1.
    std::vector<Command> toRunAgain(Field field, const CalcState& state) const;

private:
    struct Origin
    {
        Command command;
        std::string written;
        CalcState read;
        std::uint64_t order; // when it was computed: a result reads only those before it
    };

    const Origin* originOf(Field field, const CalcState& state) const;
    bool readsOtherwise(const Origin& origin, const CalcState& state) const;
    void addToRunAgain(
        const Origin& origin, const CalcState& state, std::vector<Command>& commands) const;

    // By the field written: each computing command writes one field of its own.
    std::array<std::optional<Origin>, allFields.size()> m_origins;
    std::uint64_t m_runs = 0;
};

} // namespace calc
