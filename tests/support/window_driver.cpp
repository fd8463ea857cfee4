#include "tests/support/window_driver.h"

#include "calc/calculations.h"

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

// The options of one choice, found by name, with the choice each stands for.
template <typename Choice>
std::vector<std::pair<QRadioButton*, Choice>> optionGroup(QWidget& window, const QStringList& names)
{
    std::vector<std::pair<QRadioButton*, Choice>> group;
    group.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        group.emplace_back(find<QRadioButton>(window, names[i]), static_cast<Choice>(i));
    return group;
}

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
    names.sort();
    return names;
}

QStringList optionsOf(const calc::CalcState& state)
{
    QStringList names { systemOptions.at(static_cast<int>(state.systemKind)),
        voltageOptions.at(static_cast<int>(state.voltageChoice)),
        powerFactorOptions.at(static_cast<int>(state.powerFactorChoice)) };
    names.sort();
    return names;
}

Controls::Controls(QWidget& window)
    : window(window)
{
    using enum Command;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = find<QLineEdit>(window, textBoxes[i].name);
    buttons = { { find<QPushButton>(window, "Command1"), Potenza },
        { find<QPushButton>(window, "Command6"), Corrente },
        { find<QPushButton>(window, "Command2"), Cdt },
        { find<QPushButton>(window, "Command3"), ClearCurrent },
        { find<QPushButton>(window, "Command5"), ClearPower },
        { find<QPushButton>(window, "Command7"), ClearCdt } };
    systems = optionGroup<calc::SystemKind>(window, systemOptions);
    voltages = optionGroup<calc::VoltageChoice>(window, voltageOptions);
    powerFactors = optionGroup<calc::PowerFactorChoice>(window, powerFactorOptions);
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

MessageBoxCloser::MessageBoxCloser(CloseBy way)
    : MessageBoxCloser(CloseWay([way] { return way; }))
{
}

MessageBoxCloser::MessageBoxCloser(CloseWay closeWay)
    : m_closeWay(std::move(closeWay))
{
    // A modal box runs its own event loop inside the action; the timer fires in that loop.
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { closeOpenBoxes(); });
    m_timer.start();
}

void MessageBoxCloser::closeOpenBoxes()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box || !box->isVisible())
            continue;
        m_closed.push_back({ box->windowTitle(), box->text(), box->icon() });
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
    QCoreApplication::processEvents();
    closer.closeOpenBoxes();
    return closer.texts();
}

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
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

void typeInto(QLineEdit* field, const QString& text)
{
    click(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    typeText(field, text);
}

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

} // namespace support
