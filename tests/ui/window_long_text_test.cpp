#include "tests/support/window_driver.h"
#include "ui/text_bubble.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <ranges>

using support::control;

Q_DECLARE_METATYPE(std::function<void(QLineEdit*)>)

// A result longer than its field must not show as another number: without the focus the field
// shows the start of the text and its exponent, with an ellipsis between; with the focus it
// edits the whole text, which stays in view beside it; copying and assistive technology get the
// whole text.
class WindowLongTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unfocusedField_data();
    void unfocusedField();
    void focusedFieldShowsTheWholeText();
    void focusedFieldKeepsItsWholeTextInView_data();
    void focusedFieldKeepsItsWholeTextInView();
    void wholeTextLeavesTheViewWithTheFocus_data();
    void wholeTextLeavesTheViewWithTheFocus();
    void editsAsAPlainField();
    void bubbleStandsUnderItsFieldInsideTheWindow_data();
    void bubbleStandsUnderItsFieldInsideTheWindow();
    void dropResultKeepsItsExponent();
    void resultWrittenIntoTheFocusedFieldShowsItsStart_data();
    void resultWrittenIntoTheFocusedFieldShowsItsStart();
    void copyGivesTheWholeText_data();
    void copyGivesTheWholeText();
    void assistiveTechnologyReadsTheWholeText();
};

namespace {

// A plain line edit beside `field`, drawn as the field would be with `text` and no eliding.
QImage plainGrab(QLineEdit* field, const QString& text, bool focused)
{
    QLineEdit plain(text, field->parentWidget());
    plain.setGeometry(field->geometry());
    plain.setStyle(field->style());
    plain.setPalette(field->palette());
    plain.setFont(field->font());
    plain.show();
    plain.home(false);
    if (focused)
        plain.setFocus(Qt::OtherFocusReason);
    return plain.grab().toImage();
}

// The text a plain line edit must show to be drawn as `field` is: the field's whole text, or
// its start before `exponent` cut short with an ellipsis. Empty when none matches.
QString shownText(QLineEdit* field, const QString& exponent)
{
    const QImage shown = field->grab().toImage();
    QString whole = field->text();
    if (shown == plainGrab(field, whole, false))
        return whole;
    const QString mantissa = whole.chopped(exponent.size());
    for (qsizetype kept = mantissa.size(); kept > 0; --kept) {
        const QString candidate = mantissa.left(kept) + QStringLiteral("…") + exponent;
        if (shown == plainGrab(field, candidate, false))
            return candidate;
    }
    return {};
}

void leaveFocusOn(QWidget& window, const char* name)
{
    control<QWidget>(window, name)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

// The pixels of `text` as a plain label draws it in `font` with the window's colours for texts
// over its other controls, cut to the box of those that differ from the background.
QImage inkOf(const QString& text, const QFont& font, const QPalette& window)
{
    QLabel label(text);
    QPalette colours = window;
    colours.setColor(QPalette::Window, window.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, window.color(QPalette::ToolTipText));
    label.setPalette(colours);
    label.setAutoFillBackground(true);
    label.setFont(font);
    label.setMargin(4);
    label.adjustSize();
    const QImage drawn = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = drawn.pixel(0, 0);
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return drawn.copy(ink);
}

// Whether `needle` stands somewhere in `haystack`, pixel for pixel.
bool holds(const QImage& haystack, const QImage& needle)
{
    if (needle.isNull())
        return false;
    for (int top = 0; top + needle.height() <= haystack.height(); ++top) {
        for (int left = 0; left + needle.width() <= haystack.width(); ++left) {
            bool same = true;
            for (int y = 0; same && y < needle.height(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(haystack.constScanLine(top + y));
                const auto* wanted = reinterpret_cast<const QRgb*>(needle.constScanLine(y));
                same = std::equal(wanted, wanted + needle.width(), row + left);
            }
            if (same)
                return true;
        }
    }
    return false;
}

// Whether the window, drawn around `field` as far as a text beside it may reach, shows the
// field's whole text, drawn as a plain label draws it.
bool wholeTextInView(QWidget& window, QLineEdit* field)
{
    const QRect around
        = QRect(field->mapTo(&window, QPoint(0, 0)), field->size()).adjusted(-200, -60, 200, 60)
        & window.rect();
    const QImage drawn = window.grab(around).toImage().convertToFormat(QImage::Format_RGB32);
    return holds(drawn, inkOf(field->text(), field->font(), window.palette()));
}

// The bubbles the window shows; one that stands out of the window is a failure of the test.
QList<ui::TextBubble*> shownBubbles(QWidget& window)
{
    QList<ui::TextBubble*> shown;
    for (ui::TextBubble* bubble : window.findChildren<ui::TextBubble*>()) {
        if (bubble->isVisible()) {
            shown << bubble;
            if (!window.rect().contains(bubble->geometry())) {
                QTest::qFail("a bubble stands out of the window", __FILE__, __LINE__);
                return {};
            }
        }
    }
    return shown;
}

// The leftmost column of `area` of the window's drawing that holds a dark pixel of a glyph: a
// column dark over a whole line's height is the caret, which no digit is.
int firstGlyphColumn(QWidget& window, const QRect& area, int lineHeight)
{
    const QImage drawn = window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    for (int x = 0; x < drawn.width(); ++x) {
        int dark = 0;
        for (int y = 0; y < drawn.height(); ++y)
            dark += qGray(drawn.pixel(x, y)) < 128 ? 1 : 0;
        if (dark > 0 && dark < lineHeight - 2)
            return area.left() + x;
    }
    return -1;
}

using Reach = std::function<void(QWidget&, QLineEdit*)>;

} // namespace

void WindowLongTextTest::initTestCase()
{
    // A cursor that does not blink is drawn the same in every grab.
    QApplication::setCursorFlashTime(0);
}

void WindowLongTextTest::unfocusedField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("exponent");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QString>("style"); // the desktop's when empty

    const auto row = [](const char* name, const char* field, const char* text, const char* exponent,
                         bool fits, const char* style = "") {
        QTest::newRow(name) << field << text << exponent << fits << style;
    };
    row("Text1: small drop, negative exponent", "Text1", "1,98229166666667E-05", "E-05", false);
    row("Text3: large current, positive exponent", "Text3", "4,1152263004115E+15", "E+15", false);
    row("Text2: fifteen digits, no exponent", "Text2", "123456789012345", "", false);
    row("Text4: typed with a small e", "Text4", "1234,56789012e-7", "e-7", false);
    row("Text1: short result fits", "Text1", "0,5", "", true);
    row("Text3: short exponent form fits", "Text3", "1E+15", "", true);
    // A style with other margins and a frame of its own.
    row("Windows style, Text1: small drop", "Text1", "1,98229166666667E-05", "E-05", false,
        "Windows");
    row("Windows style, Text5: short text fits", "Text5", "240", "", true, "Windows");
}

void WindowLongTextTest::unfocusedField()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, exponent);
    QFETCH(bool, fits);
    QFETCH(QString, style);

    const QString desktopStyle = QApplication::style()->name();
    if (!style.isEmpty())
        QApplication::setStyle(QStyleFactory::create(style));
    const auto restore = qScopeGuard([&] { QApplication::setStyle(desktopStyle); });
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    auto* box = control<QLineEdit>(*window, field);
    support::typeInto(box, text);
    leaveFocusOn(*window, "Command1");
    QCOMPARE(box->text(), text);

    const QString shown = shownText(box, exponent);
    if (fits) {
        QCOMPARE(shown, text);
        return;
    }
    QVERIFY2(!shown.isEmpty(), "the field shows neither its text nor a shortened form of it");
    QVERIFY2(shown != text, "the text is taken to fit: the test's field is too wide");
    QVERIFY2(shown.endsWith(QStringLiteral("…") + exponent), qPrintable(shown));
    // Enough of the start stays to read the leading digits: "4,11…E+15" in the narrow Text3.
    QVERIFY2(shown.size() - exponent.size() - 1 >= 4, qPrintable(shown));
}

void WindowLongTextTest::focusedFieldShowsTheWholeText()
{
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    auto* box = control<QLineEdit>(*window, "Text1");
    box->setText("1,98229166666667E-05");
    box->home(false);
    box->setFocus(Qt::OtherFocusReason);
    const QImage focused = box->grab().toImage();
    QCOMPARE(focused, plainGrab(box, box->text(), true));
}

void WindowLongTextTest::focusedFieldKeepsItsWholeTextInView_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style"); // the desktop's when empty
    QTest::addColumn<Reach>("reach");

    const Reach clickIn = [](QWidget&, QLineEdit* field) { support::click(field); };
    // Tab selects the whole text of the field it reaches.
    const Reach tabTo = [](QWidget& window, QLineEdit* field) {
        QWidget* before = field->previousInFocusChain();
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(field->hasFocus());
        QCOMPARE(field->selectedText(), field->text());
        QVERIFY(window.isActiveWindow());
    };
    const Reach clickAndSelectEnd = [](QWidget&, QLineEdit* field) {
        support::click(field);
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_Right);
        QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
        QVERIFY(field->hasSelectedText());
    };
    // The field keeps its selection, and shows its whole text, while another window is active.
    const Reach selectThenLeaveTheWindow = [](QWidget& window, QLineEdit* field) {
        support::click(field);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        auto* other = new QWidget;
        QObject::connect(&window, &QObject::destroyed, other, [other] { delete other; });
        other->resize(100, 100);
        other->show();
        other->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(other));
        QVERIFY(!field->hasFocus());
        QVERIFY(field->hasSelectedText());
    };

    QTest::newRow("Text1: the drop, clicked") << "Text1"
                                              << "3,98550724637681E-08"
                                              << "" << clickIn;
    QTest::newRow("Text3: the current, under its label, reached by Tab") << "Text3"
                                                                         << "2,40847784200385E-05"
                                                                         << "" << tabTo;
    QTest::newRow("Text2: the power, on its green, part selected") << "Text2"
                                                                   << "123456789012345"
                                                                   << "" << clickAndSelectEnd;
    QTest::newRow("Text5: selected, another window active") << "Text5"
                                                            << "1234,56789012e-7"
                                                            << "" << selectThenLeaveTheWindow;
    QTest::newRow("Windows style, Text4: clicked") << "Text4"
                                                   << "1,98229166666667E-05"
                                                   << "Windows" << clickIn;
}

void WindowLongTextTest::focusedFieldKeepsItsWholeTextInView()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, style);
    QFETCH(Reach, reach);

    const QString desktopStyle = QApplication::style()->name();
    if (!style.isEmpty())
        QApplication::setStyle(QStyleFactory::create(style));
    const auto restore = qScopeGuard([&] { QApplication::setStyle(desktopStyle); });
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    auto* box = control<QLineEdit>(*window, field);
    support::typeInto(box, text);
    leaveFocusOn(*window, "Command1");
    QVERIFY2(!wholeTextInView(*window, box), "the text fits its field: the test shows nothing");

    reach(*window, box);
    if (QTest::currentTestFailed())
        return;
    QCoreApplication::processEvents();
    QVERIFY(wholeTextInView(*window, box));
    QCOMPARE(shownBubbles(*window).size(), 1);
    QCOMPARE(box->text(), text);
}

void WindowLongTextTest::wholeTextLeavesTheViewWithTheFocus_data()
{
    QTest::addColumn<Reach>("leave");
    QTest::addColumn<bool>("fits");

    QTest::newRow("Tab to the next control")
        << Reach([](QWidget&, QLineEdit* field) { QTest::keyClick(field, Qt::Key_Tab); }) << false;
    QTest::newRow("a click on a button") << Reach([](QWidget& window, QLineEdit*) {
        support::click(control<QPushButton>(window, "Command1"));
    }) << false;
    QTest::newRow("a short text typed over it, the focus kept") << Reach(
        [](QWidget&, QLineEdit* field) {
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            support::typeText(field, "0,5");
        }) << true;
}

void WindowLongTextTest::wholeTextLeavesTheViewWithTheFocus()
{
    QFETCH(Reach, leave);
    QFETCH(bool, fits);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    auto* box = control<QLineEdit>(*window, "Text1");
    support::typeInto(box, "3,98550724637681E-08");
    QVERIFY(wholeTextInView(*window, box));

    leave(*window, box);
    QCoreApplication::processEvents();
    QCOMPARE(box->hasFocus(), fits);
    QVERIFY(shownBubbles(*window).isEmpty());
    if (!fits) {
        QVERIFY(!wholeTextInView(*window, box));
        QVERIFY(shownText(box, "E-08").endsWith("…E-08"));
    }
}

// Keys and the mouse work in the field as in a plain line edit, while its whole text stands
// beside it, and that text follows the edits.
void WindowLongTextTest::editsAsAPlainField()
{
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    auto* box = control<QLineEdit>(*window, "Text3");
    support::typeInto(box, "2,40847784200385E-05");
    QLineEdit plain(box->text(), box->parentWidget());
    plain.setGeometry(box->geometry().translated(0, 300));
    plain.setFont(box->font());
    plain.show();

    using Step = std::function<void(QLineEdit*)>;
    const int y = box->height() / 2;
    const std::vector<std::pair<const char*, Step>> steps {
        { "click",
            [&](QLineEdit* f) {
                QTest::mouseClick(f, Qt::LeftButton, {}, { 20, y });
            } },
        { "Home", [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Home); } },
        { "Right twice",
            [](QLineEdit* f) {
                QTest::keyClick(f, Qt::Key_Right);
                QTest::keyClick(f, Qt::Key_Right);
            } },
        { "Shift+End", [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_End, Qt::ShiftModifier); } },
        { "Shift+Left", [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Left, Qt::ShiftModifier); } },
        { "typed over the selection", [](QLineEdit* f) { support::typeText(f, "9"); } },
        { "Ctrl+Z", [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier); } },
        { "End, typed",
            [](QLineEdit* f) {
                QTest::keyClick(f, Qt::Key_End);
                support::typeText(f, "7");
            } },
        { "dragged across",
            [&](QLineEdit* f) {
                QTest::mousePress(f, Qt::LeftButton, {}, { 10, y });
                QTest::mouseMove(f, { 45, y });
                QTest::mouseRelease(f, Qt::LeftButton, {}, { 45, y });
            } },
    };
    const auto stateOf = [](QLineEdit* field) {
        return QStringList { field->text(), QString::number(field->cursorPosition()),
            field->selectedText(), field->hasFocus() ? "focused" : "not focused" };
    };
    // The plain field first, all through: a line edit that loses the focus drops its selection.
    std::vector<QStringList> expected;
    for (const auto& step : steps | std::views::values) {
        step(&plain);
        expected.push_back(stateOf(&plain));
    }
    leaveFocusOn(*window, "Command1");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].second(box);
        QVERIFY2(stateOf(box) == expected[i],
            qPrintable(steps[i].first + QStringLiteral(": ") + stateOf(box).join(" | ")
                + " against " + expected[i].join(" | ")));
    }
    QVERIFY2(box->hasSelectedText(), "the drag selected nothing: the test proves nothing");
    QCOMPARE(box->text(), "2,40847784200385E-057");
    QVERIFY(wholeTextInView(*window, box));
}

// The bubble stands just under its field, its digits right under the field's, and within the
// window however long the text: a pasted text of thousands of digits wraps and moves up.
void WindowLongTextTest::bubbleStandsUnderItsFieldInsideTheWindow_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("under");
    QTest::addColumn<bool>("oneLine"); // its digits then under the field's

    QTest::newRow("Text1: the drop") << "Text1"
                                     << "3,98550724637681E-08" << true << true;
    QTest::newRow("Text3: the current") << "Text3"
                                        << "2,40847784200385E-05" << true << true;
    QTest::newRow("Text1: 404 digits pasted wrap under it")
        << "Text1" << QString(404, '7') << true << false;
    QTest::newRow("Text1: 6000 digits pasted, taller than the window")
        << "Text1" << QString(6000, '7') << false << false;
}

void WindowLongTextTest::bubbleStandsUnderItsFieldInsideTheWindow()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, under);
    QFETCH(bool, oneLine);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    auto* box = control<QLineEdit>(*window, field);
    support::pasteOver(box, text);
    box->home(false);
    QCoreApplication::processEvents();
    const QList<ui::TextBubble*> bubbles = shownBubbles(*window);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(bubbles.size(), 1);
    const QRect bubble = bubbles.front()->geometry();
    const QRect at(box->mapTo(window.get(), QPoint(0, 0)), box->size());
    QVERIFY(window->rect().contains(bubble));
    if (!under) {
        QVERIFY2(bubble.top() < at.top(), "a bubble that does not fit under its field goes up");
        return;
    }
    QCOMPARE(bubble.top(), at.bottom() + 1);
    if (!oneLine)
        return;
    // The field shows the text's start: its first digit and the bubble's at one column.
    const int line = box->fontMetrics().height();
    const int fieldDigit = firstGlyphColumn(*window, at.adjusted(2, 2, -2, -2), line);
    const int bubbleDigit = firstGlyphColumn(*window, bubble.adjusted(1, 1, -1, -1), line);
    QVERIFY(fieldDigit >= 0 && bubbleDigit >= 0);
    QCOMPARE(bubbleDigit, fieldDigit);
}

// The case as users met it: Trifase, 400 V, 0,5 A over 1 m of 240 mm², "Calcola CDT".
void WindowLongTextTest::dropResultKeepsItsExponent()
{
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    support::click(control<QRadioButton>(*window, "Option2"));
    support::click(control<QRadioButton>(*window, "Option10"));
    support::typeInto(control<QLineEdit>(*window, "Text3"), "0,5");
    support::typeInto(control<QLineEdit>(*window, "Text4"), "1");
    support::typeInto(control<QLineEdit>(*window, "Text5"), "240");
    support::click(control<QPushButton>(*window, "Command2"));
    auto* drop = control<QLineEdit>(*window, "Text1");
    QCOMPARE(drop->text(), "1,98229166666667E-05");
    QCOMPARE(window->state().text(calc::Field::Text1), "1,98229166666667E-05");
    QVERIFY(!drop->hasFocus());
    QVERIFY(shownText(drop, "E-05").endsWith("…E-05"));

    // Clicked into, as users do to see more: the whole text, with its exponent, stays in view.
    support::click(drop);
    QVERIFY(wholeTextInView(*window, drop));
}

void WindowLongTextTest::resultWrittenIntoTheFocusedFieldShowsItsStart_data()
{
    using Press = std::function<void(QPushButton*)>;
    QTest::addColumn<Press>("press");

    QTest::newRow("click()") << Press([](QPushButton* button) { button->click(); });
    QTest::newRow("the accessible Press") << Press([](QPushButton* button) {
        QAccessibleActionInterface* actions
            = QAccessible::queryAccessibleInterface(button)->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::pressAction());
    });
}

// A command run while the focus stays in the field it writes, as a screen reader's Press runs
// it: the field shows the new result from its start, as when it is written without the focus.
void WindowLongTextTest::resultWrittenIntoTheFocusedFieldShowsItsStart()
{
    QFETCH(std::function<void(QPushButton*)>, press);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    support::click(control<QRadioButton>(*window, "Option2"));
    support::click(control<QRadioButton>(*window, "Option10"));
    support::typeInto(control<QLineEdit>(*window, "Text3"), "0,5");
    support::typeInto(control<QLineEdit>(*window, "Text4"), "1");
    support::typeInto(control<QLineEdit>(*window, "Text5"), "240");
    auto* drop = control<QLineEdit>(*window, "Text1");
    support::click(drop);

    press(control<QPushButton>(*window, "Command2"));

    // The accessible Press clicks the button after a moment, as a user sees it pressed.
    QTRY_COMPARE(drop->text(), "1,98229166666667E-05");
    QVERIFY(drop->hasFocus());
    const QImage shown = drop->grab().toImage();
    QCOMPARE(shown, plainGrab(drop, drop->text(), true));
    QCOMPARE(drop->cursorPosition(), 0);
}

void WindowLongTextTest::copyGivesTheWholeText_data()
{
    using Copy = std::function<void(QLineEdit*)>;
    QTest::addColumn<Copy>("copy");

    QTest::newRow("Ctrl+A, Ctrl+C") << Copy([](QLineEdit* field) {
        field->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    });
    QTest::newRow("context menu: select all, copy") << Copy([](QLineEdit* field) {
        // Each from a menu of its own, as a user opens it twice. Qt 6.4 names the menu's
        // actions only by their texts, which end in their shortcuts.
        const auto trigger = [field](QKeySequence::StandardKey key) {
            const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
            const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
            const QList<QAction*> actions = menu->actions();
            const auto found = std::ranges::find_if(
                actions, [&](QAction* action) { return action->text().endsWith(shortcut); });
            QVERIFY2(found != actions.end(), qPrintable(shortcut));
            (*found)->trigger();
        };
        trigger(QKeySequence::SelectAll);
        trigger(QKeySequence::Copy);
    });
}

void WindowLongTextTest::copyGivesTheWholeText()
{
    QFETCH(std::function<void(QLineEdit*)>, copy);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    auto* box = control<QLineEdit>(*window, "Text3");
    support::typeInto(box, "4,1152263004115E+15");
    leaveFocusOn(*window, "Command1");
    QGuiApplication::clipboard()->clear();

    copy(box);

    QCOMPARE(QGuiApplication::clipboard()->text(), "4,1152263004115E+15");
    QCOMPARE(box->text(), "4,1152263004115E+15");
    QCOMPARE(window->state().text(calc::Field::Text3), "4,1152263004115E+15");
}

void WindowLongTextTest::assistiveTechnologyReadsTheWholeText()
{
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    auto* box = control<QLineEdit>(*window, "Text1");
    support::typeInto(box, "1,98229166666667E-05");
    leaveFocusOn(*window, "Command1");

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Value), "1,98229166666667E-05");
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), "1,98229166666667E-05");
}

QTEST_MAIN(WindowLongTextTest)
#include "window_long_text_test.moc"
