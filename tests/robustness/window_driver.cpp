/*
 * Looks up a window's controls by object name, works them with synthetic mouse and key events, and
 * reads back what they show, so that a test can compare the window with the calculation core.
 * Controls keeps raw pointers into the window it was built from, so it must not be used after that
 * window is gone. Its shown() turns the widgets into a CalcState, and runOnModel() applies to such
 * a state the calculation a button stands for. An action that may open a modal box goes through
 * closingMessageBoxes(), since the box would otherwise hold up the test.
 */
#include "window_driver.h"

#include "calc/calculations.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace robustness {

namespace {

// The search covers the whole tree below the window and matches class as well as name, so a
// control of another class counts as missing. qFatal ends the program, which is why callers use
// the result without a null check.
template <typename T> T* find(QWidget& window, const char* name)
{
    T* widget = window.findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("the window has no %s named %s", T::staticMetaObject.className(), name);
    return widget;
}

// Empty when no option is checked and also when two are: with V400 and V230 both checked, the
// first sets `checked` and the second finds it set and gives up.
template <typename Choice>
std::optional<Choice> checkedChoice(const std::vector<std::pair<QRadioButton*, Choice>>& group)
{
    std::optional<Choice> checked;
    for (const auto& [option, choice] : group) {
        if (option->isChecked()) {
            if (checked)
                return std::nullopt;
            checked = choice;
        }
    }
    return checked;
}

// Null when the group has no such choice. click() dereferences its argument, so a null must not
// reach it.
template <typename Choice>
QRadioButton* optionOf(const std::vector<std::pair<QRadioButton*, Choice>>& group, Choice choice)
{
    for (const auto& [option, c] : group) {
        if (c == choice)
            return option;
    }
    return nullptr;
}

} // namespace

Controls::Controls(QWidget& window)
    : window(window)
{
    using enum Command;
    using enum calc::VoltageChoice;
    using enum calc::PowerFactorChoice;
    // The order matters: text() and shown() cast between calc::Field and the index in this array.
    texts = { find<QLineEdit>(window, "Text1"), find<QLineEdit>(window, "Text2"),
        find<QLineEdit>(window, "Text3"), find<QLineEdit>(window, "Text4"),
        find<QLineEdit>(window, "Text5") };
    // The numbers in the names do not follow the order of the commands (Command6 is Corrente,
    // Command2 is Cdt), so each pair is spelled out.
    buttons = { { find<QPushButton>(window, "Command1"), Potenza },
        { find<QPushButton>(window, "Command6"), Corrente },
        { find<QPushButton>(window, "Command2"), Cdt },
        { find<QPushButton>(window, "Command3"), ClearCurrent },
        { find<QPushButton>(window, "Command5"), ClearPower },
        { find<QPushButton>(window, "Command7"), ClearCdt } };
    systems = { { find<QRadioButton>(window, "Option2"), calc::SystemKind::Trifase },
        { find<QRadioButton>(window, "Option1"), calc::SystemKind::Monofase } };
    voltages = { { find<QRadioButton>(window, "Option10"), V400 },
        { find<QRadioButton>(window, "Option11"), V230 },
        { find<QRadioButton>(window, "Option12"), V110 },
        { find<QRadioButton>(window, "Option13"), V24 },
        { find<QRadioButton>(window, "Option14"), V12 } };
    powerFactors = { { find<QRadioButton>(window, "Option3"), Cosfi1 },
        { find<QRadioButton>(window, "Option4"), Cosfi095 },
        { find<QRadioButton>(window, "Option5"), Cosfi09 },
        { find<QRadioButton>(window, "Option6"), Cosfi085 },
        { find<QRadioButton>(window, "Option7"), Cosfi08 },
        { find<QRadioButton>(window, "Option8"), Cosfi07 },
        { find<QRadioButton>(window, "Option9"), Cosfi06 } };
    // Searched as plain QWidget, so the name alone decides and the class of a label or picture may
    // change.
    for (const char* name : { "Label1(0)", "Label2", "Label3", "Label4", "Label6", "Frame1",
             "Frame2", "Shape1(0)", "Shape1(1)", "Shape3", "Image1" })
        all.push_back(find<QWidget>(window, name));
    all.insert(all.end(), texts.begin(), texts.end());
    for (const auto& [button, command] : buttons)
        all.push_back(button);
    for (const auto& [option, choice] : systems)
        all.push_back(option);
    for (const auto& [option, choice] : voltages)
        all.push_back(option);
    for (const auto& [option, choice] : powerFactors)
        all.push_back(option);
}

QPushButton* Controls::button(Command command) const
{
    for (const auto& [button, c] : buttons) {
        if (c == command)
            return button;
    }
    return nullptr;
}

QRadioButton* Controls::option(calc::SystemKind choice) const
{
    return optionOf(systems, choice);
}
QRadioButton* Controls::option(calc::VoltageChoice choice) const
{
    return optionOf(voltages, choice);
}
QRadioButton* Controls::option(calc::PowerFactorChoice choice) const
{
    return optionOf(powerFactors, choice);
}

// The selections are checked before any text is copied. Texts are taken as they stand, unparsed,
// so the state can hold something that is not a number.
std::optional<calc::CalcState> Controls::shown() const
{
    const auto system = checkedChoice(systems);
    const auto volts = checkedChoice(voltages);
    const auto cosfi = checkedChoice(powerFactors);
    if (!system || !volts || !cosfi)
        return std::nullopt;
    calc::CalcState state;
    for (std::size_t i = 0; i < texts.size(); ++i)
        state.text(static_cast<calc::Field>(i)) = texts[i]->text().toStdString();
    state.systemKind = *system;
    state.voltageChoice = *volts;
    state.powerFactorChoice = *cosfi;
    return state;
}

// Changes `state` in place. A calculation returns false when it yields no value, while the
// clearing commands cannot fail and return true. The last return is reached only by a value
// outside the enumeration.
bool runOnModel(Command command, calc::CalcState& state, const calc::NumberText& numbers)
{
    switch (command) {
    case Command::Potenza: return calc::ampere(state, numbers).has_value();
    case Command::Corrente: return calc::corrente(state, numbers).has_value();
    case Command::Cdt: return calc::caduta(state, numbers).has_value();
    case Command::ClearCurrent: calc::clearCurrent(state); return true;
    case Command::ClearPower: calc::clearPower(state); return true;
    case Command::ClearCdt: calc::clearVoltageDrop(state); return true;
    }
    return false;
}

QStringList closingMessageBoxes(const std::function<void()>& action, const CloseWay& closeWay)
{
    QStringList closed;
    // Runs from the timer and once more after the action. It holds `closed` by reference, so both
    // uses add to the same list, in the order the boxes are put away.
    auto closeOpenBoxes = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            closed << box->text();
            switch (closeWay()) {
            case 0: QTest::keyClick(box, Qt::Key_Escape); break;
            case 1: QTest::keyClick(box, Qt::Key_Return); break;
            // A box without buttons gets no click here, stays visible and ends in the qFatal
            // below.
            default:
                if (!box->buttons().isEmpty())
                    QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
                break;
            }
            // Stops the program, because a modal box that stays open would keep its event loop
            // running and action() would not return.
            if (box->isVisible())
                qFatal("a message box would not close: %s", qPrintable(box->text()));
        }
    };
    // A modal box runs its own event loop inside the action; the timer fires in that loop.
    QTimer closer;
    // With interval 0 the timer fires each time the event loop has dealt with its pending events,
    // so a box is closed soon after it appears.
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, closeOpenBoxes);
    closer.start();
    action();
    // A box that does not block, or that a queued event opens, may come up only after action() has
    // returned; this round of events lets it appear.
    QCoreApplication::processEvents();
    closer.stop();
    // The timer is stopped by now, so this direct call takes the boxes still open.
    closeOpenBoxes();
    return closed;
}

// The loop is needed for message boxes that are not modal, which activeModalWidget() does not
// report. Other windows that are not modal do not count.
bool modalLeftOpen()
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return true;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // A keyboard reports the key of a character beyond Latin-1 by its code point.
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        // Key and text travel separately: "a" goes out as Key_A with the text "a", so case is kept
        // without a Shift modifier.
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

// The first typed character replaces the selection. An empty `text` has no such character, so
// Delete has to clear the field.
void retype(QLineEdit* field, const QString& text)
{
    click(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    typeText(field, text);
}

// Replaces the clipboard's content and does not restore it. The field gets the text as one
// insertion instead of key by key.
void pasteOver(QLineEdit* field, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    click(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

} // namespace robustness
