#pragma once

// Drives the window the way a user does, for the window tests and the robustness tests: its
// controls found by their names in the design, with what each stands for, keys typed into the
// widget with the focus, and the message boxes it opens closed as they come up.

#include "calc/calc_state.h"
#include "calc/number_text.h"
#include "design/bindings.h"
#include "ui/main_window.h"
#include "ui/utf8.h"

#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace support {

/// A design's text (UTF-8) as Qt holds it.
using ui::fromUtf8;

/// The object name of a field's text box: "Text2" for calc::Field::Text2.
inline QString nameOf(calc::Field field)
{
    return fromUtf8(design::fieldBox(field).textBox->name);
}

/// The label naming a field's text box: "Potenza Watt" for calc::Field::Text2.
inline QString labelOf(calc::Field field)
{
    return fromUtf8(design::fieldBox(field).label->caption);
}

/// A shown, active window under the given settings, with the focus where it starts.
std::unique_ptr<ui::MainWindow> openWindow(calc::RegionalSettings settings);

/// The window's control of that object name and class, or null.
template <typename T> T* control(QWidget& window, const QString& name)
{
    return window.findChild<T*>(name);
}

/// The names of the options checked in the window, sorted.
QStringList checkedOptions(QWidget& window);

/// The names of the options standing for a state's three selections, sorted.
QStringList optionsOf(const calc::CalcState& state);

/// A button of the window and the calculator's command it must run.
using Command = calc::Command;

/// The window's controls by their design names; fails the test when one is missing.
struct Controls
{
    explicit Controls(QWidget& window);

    QWidget& window;
    std::array<QLineEdit*, design::fieldBoxes.size()> texts; // beside design::fieldBoxes
    std::vector<std::pair<QPushButton*, Command>> buttons;
    std::vector<std::pair<QRadioButton*, calc::SystemKind>> systems;
    std::vector<std::pair<QRadioButton*, calc::VoltageChoice>> voltages;
    std::vector<std::pair<QRadioButton*, calc::PowerFactorChoice>> powerFactors;
    std::vector<QWidget*> all; // every named control, labels, frames and pictures too

    QLineEdit* text(calc::Field field) const;
    QPushButton* button(Command command) const;
    QRadioButton* option(calc::SystemKind choice) const;
    QRadioButton* option(calc::VoltageChoice choice) const;
    QRadioButton* option(calc::PowerFactorChoice choice) const;

    /// The texts the five fields show, as a state with the selections the options show. Empty
    /// when a group has not exactly one option checked.
    std::optional<calc::CalcState> shown() const;
};

/// Runs a command on a state, as the calculator's table runs it, without the window.
bool runOnModel(Command command, calc::CalcState& state, const calc::NumberText& numbers);

/// How a message box is put away.
enum class CloseBy { Escape, Return, FirstButton };

/// Picks how to close each message box, in the order they come up.
using CloseWay = std::function<CloseBy()>;

/// What a message box showed when it was closed.
struct ClosedBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QWidget* parent; // the window it stands over, if any
};

/// From its creation to its end, closes every message box that comes up (modal ones from inside
/// their own event loop) in the way `closeWay` picks, and keeps what each one showed. A box that
/// will not close fails the test.
class MessageBoxCloser
{
public:
    explicit MessageBoxCloser(CloseBy way = CloseBy::Return);
    explicit MessageBoxCloser(CloseWay closeWay);

    /// Closes the boxes that are open now.
    void closeOpenBoxes();

    const QList<ClosedBox>& closed() const { return m_closed; }
    /// The texts of the boxes closed so far, in order.
    QStringList texts() const;

private:
    CloseWay m_closeWay;
    QList<ClosedBox> m_closed;
    QTimer m_timer;
};

/// Runs `action`, closing every message box it opens in the way `closeWay` picks, and returns
/// the texts of the boxes closed.
QStringList closingMessageBoxes(
    const std::function<void()>& action, const CloseWay& closeWay = [] { return CloseBy::Escape; });

/// Whether any message box or other modal window is still up.
bool modalLeftOpen();

/// Types `text` into `widget` key by key, as a keyboard would, characters beyond Latin-1 too.
void typeText(QWidget* widget, const QString& text);

/// Replaces a field's text by keyboard: clicks it, selects all, then types over it (or deletes
/// the selection when `text` is empty).
void typeInto(QLineEdit* field, const QString& text);

/// Puts `text` on the clipboard and pastes it into `field` with Ctrl+V, over its whole text.
void pasteOver(QLineEdit* field, const QString& text);

/// Clicks a widget in its middle with the left mouse button.
void click(QWidget* widget);

} // namespace support
