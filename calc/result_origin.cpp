/*
 * Dispatches the three operations and remembers, for each, the state left by its last success, so
 * a shown result can be told from typed text and checked against its inputs. Callers run an
 * operation first and then pass the resulting state to ran; replaced drops a record. The queries
 * go from field to operation to record, and outOfDate builds on origin.
 */
#include "calc/result_origin.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

namespace calc {

namespace {

// Both the field lookup and the sweep in ran walk this list, so an operation left out would never
// be found or reset.
constexpr std::array operations { Operation::Corrente, Operation::Ampere, Operation::Caduta };

std::size_t indexOf(Operation operation)
{
    // The enumerator's value is its slot in m_origins, so values must stay within that array's
    // size.
    return static_cast<std::size_t>(operation);
}

std::optional<Operation> operationWriting(Field field)
{
    // Searches resultField backwards, keeping the mapping in one place; Text4 and Text5 give
    // nullopt.
    for (const Operation operation : operations)
        if (resultField(operation) == field)
            return operation;
    return std::nullopt;
}

// Whether two states hold the same of what `operation` reads: the fields and selections its
// formula takes, as calculations.cpp reads them. The drop takes no power factor.
bool sameReading(Operation operation, const CalcState& a, const CalcState& b)
{
    const auto same = [&](std::initializer_list<Field> fields) {
        return std::ranges::all_of(fields, [&](Field f) { return a.text(f) == b.text(f); });
    };
    const bool supply = a.systemKind == b.systemKind && a.voltageChoice == b.voltageChoice;
    switch (operation) {
    case Operation::Corrente:
        return same({ Field::Text2 }) && supply && a.powerFactorChoice == b.powerFactorChoice;
    case Operation::Ampere:
        return same({ Field::Text3 }) && supply && a.powerFactorChoice == b.powerFactorChoice;
    case Operation::Caduta: return same({ Field::Text3, Field::Text4, Field::Text5 }) && supply;
    }
    return false;
}

} // namespace

CommandResult run(Operation operation, CalcState& state, const NumberText& numbers)
{
    switch (operation) {
    case Operation::Corrente: return corrente(state, numbers);
    case Operation::Ampere: return ampere(state, numbers);
    case Operation::Caduta: return caduta(state, numbers);
    }
    return {};
}

Field resultField(Operation operation)
{
    switch (operation) {
    case Operation::Corrente: return Field::Text3;
    case Operation::Ampere: return Field::Text2;
    case Operation::Caduta: return Field::Text1;
    }
    return Field::Text1;
}

void ResultOrigins::ran(Operation operation, const CalcState& state, const CommandResult& result)
{
    // The whole state is copied, but sameReading later compares only the operation's own inputs.
    if (result)
        m_origins[indexOf(operation)] = Origin { state.text(resultField(operation)), state };
    // Sweeps every slot, even after a failure, because an operation may change another's result
    // field. If ampere rewrites Text2, the record for Text3 survives, but outOfDate reports it
    // once Text2 differs from the text corrente read.
    for (const Operation each : operations) {
        std::optional<Origin>& origin = m_origins[indexOf(each)];
        if (origin && origin->written != state.text(resultField(each)))
            origin.reset();
    }
}

void ResultOrigins::replaced(Field field)
{
    if (const auto operation = operationWriting(field))
        m_origins[indexOf(*operation)].reset();
}

std::optional<Operation> ResultOrigins::origin(Field field, const CalcState& state) const
{
    const auto operation = operationWriting(field);
    if (!operation)
        return std::nullopt;
    const std::optional<Origin>& origin = m_origins[indexOf(*operation)];
    // Catches text changed without a call to replaced.
    if (!origin || origin->written != state.text(field))
        return std::nullopt;
    return operation;
}

bool ResultOrigins::outOfDate(Field field, const CalcState& state) const
{
    const auto operation = origin(field, state);
    if (!operation)
        return false;
    // origin has already found this slot filled, so the test on kept only guards the dereference.
    const std::optional<Origin>& kept = m_origins[indexOf(*operation)];
    return kept && !sameReading(*operation, kept->read, state);
}

} // namespace calc
