#pragma once

#include "calc/calc_state.h"
#include "calc/commands.h"
#include "calc/number_text.h"
#include "calc/result_origin.h"

#include <optional>
#include <string>
#include <vector>

namespace calc {

/// The calculator that a front end shows: the state, the regional settings it reads and writes
/// numbers under, and what each result was computed from. A front end hands it what the user
/// types and selects and the commands pressed, and shows what it says.
class Calculator
{
public:
    explicit Calculator(RegionalSettings settings = RegionalSettings::italian());

    const CalcState& state() const { return m_state; }
    const NumberText& numbers() const { return m_numbers; }

    /// Reads and writes numbers under other settings from now on; the state stays.
    void setSettings(RegionalSettings settings);

    /// Back to the initial state, every result forgotten; the settings stay.
    void reset();

    /// Sets a field's text as a front end hands it. A text other than the field's is the
    /// user's: a result the field held ends there, and true is returned. The same text handed
    /// again is no edit (false): a view that shows the calculator's own text back changes
    /// nothing.
    bool setText(Field field, std::string text);

    /// Selects a choice. It computes nothing: the results that read it are out of date until
    /// it is put back.
    void select(SystemKind kind);
    void select(VoltageChoice choice);
    void select(PowerFactorChoice choice);

    /// Runs a command: a calculation or a Clear. Returns what failed, in which field; the texts
    /// it wrote before failing stay (corrente empties Text1 first).
    CommandResult run(Command command);

    /// What a field shows.
    const std::string& text(Field field) const { return m_state.text(field); }

    /// The command whose result a field shows; none for a text of the user's or a Clear's.
    std::optional<Command> origin(Field field) const { return m_origins.origin(field, m_state); }

    /// Whether a field shows a result that no longer matches the data (see ResultOrigins).
    bool outOfDate(Field field) const { return m_origins.outOfDate(field, m_state); }

    /// The commands to run again, in order, to bring a field up to date; empty while current.
    std::vector<Command> toRunAgain(Field field) const
    {
        return m_origins.toRunAgain(field, m_state);
    }

private:
    CalcState m_state;
    NumberText m_numbers;
    ResultOrigins m_origins;
};

} // namespace calc
