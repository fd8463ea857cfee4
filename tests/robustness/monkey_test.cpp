// Seeded random use of the window: keys to whatever has the focus, pastes of random text, clicks
// on every control, the fields' own right-click menus and presses of the buttons, with every
// message box closed as it comes up. Beside the window runs a model CalcState: edits and selections
// are taken from what the controls show, and each button press runs the core command on the model.
// After every event the window must show the model, with exactly one option per group and one
// report for each failing command; at checkpoints the window's own state must equal the model.
// VORNALT_MONKEY_EVENTS and VORNALT_MONKEY_SEED set the run (defaults 20000 and 20261222).

#include "tests/support/window_driver.h"

#include "ui/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdio>
#include <random>

using namespace support;

namespace {

// Keeps a model state in step with a real window through a seeded stream of random events. Each
// step sends one event, gathers the texts of the message boxes closed meanwhile, replays on the
// model the commands whose buttons signalled a click, and then compares the two. Edits flow from
// the window into the model, but a text only when the event could have reached its field; a
// difference elsewhere ends the run. A failure message carries the latest events, and the same
// seed and event count can be given again through the environment.
int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    // A variable that is unset or not a whole number leaves ok false, so a value such as 20k
    // quietly gives the default.
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// A field text for a failure message: shortened, control characters spelt out.
QString printable(const std::string& text)
{
    QString out;
    for (const QChar c : QString::fromStdString(text).left(80))
        out += c.isPrint() ? QString(c)
                           : QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    return out;
}

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// Editing, navigation, clipboard and undo keys, the keypad's decimal key, Return and Enter
// (which press a focused button and nothing else) and Escape (nothing: no cancel button).
const Key specialKeys[] = {
    { Qt::Key_Backspace, Qt::NoModifier, "Backspace" },
    { Qt::Key_Delete, Qt::NoModifier, "Delete" },
    { Qt::Key_Left, Qt::NoModifier, "Left" },
    { Qt::Key_Right, Qt::NoModifier, "Right" },
    { Qt::Key_Up, Qt::NoModifier, "Up" },
    { Qt::Key_Down, Qt::NoModifier, "Down" },
    { Qt::Key_Home, Qt::NoModifier, "Home" },
    { Qt::Key_End, Qt::NoModifier, "End" },
    { Qt::Key_Tab, Qt::NoModifier, "Tab" },
    { Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab" },
    { Qt::Key_Space, Qt::NoModifier, "Space" },
    { Qt::Key_Return, Qt::NoModifier, "Return" },
    { Qt::Key_Enter, Qt::KeypadModifier, "Enter" },
    { Qt::Key_Escape, Qt::NoModifier, "Escape" },
    { Qt::Key_Insert, Qt::NoModifier, "Insert" },
    { Qt::Key_A, Qt::ControlModifier, "Ctrl+A" },
    { Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z" },
    { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z" },
    { Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y" },
    { Qt::Key_C, Qt::ControlModifier, "Ctrl+C" },
    { Qt::Key_X, Qt::ControlModifier, "Ctrl+X" },
    { Qt::Key_V, Qt::ControlModifier, "Ctrl+V" },
    { Qt::Key_Left, Qt::ShiftModifier, "Shift+Left" },
    { Qt::Key_Right, Qt::ShiftModifier, "Shift+Right" },
    { Qt::Key_Home, Qt::ShiftModifier, "Shift+Home" },
    { Qt::Key_End, Qt::ShiftModifier, "Shift+End" },
    { Qt::Key_Left, Qt::ControlModifier, "Ctrl+Left" },
    { Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace" },
    { Qt::Key_Delete, Qt::ControlModifier, "Ctrl+Delete" },
    { Qt::Key_Period, Qt::KeypadModifier, "Keypad ." },
    { Qt::Key_Comma, Qt::KeypadModifier, "Keypad ," },
};

// What users type into number fields, and what slips in besides.
const QString typedCharacters = QStringLiteral(
    "0123456789012345678901234567890123456789,,,...--+eE  '\u2019\u202F\u00A0\u066B\u066CaWx%");

// Holds the window by reference, so the window must outlive it. The model starts from a default
// CalcState, so the window has to be fresh when the monkey takes it over. The click connections
// write into this object, so no button may be clicked after it is gone.
class Monkey
{
public:
    Monkey(ui::MainWindow& window, unsigned seed)
        : m_window(window)
        , m_controls(window)
        , m_numbers(calc::RegionalSettings::italian())
        , m_random(seed)
    {
        // Presses are recorded from the signal and not from the event sent, because a random Space
        // or Return can press a focused button as well.
        for (const auto& [button, command] : m_controls.buttons)
            QObject::connect(button, &QPushButton::clicked, button,
                [this, command = command] { m_pressed.push_back(command); });
    }

    int keys = 0, pastes = 0, clicks = 0, presses = 0, commands = 0, reports = 0;
    long long checks = 0;

    /// Sends one random event and checks the invariants; false, with `failure` set, on a fault.
    bool step(int index)
    {
        // Both the list of presses and the old focus belong to this one event. The focus has to be
        // read before sending, since Tab or a click may move it.
        m_pressed.clear();
        QWidget* focusBefore = QApplication::focusWidget();
        QWidget* target = nullptr;
        QString action;
        // The way each box is closed comes from the same generator as the events, so it is part of
        // what the seed repeats.
        const QStringList boxes = closingMessageBoxes(
            [&] { action = act(target); }, [this] { return static_cast<CloseBy>(pick(3)); });
        // Logged before anything is checked, so that the event that caused a fault is the last one
        // in its message.
        remember(index, action);
        for (const QString& text : boxes) {
            if (!expect(!text.trimmed().isEmpty(), "a failure report without a message"))
                return false;
        }
        m_reports = int(boxes.size());
        return check(focusBefore, target);
    }

    /// The full comparison of the window's own state with the model.
    bool checkpoint()
    {
        // The conditions stop at the first that fails, so the message names that one. Only here is
        // the window's own state compared; the checks after each event look at what the controls
        // show.
        if (!expect(m_window.isVisible(), "the window is no longer shown")
            || !expect(!modalLeftOpen(), "a message box or popup is left open")
            || !expect(m_window.state() == m_model, "the window's state differs from the model"))
            return false;
        checks += 3;
        return true;
    }

    QString failure;

private:
    // The distribution includes both ends, hence n - 1: pick(3) gives 0, 1 or 2. n must be at
    // least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool chance(int percent) { return pick(100) < percent; }

    QWidget* focused() const
    {
        // Without a focused widget the keys go to the window itself, so the target is never null.
        QWidget* w = QApplication::focusWidget();
        return w ? w : &m_window;
    }

    QString randomText(int length)
    {
        QString text;
        text.reserve(length);
        for (int i = 0; i < length; ++i) {
            // Of the 20 kinds, 0 to 15 give a typed character (80 %), 16 and 17 a control
            // character (10 %), and 18 and 19 any other (10 %).
            const int kind = pick(20);
            if (kind < 16)
                text += typedCharacters.at(pick(int(typedCharacters.size())));
            else if (kind < 18) // control characters, as pasted from other programs
                text += QChar(char16_t(u"\t\n\r\x01\x1B\x7F\x00"[pick(7)]));
            else // anything of the Basic Multilingual Plane short of surrogates
                text += QChar(char16_t(0x20 + pick(0xD7FF - 0x20)));
        }
        return text;
    }

    // Sends one event; returns what it was, for the report of a failure.
    QString act(QWidget*& target)
    {
        // One roll shares out the events: 45 % keys, 10 % pastes, 15 % button presses, 4 % field
        // menus and 26 % clicks anywhere. Each branch sets target, which the check needs to know
        // where an edit may have happened.
        const int roll = pick(100);
        if (roll < 45) {
            ++keys;
            target = focused();
            if (chance(60)) {
                const QString c = typedCharacters.at(pick(int(typedCharacters.size())));
                typeText(target, c);
                return QStringLiteral("type '%1' into %2").arg(c, target->objectName());
            }
            const Key& k = specialKeys[pick(std::size(specialKeys))];
            QTest::keyClick(target, k.key, k.modifiers);
            return QStringLiteral("%1 on %2").arg(QLatin1String(k.name), target->objectName());
        }
        if (roll < 55) {
            ++pastes;
            QLineEdit* field = m_controls.texts[pick(5)];
            // Most pastes are 1 to 12 characters, some up to 300. One in twenty runs from 0 to 99
            // beyond the field's maximum length, so both an empty paste and the cut at the limit
            // come up.
            const int length
                = chance(95) ? 1 + pick(chance(80) ? 12 : 300) : pick(field->maxLength() + 100);
            QGuiApplication::clipboard()->setText(randomText(length));
            target = field;
            click(field);
            // Half of the pastes replace the whole text; the others go in where the click left the
            // cursor.
            if (chance(50))
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            return QStringLiteral("paste %1 characters into %2")
                .arg(length)
                .arg(field->objectName());
        }
        if (roll < 70) {
            ++presses;
            QPushButton* button = m_controls.buttons[pick(int(m_controls.buttons.size()))].first;
            target = button;
            if (chance(75)) {
                click(button);
                return QStringLiteral("click %1").arg(button->objectName());
            }
            // A quarter of the presses take the keyboard's way, which needs the focus on the
            // button first.
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Space);
            return QStringLiteral("Space on %1").arg(button->objectName());
        }
        if (roll < 74) {
            ++clicks;
            QLineEdit* field = m_controls.texts[pick(5)];
            target = field;
            return contextMenu(field);
        }
        ++clicks;
        QWidget* widget = chance(90) ? m_controls.all[pick(int(m_controls.all.size()))]
                                     : static_cast<QWidget*>(&m_window);
        // The lower bound of 1 keeps pick's range valid for a widget without width or height.
        QPoint at(pick(std::max(1, widget->width())), pick(std::max(1, widget->height())));
        // A click lands on whatever lies under the pointer, as on a screen.
        if (QWidget* under = widget->childAt(at)) {
            at = under->mapFrom(widget, at);
            widget = under;
        }
        // Set only after the search for a child, so that it names the widget that really gets the
        // click.
        target = widget;
        if (chance(10))
            QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        else
            QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        return QStringLiteral("click %1 at %2,%3")
            .arg(widget->objectName())
            .arg(at.x())
            .arg(at.y());
    }

    // The field's own menu of a right click: one of its entries, or Escape.
    QString contextMenu(QLineEdit* field)
    {
        const QPoint at = field->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
        QCoreApplication::sendEvent(field, &event);
        // A line edit shows its menu without blocking, so the menu is already the active popup
        // when sendEvent returns.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return QStringLiteral("right click on %1 opened no menu").arg(field->objectName());
        QList<QAction*> entries;
        for (QAction* action : menu->actions()) {
            // Entries that open a submenu are left out along with disabled ones and separators,
            // since triggering them would edit nothing.
            if (action->isEnabled() && !action->isSeparator() && !action->menu())
                entries << action;
        }
        if (entries.isEmpty() || chance(20)) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return QStringLiteral("right click on %1, Escape").arg(field->objectName());
        }
        QAction* entry = entries[pick(int(entries.size()))];
        const QString name = entry->text();
        // Closed before the entry runs, so that no popup stays open over the next event. Qt puts
        // off deleting a menu on close until control returns to the event loop, so the entry can
        // still be triggered.
        menu->close();
        entry->trigger();
        return QStringLiteral("right click on %1, %2").arg(field->objectName(), name);
    }

    // The order matters: commands run on the model first, so that their results are expected in
    // the window; then texts, selections and the number of reports are compared, and edits are
    // taken over into the model.
    bool check(QWidget* focusBefore, QWidget* target)
    {
        const auto shown = m_controls.shown();
        if (!shown)
            return expect(false, "a group has not exactly one option checked");
        checks += 3;

        int failures = 0;
        for (const Command command : m_pressed) {
            ++commands;
            // A failing command may still change the model, for instance by clearing a result, and
            // the comparison of texts below covers that too.
            if (!runOnModel(command, m_model, m_numbers))
                ++failures;
        }
        for (std::size_t i = 0; i < m_controls.texts.size(); ++i) {
            // Relies on fieldBoxes and the controls' texts listing the fields in the same order.
            const calc::Field field = design::fieldBoxes[i].field;
            if (shown->text(field) == m_model.text(field)) {
                ++checks;
                continue;
            }
            QWidget* box = m_controls.texts[i];
            // After a press no difference is excused, since the command alone decides every text.
            // Otherwise the field may be the one focused before, the one aimed at or the one
            // focused now. Typing 5 at the end of a focused Text2 holding 46 makes the window show
            // 465, and the model takes that over; a change in Text3 from the same key would be a
            // fault.
            const bool edited = m_pressed.empty()
                && (box == focusBefore || box == target || box == QApplication::focusWidget());
            if (!expect(edited,
                    QStringLiteral("%1 shows \"%2\" where the model has \"%3\"")
                        .arg(box->objectName(), printable(shown->text(field)),
                            printable(m_model.text(field)))))
                return false;
            m_model.text(field) = shown->text(field);
            ++checks;
        }
        // Without a press, clicks and arrow keys may move a selection freely, so it is then simply
        // copied below.
        if (!m_pressed.empty()) {
            if (!expect(shown->systemKind == m_model.systemKind
                        && shown->voltageChoice == m_model.voltageChoice
                        && shown->powerFactorChoice == m_model.powerFactorChoice,
                    "a command changed a selection"))
                return false;
            ++checks;
        }
        m_model.systemKind = shown->systemKind;
        m_model.voltageChoice = shown->voltageChoice;
        m_model.powerFactorChoice = shown->powerFactorChoice;

        // Compared for every event, so a box that comes up without any press is a fault as well:
        // no command failed, yet there is one report.
        if (!expect(m_reports == failures,
                QStringLiteral("%1 failure reports for %2 failed commands")
                    .arg(m_reports)
                    .arg(failures)))
            return false;
        ++checks;
        reports += m_reports;
        m_reports = 0;
        return true;
    }

    // Returns the condition so that callers can stop at once, which keeps the first fault's
    // message. A success leaves failure untouched.
    bool expect(bool condition, const QString& what)
    {
        if (!condition) {
            failure = what + QStringLiteral("\nlast events:\n  ") + m_recent.join("\n  ");
        }
        return condition;
    }

    void remember(int index, const QString& action)
    {
        m_recent.push_back(QStringLiteral("%1: %2").arg(index).arg(action));
        // Twelve events are kept, enough to show what led up to a fault without printing the whole
        // run.
        if (m_recent.size() > 12)
            m_recent.pop_front();
    }

    ui::MainWindow& m_window;
    Controls m_controls;
    // Must use the same settings as the window under test, or the model would read and write
    // numbers in another form.
    calc::NumberText m_numbers;
    calc::CalcState m_model;
    std::mt19937 m_random;
    std::vector<Command> m_pressed;
    QStringList m_recent;
    int m_reports = 0;
};

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void survivesRandomUse()
    {
        const int events = environmentNumber("VORNALT_MONKEY_EVENTS", 20000);
        const auto seed = static_cast<unsigned>(environmentNumber("VORNALT_MONKEY_SEED", 20261222));
        ui::MainWindow window(calc::RegionalSettings::italian());
        window.show();
        // Waits for the window to be active and not merely exposed, because without an active
        // window no widget has the focus and keys would miss the fields.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Monkey monkey(window, seed);
        // Proves that window and model start out equal; every later comparison builds on that.
        QVERIFY2(monkey.checkpoint(), qPrintable(monkey.failure));

        for (int i = 0; i < events; ++i) {
            QVERIFY2(monkey.step(i),
                qPrintable(
                    QStringLiteral("seed %1, event %2: %3").arg(seed).arg(i).arg(monkey.failure)));
            // Runs after events 999, 1999 and so on, 20 times in a default run.
            if (i % 1000 == 999)
                QVERIFY2(monkey.checkpoint(), qPrintable(monkey.failure));
        }
        // Covers the tail when the number of events is no multiple of 1000: with 1500, the last
        // 500 come after the only checkpoint in the loop.
        QVERIFY2(monkey.checkpoint(), qPrintable(monkey.failure));
        // Printed past Qt Test, which stops printing once the platform's warnings hit -maxwarnings.
        std::printf("monkey: seed %u, %d events (%d key presses, %d pastes, %d clicks, %d button "
                    "presses), %d commands run, %d failure reports closed, %lld invariant checks "
                    "passed\n",
            seed, events, monkey.keys, monkey.pastes, monkey.clicks, monkey.presses,
            monkey.commands, monkey.reports, monkey.checks);
        std::fflush(stdout);
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
