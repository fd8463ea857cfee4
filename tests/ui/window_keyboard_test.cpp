/*
 * Drives the window with simulated keys and checks where the focus goes, which option is selected,
 * what the fields hold and when a button's command runs. Test functions come in pairs: the one
 * ending in _data fills a table, and its partner runs once per row on a freshly opened window.
 * Expected results are written out in the rows, except for button presses, where the same command
 * runs on a copy of the window's state. A failing command opens a modal report with its own event
 * loop, so whatever closes that report must be in place before the key is pressed.
 */
#include "tests/support/window_driver.h"

#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

using support::control;

// Qt Test stores column values through the metatype system, so the command type must be declared
// to it before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(support::Command)

class WindowKeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests as private slots and pairs them by name: renaming one without its
    // _data partner separates the test from its rows.
    void tabWalk_data();
    void tabWalk();
    void arrowKeys_data();
    void arrowKeys();
    void keypadDecimalKey_data();
    void keypadDecimalKey();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void fieldEnterAndEscapeRunNothing_data();
    void fieldEnterAndEscapeRunNothing();
    void heldEnterKeepsTheMessageBox_data();
    void heldEnterKeepsTheMessageBox();
};

namespace {

QString focusName()
{
    // No widget may have the focus; the placeholder makes that show up as an ordinary mismatch in
    // a comparison instead of a null dereference.
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

} // namespace

// Tab visits the controls in the design's order, each option group once at its selected
// option; Shift+Tab walks the same ring backwards.
void WindowKeyboardTest::tabWalk_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("stops");

    // Command1 stands at both ends, so the 15 names describe 14 key presses and the last one
    // proves that the walk closes.
    const QStringList ring { "Command1", "Text2", "Text3", "Command3", "Command5", "Command6",
        "Command7", "Text5", "Option3", "Option2", "Option11", "Text1", "Text4", "Command2",
        "Command1" };
    // Replacing in place keeps each group's position in the walk and changes only the option that
    // stands for it: Option8 takes over the ninth stop from Option3.
    QStringList moved = ring;
    moved.replace(ring.indexOf("Option3"), "Option8");
    moved.replace(ring.indexOf("Option2"), "Option1");
    moved.replace(ring.indexOf("Option11"), "Option14");
    QStringList backwards = ring;
    // With Command1 at both ends, the reversed list starts there too, so the test can use one
    // starting point for both directions.
    std::ranges::reverse(backwards);

    QTest::newRow("Tab, start selections") << QStringList() << Qt::Key_Tab << ring;
    QTest::newRow("Tab, Cosfi 0,7, Monofase and 12 V selected")
        << QStringList { "Option8", "Option1", "Option14" } << Qt::Key_Tab << moved;
    QTest::newRow("Shift+Tab, start selections") << QStringList() << Qt::Key_Backtab << backwards;
}

void WindowKeyboardTest::tabWalk()
{
    QFETCH(QStringList, clicks);
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, stops);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    for (const QString& name : clicks)
        QTest::mouseClick(control<QRadioButton>(*window, name), Qt::LeftButton);
    // The clicks above move the focus as well as the selection, so the starting point is set after
    // them.
    control<QWidget>(*window, "Command1")->setFocus(Qt::OtherFocusReason);

    // The first stop is where the focus is before any key, which is why the loop starts at 1 and
    // sends one key fewer than there are stops.
    QStringList walked { focusName() };
    for (qsizetype i = 1; i < stops.size(); ++i) {
        // The target is looked up again on each step, since the previous key has moved the focus.
        QTest::keyClick(QApplication::focusWidget(), key);
        walked << focusName();
    }
    QCOMPARE(walked, stops);
}

// The arrow keys move the selection within one group and never into another; in the
// columns of options Left and Right go up and down.
void WindowKeyboardTest::arrowKeys_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("to");
    // One option from each of the three groups, so a key that disturbs a neighbouring group fails
    // the row even when the focus lands correctly.
    QTest::addColumn<QStringList>("checked");

    QTest::newRow("Down from Cosfi 1 selects Cosfi 0,95")
        << "Option3" << Qt::Key_Down << "Option4"
        << QStringList { "Option2", "Option11", "Option4" };
    // The ends of a column do not wrap round: the selection stays put and the focus with it.
    QTest::newRow("Up from Cosfi 1 stays")
        << "Option3" << Qt::Key_Up << "Option3" << QStringList { "Option2", "Option11", "Option3" };
    QTest::newRow("Down from Cosfi 0,6 stays") << "Option9" << Qt::Key_Down << "Option9"
                                               << QStringList { "Option2", "Option11", "Option9" };
    QTest::newRow("Right from 12 V stays, the column ends")
        << "Option14" << Qt::Key_Right << "Option14"
        << QStringList { "Option2", "Option14", "Option3" };
    QTest::newRow("Up from 230 V selects 400 V")
        << "Option11" << Qt::Key_Up << "Option10"
        << QStringList { "Option2", "Option10", "Option3" };
    QTest::newRow("Up from Monofase selects Trifase")
        << "Option1" << Qt::Key_Up << "Option2" << QStringList { "Option2", "Option11", "Option3" };
    QTest::newRow("Left from Cosfi 0,8 selects Cosfi 0,85, not 400 V")
        << "Option7" << Qt::Key_Left << "Option6"
        << QStringList { "Option2", "Option11", "Option6" };
    QTest::newRow("Right from Trifase selects Monofase")
        << "Option2" << Qt::Key_Right << "Option1"
        << QStringList { "Option1", "Option11", "Option3" };
}

void WindowKeyboardTest::arrowKeys()
{
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(QString, to);
    QFETCH(QStringList, checked);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    // A click both selects the option and gives it the focus; the next line confirms that before
    // the key is sent.
    QTest::mouseClick(control<QRadioButton>(*window, from), Qt::LeftButton);
    QCOMPARE(focusName(), from);
    QTest::keyClick(QApplication::focusWidget(), key);

    QCOMPARE(focusName(), to);
    // Sorting lets a row name its options in any order; the lists compared with it have to be
    // sorted too.
    checked.sort();
    QCOMPARE(support::checkedOptions(*window), checked);
    // The state follows the keyboard as it follows clicks.
    QCOMPARE(support::optionsOf(window->state()), checked);
}

// The keypad's decimal key types the settings' separator, whatever the key prints.
void WindowKeyboardTest::keypadDecimalKey_data()
{
    QTest::addColumn<calc::RegionalSettings>("settings");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("typed");

    // The column holds the flags type, and a row's value must match its column's type exactly; the
    // bare enumerator would not.
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    QTest::newRow("it: keypad point types a comma")
        << calc::RegionalSettings::italian() << Qt::Key_Period << keypad << "2,5";
    QTest::newRow("it: keypad comma types a comma")
        << calc::RegionalSettings::italian() << Qt::Key_Comma << keypad << "2,5";
    QTest::newRow("en: keypad comma types a point")
        << calc::RegionalSettings::decimalPoint() << Qt::Key_Comma << keypad << "2.5";
    QTest::newRow("ar: keypad point types U+066B") << calc::RegionalSettings { "\u066B",
        "\u066C" } << Qt::Key_Period << keypad << QString::fromUtf8("2\u066B5");
    // The counterpart to the first row: same key and settings without the keypad modifier, so the
    // point must not be turned into a comma.
    QTest::newRow("it: main keyboard point stays a point")
        << calc::RegionalSettings::italian() << Qt::Key_Period << Qt::KeyboardModifiers() << "2.5";
}

void WindowKeyboardTest::keypadDecimalKey()
{
    QFETCH(calc::RegionalSettings, settings);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, typed);

    const auto window = support::openWindow(settings);
    auto* power = control<QLineEdit>(*window, "Text2");
    support::typeInto(power, "2");
    // QTest derives the event's text from the key, so Key_Period arrives as a point whatever the
    // settings; a comma in the field can only come from the window's handling.
    QTest::keyClick(power, key, modifiers);
    QTest::keyClicks(power, "5");

    QCOMPARE(power->text(), typed);
    // The state must hold the same text as the field, separator included, not a normalised number.
    QCOMPARE(QString::fromStdString(window->state().Text2), typed);
}

namespace {

// Every button would change a field here, or report the empty current.
std::unique_ptr<ui::MainWindow> windowWhereEveryButtonShows()
{
    auto window = support::openWindow(calc::RegionalSettings::italian());
    support::typeInto(control<QLineEdit>(*window, "Text2"), "460");
    support::typeInto(control<QLineEdit>(*window, "Text1"), "3");
    // Left empty, the current is something for Corrente to fill and for ClearCurrent to set to 0,
    // while Ampere and Caduta miss it as their input.
    support::typeInto(control<QLineEdit>(*window, "Text3"), "");
    return window;
}

} // namespace

// Return and the keypad's Enter press the button that has the focus, as Space does, and as
// on the common desktops; a held key presses it once.
void WindowKeyboardTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<support::Command>("command");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    using enum support::Command;
    // The name only labels the row; the test finds the button through the command.
    const std::pair<const char*, support::Command> buttons[] = { { "Command1", Ampere },
        { "Command6", Corrente }, { "Command2", Caduta }, { "Command3", ClearCurrent },
        { "Command5", ClearPower }, { "Command7", ClearVoltageDrop } };
    for (const auto& [name, command] : buttons) {
        QTest::addRow("Return on %s", name) << command << Qt::Key_Return << Qt::KeyboardModifiers();
        QTest::addRow("keypad Enter on %s", name)
            << command << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
}

void WindowKeyboardTest::enterPressesTheFocusedButton()
{
    QFETCH(support::Command, command);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    const auto window = windowWhereEveryButtonShows();
    // Must exist before the key press: a report's event loop would otherwise hold up the test. It
    // also collects the texts of the reports.
    support::MessageBoxCloser boxes;
    const support::Controls controls(*window);
    QPushButton* button = controls.button(command);
    button->setFocus(Qt::TabFocusReason);
    calc::CalcState expected = window->state();
    // Works on the copy taken just above, turning it into the state the button should produce, and
    // tells whether the command succeeds.
    const bool succeeds = support::runOnModel(
        command, expected, calc::NumberText(calc::RegionalSettings::italian()));
    // Guards against an empty test: a command that succeeds must change the state, or a key that
    // did nothing would pass as well.
    QVERIFY(!(expected == window->state()) || !succeeds);

    QTest::keyPress(button, key, modifiers);
    // The final true marks the event as auto-repeat, which QTest's key functions do not offer, so
    // it is built and sent by hand.
    QKeyEvent held(QEvent::KeyPress, key, modifiers, QString(), true);
    QApplication::sendEvent(button, &held);
    QTest::qWait(0);
    QTest::keyRelease(button, key, modifiers);
    QTest::qWait(0);

    QVERIFY(window->state() == expected);
    QVERIFY(controls.shown() == expected);
    // For a failing command, a second run on the repeat would leave two reports instead of one.
    QCOMPARE(boxes.texts().size(), succeeds ? 0 : 1);
    QVERIFY(window->isVisible());
}

// Still no button is a default or cancel button: Return and Enter in a field run nothing, and
// Escape runs nothing wherever the focus is.
void WindowKeyboardTest::fieldEnterAndEscapeRunNothing_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");

    // One empty and one filled field, each with both keys: four rows.
    for (const char* focus : { "Text3", "Text2" })
        for (const auto& [name, key] :
            { std::pair { "Return", Qt::Key_Return }, std::pair { "Enter", Qt::Key_Enter } })
            QTest::addRow("%s in %s", name, focus) << focus << key;
    for (const char* focus : { "Text3", "Text2", "Option3", "Command1", "Command6", "Command2",
             "Command3", "Command5", "Command7" })
        QTest::addRow("Escape on %s", focus) << focus << Qt::Key_Escape;
}

void WindowKeyboardTest::fieldEnterAndEscapeRunNothing()
{
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);

    const auto window = windowWhereEveryButtonShows();
    support::MessageBoxCloser boxes;
    control<QWidget>(*window, focus)->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), focus);
    const calc::CalcState before = window->state();

    QTest::keyClick(QApplication::focusWidget(), key);
    QTest::qWait(0);

    // State, displayed texts and reports are checked separately, as a command could show in any of
    // them.
    QVERIFY(window->state() == before);
    QCOMPARE(control<QLineEdit>(*window, "Text1")->text(), "3");
    QCOMPARE(control<QLineEdit>(*window, "Text2")->text(), "460");
    QCOMPARE(control<QLineEdit>(*window, "Text3")->text(), "");
    QCOMPARE(boxes.texts(), QStringList());
    QVERIFY(window->isVisible());
}

// A held Return opens the failure report with its first press; the key's auto-repeat must not
// press the report's button before it can be read. A fresh press closes it.
void WindowKeyboardTest::heldEnterKeepsTheMessageBox_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Return held on Calcola Potenza, no current")
        << "Command1" << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter held on Calcola CDT, no current")
        << "Command2" << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void WindowKeyboardTest::heldEnterKeepsTheMessageBox()
{
    QFETCH(QString, button);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    const auto window = windowWhereEveryButtonShows();
    auto* pressed = control<QPushButton>(*window, button);
    pressed->setFocus(Qt::TabFocusReason);

    // Every flag starts false, so a report that never opens fails the checks. Results are noted
    // here and verified after the key press returns, because a QVERIFY inside the callback would
    // leave only the callback, with the report still open.
    struct Seen
    {
        bool boxFocused = false;
        bool openAfterRepeats = false;
        bool openAfterRelease = false;
        bool closedByFreshPress = false;
    } seen;
    // Runs inside the report's own event loop, which the first press started.
    QTimer::singleShot(0, this, [&seen, key, modifiers] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The keys go where a keyboard's would: to the focus, inside the report once it is
        // the active window. Under Wine the focus may reach the report a little after it has
        // become active.
        const auto focusedInBox = [box] {
            QWidget* focus = QApplication::focusWidget();
            return QApplication::activeWindow() == box && focus && box->isAncestorOf(focus);
        };
        if (!QTest::qWaitFor(focusedInBox))
            qWarning("the report did not become the active window with the focus");
        QWidget* focus = QApplication::focusWidget();
        seen.boxFocused = focus && box->isAncestorOf(focus);
        if (!seen.boxFocused) {
            // Without closing the report here, the key press that opened it would never return.
            box->reject();
            return;
        }
        for (int repeat = 0; repeat < 5; ++repeat) {
            QKeyEvent held(QEvent::KeyPress, key, modifiers, QString(), true);
            QApplication::sendEvent(focus, &held);
        }
        seen.openAfterRepeats = box->isVisible();
        // Checked again after the release, since a button held down by a repeated press would
        // click only when the key comes up.
        QTest::keyRelease(focus, key, modifiers);
        seen.openAfterRelease = box->isVisible();
        // A fresh press is sent only while the report is open. Had it closed earlier,
        // closedByFreshPress would still turn true, and the two flags before it would tell the
        // difference.
        if (box->isVisible())
            QTest::keyClick(focus, key, modifiers);
        seen.closedByFreshPress = !box->isVisible();
        if (box->isVisible())
            box->reject();
    });
    // Returns once the report has closed, so the flags are filled in by the time they are
    // verified.
    QTest::keyPress(pressed, key, modifiers);

    QVERIFY(seen.boxFocused);
    QVERIFY(seen.openAfterRepeats);
    QVERIFY(seen.openAfterRelease);
    QVERIFY(seen.closedByFreshPress);
    QVERIFY(!support::modalLeftOpen());
    QVERIFY(window->isVisible());
}

QTEST_MAIN(WindowKeyboardTest)
#include "window_keyboard_test.moc"
