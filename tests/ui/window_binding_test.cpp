/*
 * Drives a real main window by mouse, keyboard, clipboard and accessibility calls, and checks that
 * the fields it shows and its calculator state agree. A test with a table takes its rows from the
 * matching _data slot and opens a fresh window for each row, so no row depends on another.
 * Expected field texts are built by laying typed and changed texts over startTexts, which also
 * checks the fields a row does not mention. Where boxes are counted, a MessageBoxCloser is created
 * before the command button is clicked, since a modal box would otherwise hold the click in its
 * own event loop.
 */
#include "tests/support/window_driver.h"

#include <QAccessible>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

using support::checkedOptions;
using support::control;

// Field texts by text box name ("Text2" -> "460").
using Texts = QMap<QString, QString>;
// Test data columns hold their values by metatype, so the edit functions of
// accessibleEditsReachTheState need this declaration. Texts needs none, as Qt provides it for its
// own containers of known types.
Q_DECLARE_METATYPE(std::function<void(QAccessibleInterface*)>)

class WindowBindingTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, except that a slot ending in _data fills the table
    // for the slot it is named after. A new table must keep that naming, or its rows are not
    // found.
    void startState();
    void commands_data();
    void commands();
    void failures_data();
    void failures();
    void resultsShowTheirStart_data();
    void resultsShowTheirStart();
    void typingKeepsTheCaretAtTheEnd();
    void fieldsLeftAloneKeepTheirEditing_data();
    void fieldsLeftAloneKeepTheirEditing();
    void options_data();
    void options();
    void typingChangesOnlyItsField_data();
    void typingChangesOnlyItsField();
    void accessibleEditsReachTheState_data();
    void accessibleEditsReachTheState();
    void pastedValuesAreNumbers_data();
    void pastedValuesAreNumbers();
    void selectionsReachTheStateHoweverMade_data();
    void selectionsReachTheStateHoweverMade();
    void closingEndsTheEventLoopWithStatusZero();
};

namespace {

// The base of the expected texts: a change to the calculator's start values must be made here too.
// The voltage drop starts empty, power and current at 0, line length and cross-section at 1.
const Texts startTexts { { "Text1", "" }, { "Text2", "0" }, { "Text3", "0" }, { "Text4", "1" },
    { "Text5", "1" } };

// What the user sees, read from the widgets. Together with stateTexts it shows whether a text
// reached both sides, as a field can change without the state following, or the other way round.
Texts shownTexts(QWidget& window)
{
    Texts texts;
    for (const design::FieldBox& box : design::fieldBoxes) {
        const QString name = support::nameOf(box.field);
        texts[name] = control<QLineEdit>(window, name)->text();
    }
    return texts;
}

// The same map as shownTexts, with the same keys, but read from the window's state, so that the
// two can be compared directly.
Texts stateTexts(const ui::MainWindow& window)
{
    const calc::CalcState& state = window.state();
    Texts texts;
    for (const design::FieldBox& box : design::fieldBoxes)
        texts[support::nameOf(box.field)] = QString::fromStdString(state.text(box.field));
    return texts;
}

// An entry in changes wins over one in base, and a new key is added. The base is taken by value,
// so startTexts itself stays as it is.
Texts overlay(Texts base, const Texts& changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        base[it.key()] = it.value();
    return base;
}

// QMap iterates in key order, so Text1 is typed first and Text5 last, however a row lists them.
// The keys must be names of the design's text boxes.
void typeAll(QWidget& window, const Texts& typed)
{
    for (auto it = typed.begin(); it != typed.end(); ++it)
        support::typeInto(control<QLineEdit>(window, it.key()), it.value());
}

} // namespace

void WindowBindingTest::startState()
{
    const auto window = support::openWindow(calc::RegionalSettings::italian());

    QCOMPARE(shownTexts(*window), startTexts);
    // The sorted names of the start selections: 230 V, Trifase and Cosfi 1.
    QCOMPARE(checkedOptions(*window), (QStringList { "Option11", "Option2", "Option3" }));
    QVERIFY(window->state() == calc::CalcState());
    // The focus is compared as a widget, so Command1 must be the control that holds it once the
    // window is active.
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(*window, "Command1"));
}

// Each button through a real click, with the calculator's worked examples: what the user types
// and selects, the button, and the fields that change. Every other field must keep its text.
void WindowBindingTest::commands_data()
{
    QTest::addColumn<calc::RegionalSettings>("settings");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Texts>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Texts>("changed");

    const auto it = calc::RegionalSettings::italian();
    const auto en = calc::RegionalSettings::decimalPoint();
    // Clicked on its own, this leaves the voltage at 230 V and Cosfi at 1, which the rows using it
    // count on.
    const QStringList monofase { "Option1" };

    // A field may stand in both maps: Text2 starts at 0, is typed as 5 and must end at 0, because
    // the start current is 0. Typing a different value first proves that the command wrote the 0.
    QTest::newRow("it: Calcola Potenza from the start current writes 0")
        << it << QStringList() << Texts { { "Text2", "5" } } << "Command1"
        << Texts { { "Text2", "0" } };
    // Command6 writes two fields, the current and an emptied drop, so both are typed beforehand to
    // make the change visible.
    QTest::newRow("it: Calcola Corrente from the start power writes 0, empties CDT")
        << it << QStringList() << Texts { { "Text3", "9" }, { "Text1", "3" } } << "Command6"
        << Texts { { "Text3", "0" }, { "Text1", "" } };
    QTest::newRow("it: Calcola CDT from the start current writes 0")
        << it << QStringList() << Texts { { "Text1", "7" } } << "Command2"
        << Texts { { "Text1", "0" } };
    QTest::newRow("it: Monofase 230 V Cosfi 1, 460 W -> 2 A, CDT emptied")
        << it << monofase << Texts { { "Text2", "460" }, { "Text1", "3" } } << "Command6"
        << Texts { { "Text3", "2" }, { "Text1", "" } };
    // The single-phase current is power / (voltage × Cosfi): 96 / (24 × 0.8) = 5.
    QTest::newRow("it: Monofase 24 V Cosfi 0,8, 96 W -> 5 A")
        << it << QStringList { "Option1", "Option13", "Option7" } << Texts { { "Text2", "96" } }
        << "Command6" << Texts { { "Text3", "5" } };
    QTest::newRow("it: Monofase 12 V, 6 W -> 0,5 A")
        << it << QStringList { "Option1", "Option14" } << Texts { { "Text2", "6" } } << "Command6"
        << Texts { { "Text3", "0,5" } };
    QTest::newRow("en: Monofase 12 V, 6 W -> 0.5 A")
        << en << QStringList { "Option1", "Option14" } << Texts { { "Text2", "6" } } << "Command6"
        << Texts { { "Text3", "0.5" } };
    // With the Italian settings the point groups thousands, so 2.300 is 2300 and 2300 / 230 = 10.
    // With a decimal point, in a row further down, the same text gives 2.3 / 230 = 0.01.
    QTest::newRow("it: 2.300 W is grouped, Monofase 230 V -> 10 A")
        << it << monofase << Texts { { "Text2", "2.300" } } << "Command6"
        << Texts { { "Text3", "10" } };
    // The marks around the digits do not hinder the calculation, 4600 / 230 = 20, and they stay in
    // the field, because the expected Text2 is the typed text.
    QTest::newRow("it: 4600 W pasted between direction marks, Monofase 230 V -> 20 A")
        << it << monofase << Texts { { "Text2", "\u200E4600\u200E" } } << "Command6"
        << Texts { { "Text3", "20" } };
    // The decimal separator of these settings is U+066B, yet a typed point is read as a decimal
    // point too: 2300.5 / 230 = 10.0021739130435. The result is written with the settings' own
    // separator, to 15 significant digits.
    QTest::newRow("ar: 2300.5 W typed with the keyboard's point, Monofase 230 V")
        << calc::RegionalSettings { "\u066B", "\u066C" } << monofase
        << Texts { { "Text2", "2300.5" } } << "Command6"
        << Texts { { "Text3", "10\u066B0021739130435" } };
    QTest::newRow("en: 2.300 W is a decimal, Monofase 230 V -> 0.01 A")
        << en << monofase << Texts { { "Text2", "2.300" } } << "Command6"
        << Texts { { "Text3", "0.01" } };
    // Three-phase power takes the factor 1.73, not a longer square root of three: 400 × 1.73 × 1 =
    // 692. A more exact factor would break this row and the 994.75 one, which is 230 × 1.73 × 2.5.
    QTest::newRow("it: Trifase 400 V Cosfi 1, 1 A -> 692 W, CDT kept")
        << it << QStringList { "Option10" } << Texts { { "Text3", "1" }, { "Text1", "4" } }
        << "Command1" << Texts { { "Text2", "692" } };
    QTest::newRow("it: Monofase 12 V Cosfi 0,6, 10 A -> 72 W")
        << it << QStringList { "Option1", "Option14", "Option9" } << Texts { { "Text3", "10" } }
        << "Command1" << Texts { { "Text2", "72" } };
    QTest::newRow("it: Trifase 230 V, 2,5 A -> 994,75 W")
        << it << QStringList() << Texts { { "Text3", "2,5" } } << "Command1"
        << Texts { { "Text2", "994,75" } };
    QTest::newRow("en: Trifase 230 V, 2.5 A -> 994.75 W")
        << en << QStringList() << Texts { { "Text3", "2.5" } } << "Command1"
        << Texts { { "Text2", "994.75" } };
    // Cosfi 0.6 and a power of 123 are set only to show that the drop does not use them.
    QTest::newRow("it: Monofase 110 V, 5 A, 50 m, 1 mmq -> 5 %, whatever Cosfi and power")
        << it << QStringList { "Option1", "Option12", "Option9" }
        << Texts { { "Text3", "5" }, { "Text4", "50" }, { "Text2", "123" } } << "Command2"
        << Texts { { "Text1", "5" } };
    // Half the current through half the cross-section gives the same drop as the row above, since
    // 2.5 / 0.5 equals 5 / 1.
    QTest::newRow("en: Monofase 110 V, 2.5 A, 50 m, 0.5 mmq -> 5 %")
        << en << QStringList { "Option1", "Option12" }
        << Texts { { "Text3", "2.5" }, { "Text4", "50" }, { "Text5", "0.5" } } << "Command2"
        << Texts { { "Text1", "5" } };
    // The other fields are filled as well, so a Clear that reached beyond its own field would fail
    // the row.
    QTest::newRow("it: Clear under the current field writes 0")
        << it << QStringList() << Texts { { "Text3", "12" }, { "Text2", "7" }, { "Text1", "3" } }
        << "Command3" << Texts { { "Text3", "0" } };
    QTest::newRow("it: Clear under the power field writes 0")
        << it << QStringList() << Texts { { "Text2", "460" }, { "Text3", "7" } } << "Command5"
        << Texts { { "Text2", "0" } };
    QTest::newRow("en: Clear beside Calcola CDT empties the drop, keeps length and section")
        << en << QStringList() << Texts { { "Text1", "3" }, { "Text4", "8" }, { "Text5", "4" } }
        << "Command7" << Texts { { "Text1", "" } };
}

void WindowBindingTest::commands()
{
    QFETCH(calc::RegionalSettings, settings);
    QFETCH(QStringList, options);
    QFETCH(Texts, typed);
    QFETCH(QString, button);
    QFETCH(Texts, changed);

    const auto window = support::openWindow(settings);
    // Created before the click so that an unexpected box is closed and recorded; its text then
    // appears in the comparison below.
    support::MessageBoxCloser boxes;
    for (const QString& name : options)
        QTest::mouseClick(control<QRadioButton>(*window, name), Qt::LeftButton);
    typeAll(*window, typed);
    // Read after the option clicks and before the command, so the last check shows that running a
    // command moves no selection.
    const QStringList selected = checkedOptions(*window);

    QTest::mouseClick(control<QPushButton>(*window, button), Qt::LeftButton);

    QCOMPARE(boxes.texts(), QStringList());
    // Order matters: the typed texts go over the start texts, then the changes over both. In the
    // first row Text2 goes from 0 to 5 and back to 0.
    const Texts expected = overlay(overlay(startTexts, typed), changed);
    QCOMPARE(shownTexts(*window), expected);
    // Checked apart from the fields, because a result written to the widgets alone would leave the
    // next command reading old values.
    QCOMPARE(stateTexts(*window), expected);
    QCOMPARE(checkedOptions(*window), selected);
}

// A failed command is reported in a warning box naming the field by its label and saying what
// is wrong, in whole sentences; the fields are left as the command left them, and the faulty
// field gets the focus with its text selected.
void WindowBindingTest::failures_data()
{
    QTest::addColumn<calc::RegionalSettings>("settings");
    QTest::addColumn<Texts>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Texts>("changed");

    const auto it = calc::RegionalSettings::italian();
    const auto en = calc::RegionalSettings::decimalPoint();
    const calc::RegionalSettings ar { "\u066B", "\u066C" };
    // The places are the field's label, the separator in words and an example number. The rows
    // below fill them to match their own settings.
    const QString notANumber = "Il campo «%1» non contiene un numero valido. Usare %2 come "
                               "separatore decimale, per esempio %3.";

    // Typing 3 into Text1 shows that Command6 empties the drop even when it fails, while the
    // current of 7 survives because no result is written.
    QTest::newRow("it: empty power, CDT emptied, current kept")
        << it << Texts { { "Text2", "" }, { "Text1", "3" }, { "Text3", "7" } } << "Command6"
        << "Text2"
        << "Il campo «Potenza Watt» è vuoto. Inserire un numero, per esempio 2,5."
        << Texts { { "Text1", "" } };
    QTest::newRow("en: blank power is empty too")
        << en << Texts { { "Text2", "  " } } << "Command6"
        << "Text2"
        << "Il campo «Potenza Watt» è vuoto. Inserire un numero, per esempio 2.5."
        << Texts { { "Text1", "" } };
    // The point is the grouping mark here, but a single digit after it makes no group of
    // thousands, so 2.5 is refused where 2.300 is accepted.
    QTest::newRow("it: power 2.5 has the wrong separator")
        << it << Texts { { "Text2", "2.5" } } << "Command6"
        << "Text2" << notANumber.arg("Potenza Watt", "la virgola", "2,5")
        << Texts { { "Text1", "" } };
    QTest::newRow("en: power 2,5 has the wrong separator")
        << en << Texts { { "Text2", "2,5" } } << "Command6"
        << "Text2" << notANumber.arg("Potenza Watt", "il punto", "2.5")
        << Texts { { "Text1", "" } };
    // Neither separator of these settings is a comma, and the name for it cannot be given in
    // words, so the message shows the character itself.
    QTest::newRow("ar: the hint shows the separator itself")
        << ar << Texts { { "Text2", "2,5" } } << "Command6"
        << "Text2" << notANumber.arg("Potenza Watt", "il carattere «\u066B»", "2\u066B5")
        << Texts { { "Text1", "" } };
    // The example in the message is the number the user typed, without its unit. Command1 fails
    // before writing anything, so Text2 and Text1 keep their texts.
    QTest::newRow("it: current with a unit, power kept")
        << it << Texts { { "Text3", "10 A" }, { "Text2", "5" }, { "Text1", "3" } } << "Command1"
        << "Text3"
        << "Il campo «Corrente Ampere» contiene un'unità di misura («A»): scrivere solo il "
           "numero, per esempio 10."
        << Texts();
    // The number is not converted from kilowatts: the message asks for watts and gives no example,
    // unlike the row above.
    QTest::newRow("it: kilowatts in the power field")
        << it << Texts { { "Text2", "2,5kW" } } << "Command6"
        << "Text2"
        << "Il campo «Potenza Watt» contiene un'unità di misura («kW»): scrivere solo il numero, "
           "in watt."
        << Texts { { "Text1", "" } };
    // The example is built from what was typed: "4 600" without its space is 4600.
    QTest::newRow("it: a blank inside the power, named in words")
        << it << Texts { { "Text2", "4 600" } } << "Command6"
        << "Text2"
        << "Il campo «Potenza Watt» contiene uno spazio tra le cifre: scrivere le cifre senza "
           "spazi, per esempio 4600."
        << Texts { { "Text1", "" } };
    // U+2212 looks like a hyphen, so the message gives its code point and its name.
    QTest::newRow("it: a pasted minus sign, named by its code point")
        << it << Texts { { "Text3", "\u22122" } } << "Command1"
        << "Text3"
        << "Il campo «Corrente Ampere» contiene il carattere U+2212 (segno meno), che non può far "
           "parte del numero."
        << Texts();
    // An invisible character between digits is refused, unlike the direction marks around a number
    // in the commands table.
    QTest::newRow("it: invisible character inside the power, named by its code point")
        << it << Texts { { "Text2", "46\u200B00" } } << "Command6"
        << "Text2"
        << "Il campo «Potenza Watt» contiene il carattere U+200B (spazio a larghezza zero), che "
           "non può far parte del numero."
        << Texts { { "Text1", "" } };
    // The exponent mark has no digits after it, so the text is reported as incomplete and not as
    // containing a wrong character.
    QTest::newRow("it: power cut short after its exponent")
        << it << Texts { { "Text2", "4,6E" } } << "Command6"
        << "Text2"
        << "Il campo «Potenza Watt» non contiene un numero completo. Inserire un numero, per "
           "esempio 2,5."
        << Texts { { "Text1", "" } };
    // The text is a valid number, but 1e308 × 230 × 1.73 exceeds the largest double, about
    // 1.8e308. The fault is reported against the field that was read, and the power is not
    // overwritten.
    QTest::newRow("it: current too large for the power")
        << it << Texts { { "Text3", "1e308" } } << "Command1"
        << "Text3"
        << "Il campo «Corrente Ampere» porta a un valore troppo grande per il calcolo." << Texts();
    QTest::newRow("it: length not a number, CDT kept")
        << it << Texts { { "Text4", "abc" }, { "Text1", "9" } } << "Command2"
        << "Text4"
        << "Il campo «Lunghezza linea» contiene il carattere «a», che non può far parte del "
           "numero."
        << Texts();
    // Zero is a valid number, refused because the drop is divided by the cross-section. The 9 in
    // Text1 shows that Command2 leaves the old drop when it fails.
    QTest::newRow("it: cross-section zero, CDT kept")
        << it << Texts { { "Text5", "0" }, { "Text1", "9" } } << "Command2"
        << "Text5"
        << "Il campo «Sezione linea mmq» non può valere zero: il calcolo divide per questo valore."
        << Texts();
    QTest::newRow("it: current not a number in Calcola CDT")
        << it << Texts { { "Text3", "x" } } << "Command2"
        << "Text3"
        << "Il campo «Corrente Ampere» contiene il carattere «x», che non può far parte del "
           "numero."
        << Texts();
}

void WindowBindingTest::failures()
{
    QFETCH(calc::RegionalSettings, settings);
    QFETCH(Texts, typed);
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, message);
    QFETCH(Texts, changed);

    const auto window = support::openWindow(settings);
    // Must exist before the click: the box opens inside it, and the closer's timer puts the box
    // away so that the click can return.
    support::MessageBoxCloser boxes;
    typeAll(*window, typed);

    QTest::mouseClick(control<QPushButton>(*window, button), Qt::LeftButton);

    // Comes before front(), which needs a non-empty list, and also catches a command that reports
    // the same failure twice.
    QCOMPARE(boxes.closed().size(), 1);
    const support::ClosedBox& box = boxes.closed().front();
    QCOMPARE(box.title, "Vornalt");
    QCOMPARE(box.icon, QMessageBox::Warning);
    // Its parent centres it over the window and keeps it in front of it.
    QCOMPARE(box.parent, window.get());
    QCOMPARE(box.text, message);
    // The window must be usable again once the box is gone.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(window->isVisible());

    const Texts expected = overlay(overlay(startTexts, typed), changed);
    QCOMPARE(shownTexts(*window), expected);
    QCOMPARE(stateTexts(*window), expected);
    auto* faulty = control<QLineEdit>(*window, field);
    // Asked of the window and not of the application, so the check does not depend on the window
    // being active again after the box closes.
    QCOMPARE(window->focusWidget(), faulty);
    QCOMPARE(faulty->selectedText(), faulty->text());
    // An empty field has nothing to select, so no selection is expected there; in the other rows
    // there must be one.
    QCOMPARE(faulty->hasSelectedText(), !faulty->text().isEmpty());
}

// A result wider than its field is shown from its first digit, as a text box shows a text set
// into it: the field's left part must look as a field holding only that start does.
void WindowBindingTest::resultsShowTheirStart_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Texts>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("start");

    // 10000 / (400 × 1.73 × 0.9) = 16.0565189466924. The start is short enough to fit the field,
    // while the whole result is not.
    QTest::newRow("current: Trifase 400 V Cosfi 0,9, 10000 W")
        << QStringList { "Option10", "Option5" } << Texts { { "Text2", "10000" } } << "Command6"
        << "Text3"
        << "16,0565189466924"
        << "16,";
    QTest::newRow("drop: Monofase 230 V, 10 A, 4 m, 3 mmq")
        << QStringList { "Option1" }
        << Texts { { "Text3", "10" }, { "Text4", "4" }, { "Text5", "3" } } << "Command2"
        << "Text1"
        << "0,127536231884058"
        << "0,1";
    // 400 × 1.73 × 0.85 × 1.23456789 = 726.172832898. A field scrolled to the end of this text
    // would not begin with 72.
    QTest::newRow("power: Trifase 400 V Cosfi 0,85, 1,23456789 A")
        << QStringList { "Option10", "Option6" } << Texts { { "Text3", "1,23456789" } }
        << "Command1"
        << "Text2"
        << "726,172832898"
        << "72";
}

void WindowBindingTest::resultsShowTheirStart()
{
    QFETCH(QStringList, options);
    QFETCH(Texts, typed);
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, result);
    QFETCH(QString, start);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    support::MessageBoxCloser boxes;
    for (const QString& name : options)
        QTest::mouseClick(control<QRadioButton>(*window, name), Qt::LeftButton);
    typeAll(*window, typed);
    QTest::mouseClick(control<QPushButton>(*window, button), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList());

    auto* shown = control<QLineEdit>(*window, field);
    QCOMPARE(shown->text(), result);
    // The click must have moved the focus to the button, as a focused field may draw a caret or a
    // focus frame that the reference lacks.
    QVERIFY(!shown->hasFocus());
    // Guards the test itself: a result that fits would look right without any scrolling, and the
    // comparison below would prove nothing.
    QVERIFY(shown->fontMetrics().horizontalAdvance(result) > shown->width());

    // A hidden field beside it, so that it takes the same font, colours and style.
    const auto reference = std::make_unique<QLineEdit>(start, window.get());
    // A style set on one widget is not passed on to its siblings, so it is copied, as are the
    // palette and the geometry. The reference is declared after the window and therefore destroyed
    // before it, which keeps the shared parent from deleting it a second time.
    reference->setStyle(shown->style());
    reference->setPalette(shown->palette());
    reference->setGeometry(shown->geometry());
    // Wide enough for the start text and two pixels more. The digits further right are left out,
    // since the reference does not have them.
    const QRect left(0, 0, shown->fontMetrics().horizontalAdvance(start) + 2, shown->height());
    const auto picture = [&left](QWidget& widget) {
        return widget.grab(left).toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Both pictures are in the same 32-bit format without alpha, so the comparison is of visible
    // pixels. If the field were scrolled to the end of the result, other digits would fill this
    // strip.
    QCOMPARE(picture(*shown), picture(*reference));
}

// Typing keeps the usual caret: it stays after the last character typed.
void WindowBindingTest::typingKeepsTheCaretAtTheEnd()
{
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    auto* power = control<QLineEdit>(*window, "Text2");
    const QString typed = "1234567890,123456789";
    support::typeInto(power, typed);
    QCOMPARE(power->text(), typed);
    // The text has 20 characters, so the caret must stand at 20. Showing results from their first
    // digit must not move it while the user types.
    QCOMPARE(power->cursorPosition(), typed.size());
}

// A command rewrites only the fields whose text it changes: in the others the caret stays where
// the user left it and Ctrl+Z still takes back what was typed, as after any other click.
void WindowBindingTest::fieldsLeftAloneKeepTheirEditing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");

    // The row name comes first, then the field typed into and the button clicked.
    const auto row = [](const char* name, const char* field, const char* button) {
        QTest::newRow(name) << field << button;
    };
    // Each field is paired with a command that writes elsewhere: Command1 writes Text2, Command6
    // writes Text3 and Text1, Command2 writes Text1, and Command5 writes Text2.
    row("length, Calcola Potenza", "Text4", "Command1");
    row("cross-section, Calcola Corrente", "Text5", "Command6");
    row("power, Calcola CDT", "Text2", "Command2");
    row("current, Clear of the power", "Text3", "Command5");
}

void WindowBindingTest::fieldsLeftAloneKeepTheirEditing()
{
    QFETCH(QString, field);
    QFETCH(QString, button);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    auto* edit = control<QLineEdit>(*window, field);
    // The start text, such as 1 for the length, which the undo at the end must bring back.
    const QString before = edit->text();
    support::typeInto(edit, "12,5");
    // Moves the caret from 4 to 3, away from the end, where setting the text again would put it.
    QTest::keyClick(edit, Qt::Key_Left);

    QTest::mouseClick(control<QPushButton>(*window, button), Qt::LeftButton);
    QCOMPARE(edit->text(), "12,5");
    // Setting even the same text again would move the caret to 4 and drop the undo history, so
    // this check and the undo below both notice it.
    QCOMPARE(edit->cursorPosition(), 3);
    // The click took the focus to the button. This focus reason is not one of those that make a
    // line edit select its whole text, as Tab does.
    edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), before);
}

// Each option selects its choice and deselects the others of its group only; selecting runs
// nothing, so a result already shown stays. "Before" selects another option of the group
// first where the option is selected at start.
void WindowBindingTest::options_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("option");
    QTest::addColumn<calc::SystemKind>("system");
    QTest::addColumn<calc::VoltageChoice>("voltage");
    QTest::addColumn<calc::PowerFactorChoice>("powerFactor");

    using calc::PowerFactorChoice;
    using calc::SystemKind;
    using calc::VoltageChoice;
    // The three start selections, used for the groups that a row does not touch.
    const SystemKind tri = SystemKind::Trifase;
    const VoltageChoice v230 = VoltageChoice::V230;
    const PowerFactorChoice c1 = PowerFactorChoice::Cosfi1;

    QTest::newRow("Option1 Monofase") << ""
                                      << "Option1" << SystemKind::Monofase << v230 << c1;
    // Option2 is checked at start, so clicking it alone would prove nothing; Option1 is clicked
    // first. Option11 and Option3 need the same.
    QTest::newRow("Option2 Trifase") << "Option1"
                                     << "Option2" << tri << v230 << c1;
    QTest::newRow("Option10 400 V") << ""
                                    << "Option10" << tri << VoltageChoice::V400 << c1;
    QTest::newRow("Option11 230 V") << "Option12"
                                    << "Option11" << tri << v230 << c1;
    QTest::newRow("Option12 110 V") << ""
                                    << "Option12" << tri << VoltageChoice::V110 << c1;
    QTest::newRow("Option13 24 V") << ""
                                   << "Option13" << tri << VoltageChoice::V24 << c1;
    QTest::newRow("Option14 12 V") << ""
                                   << "Option14" << tri << VoltageChoice::V12 << c1;
    QTest::newRow("Option3 Cosfi 1") << "Option9"
                                     << "Option3" << tri << v230 << c1;
    QTest::newRow("Option4 Cosfi 0,95") << ""
                                        << "Option4" << tri << v230 << PowerFactorChoice::Cosfi095;
    QTest::newRow("Option5 Cosfi 0,9") << ""
                                       << "Option5" << tri << v230 << PowerFactorChoice::Cosfi09;
    QTest::newRow("Option6 Cosfi 0,85") << ""
                                        << "Option6" << tri << v230 << PowerFactorChoice::Cosfi085;
    QTest::newRow("Option7 Cosfi 0,8") << ""
                                       << "Option7" << tri << v230 << PowerFactorChoice::Cosfi08;
    QTest::newRow("Option8 Cosfi 0,7") << ""
                                       << "Option8" << tri << v230 << PowerFactorChoice::Cosfi07;
    QTest::newRow("Option9 Cosfi 0,6") << ""
                                       << "Option9" << tri << v230 << PowerFactorChoice::Cosfi06;
}

void WindowBindingTest::options()
{
    QFETCH(QString, before);
    QFETCH(QString, option);
    QFETCH(calc::SystemKind, system);
    QFETCH(calc::VoltageChoice, voltage);
    QFETCH(calc::PowerFactorChoice, powerFactor);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    // Gives the fields a calculated result to lose: 460 / (230 × 1.73) is about 1.156 A, where the
    // start current is 0.
    support::typeInto(control<QLineEdit>(*window, "Text2"), "460");
    QTest::mouseClick(control<QPushButton>(*window, "Command6"), Qt::LeftButton);
    if (!before.isEmpty())
        QTest::mouseClick(control<QRadioButton>(*window, before), Qt::LeftButton);
    // Taken after the click on the "before" option, so the comparison below covers the click under
    // test alone.
    const Texts shown = shownTexts(*window);

    QTest::mouseClick(control<QRadioButton>(*window, option), Qt::LeftButton);

    QCOMPARE(window->state().systemKind, system);
    QCOMPARE(window->state().voltageChoice, voltage);
    QCOMPARE(window->state().powerFactorChoice, powerFactor);
    calc::CalcState selected;
    selected.systemKind = system;
    selected.voltageChoice = voltage;
    selected.powerFactorChoice = powerFactor;
    // Goes from the expected selections to option names through the design, so a control bound to
    // the wrong choice shows up here even when the state is right.
    QCOMPARE(checkedOptions(*window), support::optionsOf(selected));
    QCOMPARE(shownTexts(*window), shown);
    QCOMPARE(stateTexts(*window), shown);
}

// Typing changes the state's text of that field and nothing else, until a button is clicked.
void WindowBindingTest::typingChangesOnlyItsField_data()
{
    QTest::addColumn<QString>("field");
    // Takes the rows from the design, so a field added there is tested without a change here.
    for (const design::FieldBox& box : design::fieldBoxes)
        QTest::newRow(qPrintable(support::nameOf(box.field))) << support::nameOf(box.field);
}

void WindowBindingTest::typingChangesOnlyItsField()
{
    QFETCH(QString, field);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    support::typeInto(control<QLineEdit>(*window, field), "12,5");

    // The same text goes into every field, and the other four must keep their start texts in the
    // widgets and in the state.
    const Texts expected = overlay(startTexts, { { field, "12,5" } });
    QCOMPARE(shownTexts(*window), expected);
    QCOMPARE(stateTexts(*window), expected);
}

// An on-screen keyboard or a screen reader writes through the field's accessibility interface,
// which emits no textEdited: the next command must still read what the field shows.
void WindowBindingTest::accessibleEditsReachTheState_data()
{
    using Edit = std::function<void(QAccessibleInterface*)>;
    QTest::addColumn<Edit>("edit");

    QTest::newRow("setText of the value")
        << Edit([](QAccessibleInterface* field) { field->setText(QAccessible::Value, "460"); });
    // The field starts as "0", so the range from 0 to 1, its end not included, is the whole text.
    QTest::newRow("replaceText of the whole text") << Edit([](QAccessibleInterface* field) {
        field->editableTextInterface()->replaceText(0, 1, "460");
    });
    // Inserting 46 at position 0 turns "0" into "460", the same text as in the other rows, so one
    // set of checks serves them all.
    QTest::newRow("insertText before the 0") << Edit(
        [](QAccessibleInterface* field) { field->editableTextInterface()->insertText(0, "46"); });
}

void WindowBindingTest::accessibleEditsReachTheState()
{
    QFETCH(std::function<void(QAccessibleInterface*)>, edit);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    support::MessageBoxCloser boxes;
    QTest::mouseClick(control<QRadioButton>(*window, "Option1"), Qt::LeftButton);
    auto* power = control<QLineEdit>(*window, "Text2");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(power);
    QVERIFY(accessible);
    QVERIFY(accessible->editableTextInterface());

    edit(accessible);
    QCOMPARE(power->text(), "460");
    // Checked before a button is clicked, so the edit itself must have reached the state.
    QCOMPARE(QString::fromStdString(window->state().Text2), "460");

    // Monofase 230 V Cosfi 1: 460 W -> 2 A.
    QTest::mouseClick(control<QPushButton>(*window, "Command6"), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(shownTexts(*window), overlay(startTexts, { { "Text2", "460" }, { "Text3", "2" } }));
    QCOMPARE(stateTexts(*window), shownTexts(*window));
}

// Values copied from a spreadsheet cell or a web page end in a line break and often carry
// no-break spaces: pasted through the clipboard into the power field, each is the number.
void WindowBindingTest::pastedValuesAreNumbers_data()
{
    QTest::addColumn<QString>("pasted");

    // Every row holds 460 among blanks or line ends, so the calculation below is the same for all
    // of them.
    QTest::newRow("spaces") << " 460 ";
    QTest::newRow("LF from a spreadsheet cell") << "460\n";
    QTest::newRow("CR LF from a spreadsheet on Windows") << "460\r\n";
    QTest::newRow("tab and LF") << "\t460\t\n";
    QTest::newRow("no-break spaces from a web page") << "\u00A0460\u00A0";
    QTest::newRow("narrow no-break and thin spaces") << "\u202F460\u2009";
    QTest::newRow("no-break space and CR LF") << "460\u00A0\r\n";
}

void WindowBindingTest::pastedValuesAreNumbers()
{
    QFETCH(QString, pasted);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    support::MessageBoxCloser boxes;
    QTest::mouseClick(control<QRadioButton>(*window, "Option1"), Qt::LeftButton);
    auto* power = control<QLineEdit>(*window, "Text2");
    support::pasteOver(power, pasted);
    // Makes sure the clipboard returned the text unchanged, so that a difference further down
    // belongs to the field.
    QCOMPARE(QGuiApplication::clipboard()->text(), pasted);
    // The field keeps what was pasted, and the state reads what the field holds.
    QCOMPARE(power->text(), pasted);
    QCOMPARE(QString::fromStdString(window->state().Text2), pasted);

    // Monofase 230 V Cosfi 1: 460 W -> 2 A.
    QTest::mouseClick(control<QPushButton>(*window, "Command6"), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList());
    // Text2 is expected exactly as pasted, blanks and line ends included: the command reads the
    // number from it and does not tidy the field.
    QCOMPARE(shownTexts(*window), overlay(startTexts, { { "Text2", pasted }, { "Text3", "2" } }));
    QCOMPARE(stateTexts(*window), shownTexts(*window));
}

// A screen reader selects an option through its Toggle action, which checks it without a
// click; a program may check one from code. Either way the next command must use it, and the
// window must not flip the option back.
void WindowBindingTest::selectionsReachTheStateHoweverMade_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("accessible");

    // The options in these rows are all unchecked at start, so a toggle checks them and the state
    // has to change.
    QTest::newRow("Toggle action on Monofase") << "Option1" << true;
    QTest::newRow("Toggle action on 400 V") << "Option10" << true;
    QTest::newRow("Toggle action on Cosfi 0,8") << "Option7" << true;
    QTest::newRow("setChecked on 24 V") << "Option13" << false;
    QTest::newRow("setChecked on Cosfi 0,6") << "Option9" << false;
}

void WindowBindingTest::selectionsReachTheStateHoweverMade()
{
    QFETCH(QString, option);
    QFETCH(bool, accessible);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    support::MessageBoxCloser boxes;
    support::typeInto(control<QLineEdit>(*window, "Text2"), "460");
    auto* chosen = control<QRadioButton>(*window, option);
    if (accessible) {
        QAccessibleActionInterface* actions
            = QAccessible::queryAccessibleInterface(chosen)->actionInterface();
        QVERIFY(actions);
        // Makes sure the option offers the action, since doAction reports nothing when it does not
        // know a name.
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
    } else {
        // setChecked emits toggled but not clicked, so a window that listened for clicks alone
        // would miss this selection.
        chosen->setChecked(true);
    }
    QVERIFY(chosen->isChecked());

    const support::Controls controls(*window);
    // Built from the widgets, not from the window's state, so comparing the two shows whether the
    // selection arrived.
    std::optional<calc::CalcState> expected = controls.shown();
    if (!expected)
        QFAIL("a group has not exactly one option checked");
    QVERIFY(window->state() == *expected);
    // Runs the same calculation on the expected state and changes it in place, which gives the
    // expected result for any option: for Monofase, 460 / 230 writes 2 into the current. It must
    // come after the comparison above, which needs the state before the command.
    QVERIFY(support::runOnModel(support::Command::Corrente, *expected,
        calc::NumberText(calc::RegionalSettings::italian())));

    QTest::mouseClick(control<QPushButton>(*window, "Command6"), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList());
    QVERIFY(chosen->isChecked());
    // Read again from the widgets after the click: texts and selections must both match the
    // calculated state, so an option flipped back would show here.
    QVERIFY(controls.shown() == expected);
    QVERIFY(window->state() == *expected);
    // What assistive technology is told must agree with the widget.
    QVERIFY(QAccessible::queryAccessibleInterface(chosen)->state().checked);
}

void WindowBindingTest::closingEndsTheEventLoopWithStatusZero()
{
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    // The timer can fire only once exec below is running, so the close happens inside the loop.
    // The window is the context object, so the call is dropped if the window goes first.
    QTimer::singleShot(0, window.get(), &QWidget::close);
    // exec comes back once the application quits, so the closed window has to end the loop by
    // itself; nothing else in this test does.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->isVisible());
}

// Creates the QApplication that the widgets need before the slots run. The moc file is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(WindowBindingTest)
#include "window_binding_test.moc"
