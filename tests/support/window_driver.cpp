/*
 * Finds a window's controls by their design names, sends them key and mouse events, and reads back
 * what they show as a calculator state. Controls looks everything up once, when it is built, and
 * keeps pointers the window still owns, so it must not outlive the window. MessageBoxCloser works
 * alongside a test's actions: its timer closes boxes from inside their own event loops, and
 * closingMessageBoxes wraps a single action in such a closer. A lookup through find that fails
 * ends the run, so a renamed control shows up at once.
 */
#include "tests/support/window_driver.h"

#include "calc/commands.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace support {

namespace {

template <typename T> T* find(QWidget& window, const QString& name)
{
    T* widget = control<T>(window, name);
    if (!widget)
        qFatal("the window has no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return widget;
}

template <typename T> T* find(QWidget& window, const design::Control* control)
{
    return find<T>(window, fromUtf8(control->name));
}

// The options of one choice, found by name, with the choice each stands for.
template <typename Choice, std::size_t size>
std::vector<std::pair<QRadioButton*, Choice>> optionGroup(
    QWidget& window, const design::OptionGroup<Choice, size>& design)
{
    std::vector<std::pair<QRadioButton*, Choice>> group;
    group.reserve(size);
    for (const design::Option<Choice>& option : design.options)
        group.emplace_back(find<QRadioButton>(window, option.control), option.choice);
    return group;
}

template <typename Choice>
std::optional<Choice> checkedChoice(const std::vector<std::pair<QRadioButton*, Choice>>& group)
{
    // Two checked options give the same empty result as none, so a caller gets a choice only when
    // exactly one is checked.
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

std::unique_ptr<ui::MainWindow> openWindow(calc::RegionalSettings settings)
{
    auto window = std::make_unique<ui::MainWindow>(std::move(settings));
    window->show();
    window->activateWindow();
    // A timeout is only warned about: the window is returned all the same, and checks that depend
    // on the focus may then fail.
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the window did not become active");
    return window;
}

QStringList checkedOptions(QWidget& window)
{
    QStringList names;
    for (QRadioButton* option : window.findChildren<QRadioButton*>())
        if (option->isChecked())
            names << option->objectName();
    // Sorting makes the list comparable with that of optionsOf, whatever order findChildren
    // returns. It sorts by text, so Option11 comes before Option2.
    names.sort();
    return names;
}

QStringList optionsOf(const calc::CalcState& state)
{
    QStringList names { fromUtf8(design::systemGroup.optionOf(state.systemKind).name),
        fromUtf8(design::voltageGroup.optionOf(state.voltageChoice).name),
        fromUtf8(design::powerFactorGroup.optionOf(state.powerFactorChoice).name) };
    names.sort();
    return names;
}

Controls::Controls(QWidget& window)
    : window(window)
{
    // texts[i] belongs to design::fieldBoxes[i]; text() and shown() rely on both keeping the same
    // index.
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = find<QLineEdit>(window, design::fieldBoxes[i].textBox);
    for (const design::CommandButton& entry : design::commandButtons)
        buttons.emplace_back(find<QPushButton>(window, entry.button), entry.command);
    systems = optionGroup(window, design::systemGroup);
    voltages = optionGroup(window, design::voltageGroup);
    powerFactors = optionGroup(window, design::powerFactorGroup);
    for (const design::Control& named : design::controls)
        all.push_back(find<QWidget>(window, &named));
}

QLineEdit* Controls::text(calc::Field field) const
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (design::fieldBoxes[i].field == field)
            return texts[i];
    }
    return nullptr;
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

std::optional<calc::CalcState> Controls::shown() const
{
    const auto system = checkedChoice(systems);
    const auto volts = checkedChoice(voltages);
    const auto cosfi = checkedChoice(powerFactors);
    // Checked first, because the choices are dereferenced below.
    if (!system || !volts || !cosfi)
        return std::nullopt;
    calc::CalcState state;
    for (std::size_t i = 0; i < texts.size(); ++i)
        state.text(design::fieldBoxes[i].field) = texts[i]->text().toStdString();
    state.systemKind = *system;
    state.voltageChoice = *volts;
    state.powerFactorChoice = *cosfi;
    return state;
}

bool runOnModel(Command command, calc::CalcState& state, const calc::NumberText& numbers)
{
    // The state is changed in place; the result only says whether the function returned a value.
    return calc::entry(command).function(state, numbers).has_value();
}

MessageBoxCloser::MessageBoxCloser(CloseBy way)
    : MessageBoxCloser(CloseWay([way] { return way; }))
{
}

MessageBoxCloser::MessageBoxCloser(CloseWay closeWay)
    : m_closeWay(std::move(closeWay))
{
    // A modal box runs its own event loop inside the action; the timer fires in that loop.
    m_timer.setInterval(0);
    // The timer is also the context object, so the connection ends with it and the captured this
    // is not used once the closer is gone.
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { closeOpenBoxes(); });
    m_timer.start();
}

void MessageBoxCloser::closeOpenBoxes()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box || !box->isVisible())
            continue;
        m_closed.push_back({ box->windowTitle(), box->text(), box->icon(), box->parentWidget() });
        // Asked once for each visible box, after the box is recorded, so a CloseWay that counts
        // its calls can close successive boxes differently.
        switch (m_closeWay()) {
        case CloseBy::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
        case CloseBy::Return: QTest::keyClick(box, Qt::Key_Return); break;
        case CloseBy::FirstButton:
            if (!box->buttons().isEmpty())
                QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
            break;
        }
        if (box->isVisible())
            qFatal("a message box would not close: %s", qPrintable(box->text()));
    }
}

QStringList MessageBoxCloser::texts() const
{
    QStringList texts;
    for (const ClosedBox& box : m_closed)
        texts << box.text;
    return texts;
}

QStringList closingMessageBoxes(const std::function<void()>& action, const CloseWay& closeWay)
{
    MessageBoxCloser closer(closeWay);
    action();
    // Lets boxes that the action queued come up; closeOpenBoxes then puts away what the timer has
    // not reached, before the texts are read.
    QCoreApplication::processEvents();
    closer.closeOpenBoxes();
    return closer.texts();
}

bool modalLeftOpen()
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return true;
    // activeModalWidget does not report a message box shown without being modal, so visible ones
    // are looked for here.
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
        // The text travels beside the key: "a" is sent as Key_A with the text "a", so the field
        // receives the character in its own case.
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

void typeInto(QLineEdit* field, const QString& text)
{
    click(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // Typing replaces the selection, but with no character to type the old text would stay, so it
    // is deleted.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    typeText(field, text);
}

void pasteOver(QLineEdit* field, const QString& text)
{
    // The text stays on the clipboard afterwards, where a caller can compare it.
    QGuiApplication::clipboard()->setText(text);
    click(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

} // namespace support
