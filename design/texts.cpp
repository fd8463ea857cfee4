/*
 * Composes the window's help texts from the captions and legends of the controls themselves, so a
 * caption changed there changes in these sentences too. A control is first traced to its entry
 * among the command buttons or the field boxes; the command or field found there then picks the
 * sentence. Tooltips and accessible descriptions share the same helpers, which keeps what is shown
 * and what is read aloud in step. Nothing is stored between calls, and an empty result means there
 * is nothing to say.
 */
#include "design/texts.h"

#include "calc/calculations.h"
#include "design/bindings.h"
#include "design/join.h"

namespace design {

namespace {

using calc::Command;
using detail::join;

std::string_view labelOf(calc::Field field)
{
    return fieldBox(field).label->caption;
}

std::string_view captionOf(calc::SystemKind kind)
{
    return systemGroup.optionOf(kind).caption;
}

// Matches by address, so the control must be the very object the table points to; an equal copy is
// not found and gives null.
const CommandButton* commandOf(const Control& control)
{
    for (const CommandButton& entry : commandButtons)
        if (entry.button == &control)
            return &entry;
    return nullptr;
}

const FieldBox* fieldOf(const Control& control)
{
    // The label counts as well as the text box, so callers that mean only the text box must
    // compare again.
    for (const FieldBox& box : fieldBoxes)
        if (box.textBox == &control || box.label == &control)
            return &box;
    return nullptr;
}

// "k = 1,73 per Trifase, k = 1 per Monofase"
std::string systemFactors(const calc::NumberText& numbers)
{
    using calc::SystemKind;
    return join({ "k = ", numbers.toText(calc::systemFactor(SystemKind::Trifase)), " per ",
        captionOf(SystemKind::Trifase),
        ", k = ", numbers.toText(calc::systemFactor(SystemKind::Monofase)), " per ",
        captionOf(SystemKind::Monofase) });
}

// Three buttons read "Clear": their tooltip and description name the field each resets.
std::string whatClears(Command command)
{
    // The verbs differ because the clears do: current and power go back to "0", the voltage drop
    // becomes empty text. The calculating commands give an empty string, which
    // accessibleDescription relies on, as it asks for any command button.
    switch (command) {
    case Command::ClearCurrent: return join({ "Riporta a 0 ", labelOf(calc::Field::Text3) });
    case Command::ClearPower: return join({ "Riporta a 0 ", labelOf(calc::Field::Text2) });
    case Command::ClearVoltageDrop: return join({ "Svuota ", labelOf(calc::Field::Text1) });
    case Command::Ampere:
    case Command::Corrente:
    case Command::Caduta: return {};
    }
    return {};
}

std::string commandToolTip(Command command, const calc::NumberText& numbers)
{
    using calc::Field;
    const std::string_view power = labelOf(Field::Text2);
    const std::string_view current = labelOf(Field::Text3);
    // Voltage and cosfi are chosen in option groups, not typed in fields, so their names are
    // legends.
    const std::string_view volts = voltageGroup.legend;
    const std::string_view cosfi = powerFactorGroup.legend;
    switch (command) {
    case Command::Ampere:
        return join({ power, " = ", volts, " × ", current, " × ", cosfi, " × k\n",
            systemFactors(numbers) });
    case Command::Corrente:
        return join({ current, " = ", power, " ÷ (", volts, " × k × ", cosfi, ")\n",
            systemFactors(numbers) });
    case Command::Caduta:
        // For 100 m, 2,5 mm², 10 A, 400 V and k = 1,73, with a resistivity of 0,022: R = 0,022 ×
        // 100 ÷ 2,5 = 0,88 and the drop is 100 × 1,73 × 10 × 0,88 ÷ 400 = 3,806 %.
        return join({ labelOf(Field::Text1), " = 100 × k × ", current, " × R ÷ ", volts,
            "\nR = ", numbers.toText(calc::resistivity), " Ω·mm²/m × ", labelOf(Field::Text4),
            " ÷ ", labelOf(Field::Text5), "\n", systemFactors(numbers), "; il ", cosfi,
            " non entra nel calcolo" });
    case Command::ClearCurrent:
    case Command::ClearPower:
    case Command::ClearVoltageDrop: return whatClears(command);
    }
    return {};
}

// What the length counts under each system: the drop is computed over the conductor it falls
// on, once (k = 1) in Monofase, where that conductor runs out and back.
std::string_view lengthUnder(calc::SystemKind kind)
{
    switch (kind) {
    case calc::SystemKind::Monofase:
        return "l'intera lunghezza del conduttore, andata e ritorno (il doppio del percorso della "
               "linea)";
    case calc::SystemKind::Trifase: return "la lunghezza della linea";
    }
    return {};
}

std::string lengthRule()
{
    using calc::SystemKind;
    return join({ "Lunghezza in metri del conduttore su cui cade la tensione:\nin ",
        captionOf(SystemKind::Monofase), " ", lengthUnder(SystemKind::Monofase), ";\nin ",
        captionOf(SystemKind::Trifase), " ", lengthUnder(SystemKind::Trifase), "." });
}

std::string fieldToolTip(calc::Field field)
{
    switch (field) {
    case calc::Field::Text4: return lengthRule();
    case calc::Field::Text1:
    case calc::Field::Text2:
    case calc::Field::Text3:
    case calc::Field::Text5: return {};
    }
    return {};
}

} // namespace

std::string toolTip(const Control& control, const calc::NumberText& numbers)
{
    if (const CommandButton* entry = commandOf(control))
        return commandToolTip(entry->command, numbers);
    // A field's label gets the same tooltip as its text box.
    if (const FieldBox* box = fieldOf(control))
        return fieldToolTip(box->field);
    return {};
}

std::string_view accessibleName(const Control& control)
{
    // The banner is a picture of these words.
    if (control.kind == Kind::Picture)
        return "Vornalt — Corrente · Potenza · Caduta di tensione";
    const FieldBox* box = fieldOf(control);
    return box && box->textBox == &control ? box->label->caption : control.caption;
}

std::string accessibleDescription(const Control& control)
{
    if (const CommandButton* entry = commandOf(control))
        return whatClears(entry->command);
    const FieldBox* box = fieldOf(control);
    // Only the text box is described; its label, though it shows the tooltip, gets an empty
    // description.
    return box && box->textBox == &control ? fieldToolTip(box->field) : std::string();
}

// The units must agree with the formulas of commandToolTip: the factor 100 makes Text1 a
// percentage, and a resistivity in Ω·mm²/m needs metres and mm².
std::string_view unitOf(calc::Field field)
{
    switch (field) {
    case calc::Field::Text1: return "%";
    case calc::Field::Text2: return "W";
    case calc::Field::Text3: return "A";
    case calc::Field::Text4: return "m";
    case calc::Field::Text5: return "mm²";
    }
    return {};
}

std::string systemNote(calc::Field field, calc::SystemKind kind)
{
    // The line's own length, what anyone would type, needs no word.
    if (field != calc::Field::Text4 || kind != calc::SystemKind::Monofase)
        return {};
    return join({ "In ", captionOf(kind), ": ", lengthUnder(kind), "." });
}

std::string outOfDateDescription(const std::vector<calc::Command>& toPressAgain)
{
    if (toPressAgain.empty())
        return {};
    std::string text = "Calcolato con dati diversi da quelli attuali: premere di nuovo ";
    for (const calc::Command command : toPressAgain) {
        // The first command is recognised by value, not by position, so the list must not repeat
        // it.
        if (command != toPressAgain.front())
            text += ", poi ";
        text += join({ "«", commandButton(command).button->caption, "»" });
    }
    return text + ".";
}

} // namespace design
