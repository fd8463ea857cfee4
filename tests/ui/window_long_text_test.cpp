#include "tests/support/window_driver.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>

using support::control;

Q_DECLARE_METATYPE(std::function<void(QLineEdit*)>)

// A result longer than its field must not show as another number: without the focus the field
// shows the start of the text and its exponent, with an ellipsis between; with the focus, and
// for copying and assistive technology, it has the whole text.
class WindowLongTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unfocusedField_data();
    void unfocusedField();
    void focusedFieldShowsTheWholeText();
    void dropResultKeepsItsExponent();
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
