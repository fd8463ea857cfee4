#pragma once

#include "calc/calc_state.h"
#include "calc/calculations.h"

#include <array>
#include <optional>
#include <string>

namespace calc {

/// The operations that write a result: corrente writes Text3, ampere Text2, caduta Text1.
enum class Operation { Corrente, Ampere, Caduta };

/// Runs an operation on the state: corrente, ampere or caduta of calculations.h.
CommandResult run(Operation operation, CalcState& state, const NumberText& numbers);

/// The field an operation writes its result into: Field::Text3 for Operation::Corrente.
Field resultField(Operation operation);

/// What the results shown were computed from: for each field that holds a result, the operation
/// that wrote it, the text it wrote, and the texts and selections it read then. A field holds a
/// result from its operation's success until it is typed into, reset by its Clear, or no longer
/// shows the text written; a result is out of date while what its operation read differs from
/// what the state holds now. Selecting an option computes nothing: it only makes the results
/// that read it out of date, until the option is put back.
class ResultOrigins
{
public:
    /// Takes note of an operation's outcome, `state` as it stands just after it: a success
    /// records what the operation read, its result then current; a failure records nothing
    /// new. A field that no longer shows what was written into it (Text1 that corrente
    /// emptied) holds no result any more.
    void ran(Operation operation, const CalcState& state, const CommandResult& result);

    /// Forgets the result `field` held: the user typed into it, or its Clear reset it.
    void replaced(Field field);

    /// The operation whose result `field` holds in `state`; none when it holds none (never
    /// computed, typed into, cleared, or showing another text than the one written).
    std::optional<Operation> origin(Field field, const CalcState& state) const;

    /// Whether `field` holds a result that no longer matches `state`: a text or a selection its
    /// operation read differs from what it read then, compared as texts and choices. After
    /// corrente on "460" W, a power of "460,0" makes Text3 out of date and "460" again current.
    bool outOfDate(Field field, const CalcState& state) const;

private:
    struct Origin
    {
        std::string written;
        CalcState read;
    };
    // By operation: each operation writes one field of its own.
    std::array<std::optional<Origin>, 3> m_origins;
};

} // namespace calc
