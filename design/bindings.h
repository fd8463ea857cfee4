#pragma once

#include "calc/calc_state.h"
#include "calc/commands.h"
#include "design/controls.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// What each control of the design stands for in the calculator: the field a text box shows, the
// command a button runs, the choice an option selects. Front ends map controls through these
// tables, never through the order of an enum.

namespace design {

/// A text box, the field of the state it shows, and the label that names it (its accessible
/// name, and the name given in failure messages).
struct FieldBox
{
    calc::Field field;
    const Control* textBox;
    const Control* label;
};

// clang-format off
inline constexpr auto fieldBoxes = std::to_array<FieldBox>({
    { calc::Field::Text1, find("Text1"), find("Label4") },
    { calc::Field::Text2, find("Text2"), find("Label1(0)") },
    { calc::Field::Text3, find("Text3"), find("Label2") },
    { calc::Field::Text4, find("Text4"), find("Label3") },
    { calc::Field::Text5, find("Text5"), find("Label6") },
});
// clang-format on

/// The text box of a field and its label: fieldBox(calc::Field::Text2).label->caption is
/// "Potenza Watt".
constexpr const FieldBox& fieldBox(calc::Field field)
{
    return *std::ranges::find(fieldBoxes, field, &FieldBox::field);
}

/// A button and the calculator's command it runs.
struct CommandButton
{
    const Control* button;
    calc::Command command;
};

// clang-format off
inline constexpr auto commandButtons = std::to_array<CommandButton>({
    { find("Command1"), calc::Command::Ampere },
    { find("Command6"), calc::Command::Corrente },
    { find("Command2"), calc::Command::Caduta },
    { find("Command3"), calc::Command::ClearCurrent },
    { find("Command5"), calc::Command::ClearPower },
    { find("Command7"), calc::Command::ClearVoltageDrop },
});
// clang-format on

/// The button of a command: commandButton(calc::Command::Corrente).button->name is "Command6".
constexpr const CommandButton& commandButton(calc::Command command)
{
    return *std::ranges::find(commandButtons, command, &CommandButton::command);
}

/// An option and the choice it selects.
template <typename Choice> struct Option
{
    const Control* control;
    Choice choice;
};

/// The options of one of the state's three selections, from top to bottom: its legend, the
/// frame that holds them (null where they stand on the window), and each option's choice.
template <typename Choice, std::size_t size> struct OptionGroup
{
    std::string_view legend;
    const Control* frame;
    std::array<Option<Choice>, size> options;

    /// The option that selects `choice`.
    constexpr const Control& optionOf(Choice choice) const
    {
        return *std::ranges::find(options, choice, &Option<Choice>::choice)->control;
    }
};

// clang-format off
inline constexpr OptionGroup<calc::VoltageChoice, 5> voltageGroup {
    find("Frame2")->caption, find("Frame2"), { {
        { find("Option10"), calc::VoltageChoice::V400 },
        { find("Option11"), calc::VoltageChoice::V230 },
        { find("Option12"), calc::VoltageChoice::V110 },
        { find("Option13"), calc::VoltageChoice::V24 },
        { find("Option14"), calc::VoltageChoice::V12 },
    } } };

// The power factors stand on the window inside the outline Shape3, with no frame of their own.
inline constexpr OptionGroup<calc::PowerFactorChoice, 7> powerFactorGroup {
    "Cosfi", nullptr, { {
        { find("Option3"), calc::PowerFactorChoice::Cosfi1 },
        { find("Option4"), calc::PowerFactorChoice::Cosfi095 },
        { find("Option5"), calc::PowerFactorChoice::Cosfi09 },
        { find("Option6"), calc::PowerFactorChoice::Cosfi085 },
        { find("Option7"), calc::PowerFactorChoice::Cosfi08 },
        { find("Option8"), calc::PowerFactorChoice::Cosfi07 },
        { find("Option9"), calc::PowerFactorChoice::Cosfi06 },
    } } };

inline constexpr OptionGroup<calc::SystemKind, 2> systemGroup {
    find("Frame1")->caption, find("Frame1"), { {
        { find("Option2"), calc::SystemKind::Trifase },
        { find("Option1"), calc::SystemKind::Monofase },
    } } };
// clang-format on

namespace detail {

template <typename Entry, std::size_t size, typename Key>
constexpr bool eachOnce(const std::array<Entry, size>& entries, Key Entry::*key)
{
    return std::ranges::all_of(entries,
        [&](const Entry& entry) { return std::ranges::count(entries, entry.*key, key) == 1; });
}

// A control named in these tables but missing from the design is null, which stops the build
// here: no constant expression reads through a null pointer.
constexpr bool is(const Control* control, Kind kind)
{
    return control->kind == kind;
}

template <typename Choice, std::size_t size>
constexpr bool wellFormed(const OptionGroup<Choice, size>& group)
{
    return eachOnce(group.options, &Option<Choice>::choice)
        && eachOnce(group.options, &Option<Choice>::control)
        && std::ranges::all_of(group.options, [&](const Option<Choice>& option) {
               return is(option.control, Kind::Option)
                   && containerOf(*option.control) == group.frame;
           });
}

constexpr std::size_t optionCount()
{
    return static_cast<std::size_t>(std::ranges::count(controls, Kind::Option, &Control::kind));
}

} // namespace detail

static_assert(detail::eachOnce(fieldBoxes, &FieldBox::field)
        && std::ranges::all_of(fieldBoxes,
            [](const FieldBox& box) {
                return detail::is(box.textBox, Kind::TextBox) && detail::is(box.label, Kind::Label);
            }),
    "each field once, shown in a text box and named by a label");
static_assert(detail::eachOnce(commandButtons, &CommandButton::command)
        && detail::eachOnce(commandButtons, &CommandButton::button)
        && commandButtons.size() == calc::commands.size()
        && std::ranges::all_of(commandButtons,
            [](const CommandButton& entry) { return detail::is(entry.button, Kind::Button); }),
    "each command of the calculator run by one button of its own");
static_assert(detail::wellFormed(voltageGroup) && detail::wellFormed(powerFactorGroup)
        && detail::wellFormed(systemGroup)
        && voltageGroup.options.size() + powerFactorGroup.options.size()
                + systemGroup.options.size()
            == detail::optionCount(),
    "each choice once in its group, each option of the design in one group, in the group's frame");

} // namespace design
