#include "tests/support/contrast.h"
#include "tests/support/window_driver.h"

#include "ui/out_of_date.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <map>

using support::control;

// Texts by text box name ("Text3" -> "2").
using Texts = QMap<QString, QString>;
// The buttons an out-of-date result names, in order, by text box name.
using Buttons = QMap<QString, QStringList>;

// A result worked out for other data than the fields and options now hold keeps its digits and
// says so: grey text, a tooltip and an accessible description naming the buttons to press again.
class WindowOutOfDateTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editsAndSelections_data();
    void editsAndSelections();
    void greyReadsOnItsField_data();
    void greyReadsOnItsField();
};

namespace {

const QStringList resultFields { "Text1", "Text2", "Text3" };

QString outOfDate(const QStringList& buttons)
{
    return QStringLiteral("Calcolato con dati diversi da quelli attuali: premere di nuovo «%1».")
        .arg(buttons.join(QStringLiteral("», poi «")));
}

// A user's step: "Text2=460" types into a field, "Command6" or "Option1" clicks that control.
void act(QWidget& window, const QString& step)
{
    if (const qsizetype equals = step.indexOf('='); equals >= 0)
        support::typeInto(control<QLineEdit>(window, step.left(equals)), step.mid(equals + 1));
    else
        support::click(control<QWidget>(window, step));
}

struct Reading
{
    QRgb background;
    QRgb text;
};

// Inside a field's frame, the background is the colour most pixels have, and the text the pixel
// that stands out most from it: the core of a glyph's stroke.
Reading read(QLineEdit* field)
{
    const QImage image = field->grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    Reading reading {};
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            reading.background = colour;
        }
    }
    double strongest = 1;
    for (const auto& [colour, count] : counts) {
        if (const double ratio = support::contrast(colour, reading.background); ratio > strongest) {
            strongest = ratio;
            reading.text = colour;
        }
    }
    return reading;
}

} // namespace

void WindowOutOfDateTest::initTestCase()
{
    // No caret is drawn in a grab of a field without the focus, blinking or not.
    QApplication::setCursorFlashTime(0);
}

// What the user does after each command, and which results are then out of date, named with the
// buttons to press again: the one that wrote each, after those of the out-of-date results it was
// computed from. The result fields' texts afterwards, which an option never changes.
void WindowOutOfDateTest::editsAndSelections_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Buttons>("stale");
    QTest::addColumn<Texts>("texts");

    const QStringList currentAndDrop { "Text2=460", "Option1", "Text4=25", "Text5=2,5", "Command6",
        "Command2" };
    const Texts twoAmperes { { "Text1", "0,191304347826087" }, { "Text2", "460" },
        { "Text3", "2" } };
    const QStringList power { "Text3=2", "Option1", "Command1" };
    const QStringList current { "Calcola Corrente" };
    const QStringList currentThenDrop { "Calcola Corrente", "Calcola CDT" };

    QTest::newRow("current and drop, nothing changed") << currentAndDrop << Buttons() << twoAmperes;
    QTest::newRow("current and drop, then Trifase, 400 V, Cosfi 0,6: both kept, out of date")
        << currentAndDrop + QStringList { "Option2", "Option10", "Option9" }
        << Buttons { { "Text3", current }, { "Text1", currentThenDrop } } << twoAmperes;
    QTest::newRow("current and drop, the options changed and put back") << currentAndDrop
            + QStringList { "Option2", "Option10", "Option9", "Option1", "Option11", "Option3" }
                                                                        << Buttons() << twoAmperes;
    QTest::newRow("current and drop, Cosfi 0,6: the drop follows its current out of date")
        << currentAndDrop + QStringList { "Option9" }
        << Buttons { { "Text3", current }, { "Text1", currentThenDrop } } << twoAmperes;
    QTest::newRow("current and drop, the power typed: the drop follows its current out of date")
        << currentAndDrop + QStringList { "Text2=500" }
        << Buttons { { "Text3", current }, { "Text1", currentThenDrop } }
        << Texts { { "Text2", "500" } };
    QTest::newRow("current out of date by Monofase, then the drop from it")
        << QStringList { "Text2=460", "Text4=25", "Text5=2,5", "Command6", "Option1", "Command2" }
        << Buttons { { "Text3", current }, { "Text1", currentThenDrop } }
        << Texts { { "Text1", "0,110580547876351" } };
    QTest::newRow("a chain of two: power, 400 V, the current from it, its drop")
        << power + QStringList { "Option10", "Command6", "Command2" }
        << Buttons { { "Text2", { "Calcola Potenza" } },
               { "Text3", { "Calcola Potenza", "Calcola Corrente" } },
               { "Text1", { "Calcola Potenza", "Calcola Corrente", "Calcola CDT" } } }
        << Texts { { "Text3", "1,15" } };
    QTest::newRow("a chain of two pressed again in the order named: all current") << power
            + QStringList { "Option10", "Command6", "Command2", "Command1", "Command6",
                  "Command2" } << Buttons() << Texts { { "Text2", "460" }, { "Text3", "1,15" } };
    QTest::newRow("current and drop, Cosfi 0,6 and back: the whole chain current again")
        << currentAndDrop + QStringList { "Option9", "Option3" } << Buttons() << twoAmperes;
    QTest::newRow("current and drop, the length typed")
        << currentAndDrop + QStringList { "Text4=30" } << Buttons { { "Text1", { "Calcola CDT" } } }
        << twoAmperes;
    QTest::newRow("current and drop, the current typed over: the drop out of date")
        << currentAndDrop + QStringList { "Text3=3", "Option10" }
        << Buttons { { "Text1", { "Calcola CDT" } } } << Texts { { "Text3", "3" } };
    QTest::newRow("current and drop, Calcola Corrente for a new power: current, drop emptied")
        << currentAndDrop + QStringList { "Text2=920", "Command6" } << Buttons()
        << Texts { { "Text1", "" }, { "Text3", "4" } };
    QTest::newRow("current, then a power that fails: the old current kept, out of date")
        << QStringList { "Text2=460", "Option1", "Command6", "Text2=x", "Command6" }
        << Buttons { { "Text3", { "Calcola Corrente" } } }
        << Texts { { "Text1", "" }, { "Text2", "x" }, { "Text3", "2" } };
    QTest::newRow("power, Cosfi 0,9")
        << power + QStringList { "Option5" } << Buttons { { "Text2", { "Calcola Potenza" } } }
        << Texts { { "Text2", "460" } };
    QTest::newRow("power and drop from one current, its Clear: both out of date")
        << power + QStringList { "Command2", "Command3" }
        << Buttons { { "Text2", { "Calcola Potenza" } }, { "Text1", { "Calcola CDT" } } }
        << Texts { { "Text2", "460" }, { "Text3", "0" } };
    QTest::newRow("power, its Clear, then 400 V: no result left") << power
            + QStringList { "Command5", "Option10" } << Buttons() << Texts { { "Text2", "0" } };
    QTest::newRow("power typed over after Calcola Potenza, then another current")
        << power + QStringList { "Text2=7", "Text3=3" } << Buttons() << Texts { { "Text2", "7" } };
    // A result retyped by the user, the same digits as written, is the user's, not a result.
    QTest::newRow("current, 400 V, the current typed again digit for digit")
        << QStringList { "Text2=460", "Option1", "Command6", "Option10", "Text3=", "Text3=2" }
        << Buttons() << Texts { { "Text3", "2" } };
    // The Clear writes the very "0" that corrente wrote for no power: still no result after it.
    QTest::newRow("current of 0 W, Cosfi 0,6, its Clear") << QStringList { "Option1", "Command6",
        "Option9", "Command3" } << Buttons() << Texts { { "Text3", "0" } };
    QTest::newRow("drop, its Clear, then 12 V") << QStringList { "Text3=2", "Command2", "Command7",
        "Option14" } << Buttons() << Texts { { "Text1", "" } };
}

void WindowOutOfDateTest::editsAndSelections()
{
    QFETCH(QStringList, steps);
    QFETCH(Buttons, stale);
    QFETCH(Texts, texts);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    support::MessageBoxCloser boxes;
    for (const QString& step : steps)
        act(*window, step);

    for (const QString& name : resultFields) {
        auto* field = control<QLineEdit>(*window, name);
        const QString says = stale.contains(name) ? outOfDate(stale[name]) : QString();
        QCOMPARE(field->toolTip(), says);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description), says);
        QCOMPARE(field->palette().color(QPalette::Text),
            stale.contains(name) ? QColor(ui::outOfDateGrey) : QColor(Qt::black));
    }
    for (auto it = texts.begin(); it != texts.end(); ++it)
        QCOMPARE(control<QLineEdit>(*window, it.key())->text(), it.value());
}

// The grey as drawn, on the white of the current field and on the light green of the power
// field, read off a grab: the same field draws black while its result is current. What the
// pointer then shows over it names the button.
void WindowOutOfDateTest::greyReadsOnItsField_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QString>("button");

    QTest::newRow("current on white") << QStringList { "Text2=460", "Command6" } << "Text3"
                                      << QColor(Qt::white) << "Calcola Corrente";
    QTest::newRow("power on light green") << QStringList { "Text3=2", "Command1" } << "Text2"
                                          << QColor(192, 255, 192) << "Calcola Potenza";
}

void WindowOutOfDateTest::greyReadsOnItsField()
{
    QFETCH(QStringList, command);
    QFETCH(QString, field);
    QFETCH(QColor, background);
    QFETCH(QString, button);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    for (const QString& step : command)
        act(*window, step);
    auto* result = control<QLineEdit>(*window, field);

    const Reading current = read(result);
    QCOMPARE(QColor(current.background), background);
    QVERIFY(support::contrast(current.text, current.background) > 15);

    act(*window, "Option10");
    const Reading stale = read(result);
    QCOMPARE(QColor(stale.background), background);
    // Smoothing leaves a glyph's core a shade lighter than the pen.
    QVERIFY2(std::abs(qGray(stale.text) - qGray(ui::outOfDateGrey)) <= 8,
        qPrintable(QColor(stale.text).name()));
    const double ratio = support::contrast(stale.text, stale.background);
    qInfo("%s: grey %s on %s, %.2f : 1", qPrintable(field), qPrintable(QColor(stale.text).name()),
        qPrintable(background.name()), ratio);
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));

    const QPoint middle = result->rect().center();
    QHelpEvent help(QEvent::ToolTip, middle, result->mapToGlobal(middle));
    QApplication::sendEvent(result, &help);
    QTRY_COMPARE(QToolTip::text(), outOfDate({ button }));
    QToolTip::hideText();
}

QTEST_MAIN(WindowOutOfDateTest)
#include "window_out_of_date_test.moc"
