#pragma once

#include "calc/calc_state.h"
#include "design/bindings.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {

/// An option of the window and the choice it selects.
template <typename Choice> struct OptionButton
{
    QRadioButton* button;
    Choice choice;
};

template <typename Choice, std::size_t size>
using OptionButtons = std::array<OptionButton<Choice>, size>;

/// A button of the window and the command it runs.
struct CommandButton
{
    QPushButton* button;
    calc::Command command;
};

/// The controls that the window and its builder use once they are made, by their names in the
/// design; the window owns them all.
struct Form1Controls
{
    // Fields of the calculator's state.
    QLineEdit* Text1; // voltage drop, %
    QLineEdit* Text2; // power, W
    QLineEdit* Text3; // current, A
    QLineEdit* Text4; // line length, m
    QLineEdit* Text5; // cross-section, mm²

    // Command1 to Command7, in the order of design::commandButtons, each with its command.
    std::array<CommandButton, design::commandButtons.size()> commandButtons;

    // Option10 to Option14 in Frame2, Option3 to Option9 inside Shape3, Option2 and Option1 in
    // Frame1.
    OptionButtons<calc::VoltageChoice, design::voltageGroup.options.size()> voltageOptions;
    OptionButtons<calc::PowerFactorChoice, design::powerFactorGroup.options.size()>
        powerFactorOptions;
    OptionButtons<calc::SystemKind, design::systemGroup.options.size()> systemOptions;

    QLabel* Image1; // banner

    /// The text box of a field: Text2 for calc::Field::Text2.
    QLineEdit* textBox(calc::Field field) const;
    /// The button of a command: Command6 for calc::Command::Corrente.
    QPushButton* button(calc::Command command) const;
};

} // namespace ui
