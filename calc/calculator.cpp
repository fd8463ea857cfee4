/*
 * Keeps the field texts and the record of where results came from in step: typing, commands and
 * reset touch both, while selecting a choice changes the state alone.
 */
#include "calc/calculator.h"

#include <utility>

namespace calc {

Calculator::Calculator(RegionalSettings settings)
    : m_numbers(std::move(settings))
{
}

void Calculator::setSettings(RegionalSettings settings)
{
    // Texts already in the fields are not rewritten; the next command parses them under the new
    // settings.
    m_numbers = NumberText(std::move(settings));
}

void Calculator::reset()
{
    m_state = {};
    m_origins = {};
}

bool Calculator::setText(Field field, std::string text)
{
    std::string& shown = m_state.text(field);
    if (shown == text)
        return false;
    shown = std::move(text);
    m_origins.replaced(field);
    return true;
}

void Calculator::select(SystemKind kind)
{
    m_state.systemKind = kind;
}

void Calculator::select(VoltageChoice choice)
{
    m_state.voltageChoice = choice;
}

void Calculator::select(PowerFactorChoice choice)
{
    m_state.powerFactorChoice = choice;
}

CommandResult Calculator::run(Command command)
{
    const CommandEntry& ran = entry(command);
    const CommandResult result = ran.function(m_state, m_numbers);
    // A failed calculation is passed on too, since corrente may have emptied Text1 while Text3
    // kept its old result.
    if (ran.kind == CommandKind::Clears)
        m_origins.replaced(ran.writes);
    else
        m_origins.ran(command, m_state, result);
    return result;
}

} // namespace calc
