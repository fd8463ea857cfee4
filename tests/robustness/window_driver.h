#pragma once

// Drives the window the way a user does: through its controls found by their design names,
// keys sent to the widget with the focus, and message boxes closed as they come up.

#include "calc/calc_state.h"
#include "calc/number_text.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace robustness {

/// A button of the window and the core command it must run.
enum class Command { Potenza, Corrente, Cdt, ClearCurrent, ClearPower, ClearCdt };

/// The window's controls by their design names; fails the test when one is missing.
struct Controls
{
    explicit Controls(QWidget& window);

    QWidget& window;
    std::array<QLineEdit*, 5> texts; // Text1..Text5, in the order of calc::Field
    std::vector<std::pair<QPushButton*, Command>> buttons;
    std::vector<std::pair<QRadioButton*, calc::SystemKind>> systems;
    std::vector<std::pair<QRadioButton*, calc::VoltageChoice>> voltages;
    std::vector<std::pair<QRadioButton*, calc::PowerFactorChoice>> powerFactors;
    std::vector<QWidget*> all; // every named control, labels, frames and pictures too

    QLineEdit* text(calc::Field field) const { return texts[static_cast<std::size_t>(field)]; }
    QPushButton* button(Command command) const;
    QRadioButton* option(calc::SystemKind choice) const;
    QRadioButton* option(calc::VoltageChoice choice) const;
    QRadioButton* option(calc::PowerFactorChoice choice) const;

    /// The texts the five fields show, as a state with the selections the options show. Empty
    /// when a group has not exactly one option checked.
    std::optional<calc::CalcState> shown() const;
};

/// Runs a core command on a state, as the button would.
bool runOnModel(Command command, calc::CalcState& state, const calc::NumberText& numbers);

/// How a message box is put away: 0 Escape, 1 Enter, 2 a click on its first button.
using CloseWay = std::function<int()>;

/// Runs `action`, closing every message box it opens (modal ones from inside their own event
/// loop) in the way `closeWay` picks, and returns the texts of the boxes closed.
QStringList closingMessageBoxes(
    const std::function<void()>& action, const CloseWay& closeWay = [] { return 0; });

/// Whether any message box or other modal window is still up.
bool modalLeftOpen();

/// Types `text` into `widget` key by key, as a keyboard would, characters beyond Latin-1 too.
void typeText(QWidget* widget, const QString& text);

/// Clicks `field`, selects its text and types `text` over it.
void retype(QLineEdit* field, const QString& text);

/// Puts `text` on the clipboard and pastes it into `field` with Ctrl+V, over its whole text.
void pasteOver(QLineEdit* field, const QString& text);

/// Clicks a widget in its middle with the left mouse button.
void click(QWidget* widget);

} // namespace robustness
