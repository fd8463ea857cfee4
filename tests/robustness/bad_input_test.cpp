// What users really type wrong, through the window under Italian settings: each gets one clear
// report naming the field, and no field or selection loses what it held. The window then goes
// on working: the same command succeeds once the field is put right.

#include "tests/support/window_driver.h"

#include "ui/main_window.h"

#include <QLineEdit>
#include <QTest>

using namespace support;
using calc::Field;

// Puts one wrong text at a time into a window that already holds valid entries, and clicks the
// command that has to read it. A snapshot of the controls taken after the wrong text went in,
// before the click, must equal one taken after the report, so the mistyped text itself has to
// survive too. The row's good text then goes into the same field and the same command must finish
// without a message box. The two metatype declarations let the data table carry the field and the
// command.
Q_DECLARE_METATYPE(calc::Field)
Q_DECLARE_METATYPE(support::Command)

namespace {

// Cuts each text to 40 characters, so that a row with a 5000-character paste keeps its failure
// message readable.
QString fieldTexts(const Controls& controls)
{
    QStringList texts;
    for (const QLineEdit* box : controls.texts)
        texts << box->text().left(40);
    return texts.join(" | ");
}

} // namespace

class BadInputTest : public QObject
{
    Q_OBJECT

private slots:
    void isReportedAndLosesNothing_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("goodText");

        using enum Command;
        const QString longDigits(5000, QLatin1Char('9'));
        const QString longWords = QStringLiteral("Potenza installata 3 kW, ").repeated(200);
        QTest::newRow("unit after the power")
            << Field::Text2 << "460 W" << false << Corrente << "460";
        QTest::newRow("two decimal separators")
            << Field::Text4 << "12,5,5" << false << Caduta << "12,5";
        // Under Italian settings the comma is the decimal separator and the point groups, so here
        // a group separator follows the decimals. The good text writes the same number, 1000.5,
        // the Italian way.
        QTest::newRow("comma and point swapped")
            << Field::Text2 << "1,000.5" << false << Corrente << "1.000,5";
        QTest::newRow("pasted 5000 digits, beyond a double")
            << Field::Text3 << longDigits << true << Ampere << "9";
        QTest::newRow("pasted 5000 characters of a sentence")
            << Field::Text5 << longWords << true << Caduta << "1";
        QTest::newRow("exponent beyond a double")
            << Field::Text3 << "1e400" << false << Caduta << "1";
        // The last digit is spelt \x30 because a plain 0 after \x01 would be read as one more hex
        // digit of that escape. The field gets 4, 6, U+0001 and 0.
        QTest::newRow("pasted control character")
            << Field::Text2 << QStringLiteral("46\x01\x30") << true << Corrente << "460";
        QTest::newRow("pasted tab and line break")
            << Field::Text4 << QStringLiteral("5\t\n0") << true << Caduta << "50";
        QTest::newRow("pasted escape sequence")
            << Field::Text3 << QStringLiteral("\x1B[2J4") << true << Ampere << "4";
    }

    void isReportedAndLosesNothing()
    {
        QFETCH(Field, field);
        QFETCH(QString, text);
        QFETCH(bool, pasted);
        QFETCH(Command, command);
        QFETCH(QString, goodText);

        ui::MainWindow window(calc::RegionalSettings::italian());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const Controls controls(window);

        // Every field holds something of its own first, the drop included.
        click(controls.option(calc::SystemKind::Monofase));
        click(controls.option(calc::VoltageChoice::V110));
        click(controls.option(calc::PowerFactorChoice::Cosfi08));
        typeInto(controls.text(Field::Text2), "1.000");
        typeInto(controls.text(Field::Text3), "4,5");
        typeInto(controls.text(Field::Text4), "20");
        typeInto(controls.text(Field::Text5), "2,5");
        // A successful run first fills Text1, so that a result lost later shows up as a
        // difference.
        QCOMPARE(
            closingMessageBoxes([&] { click(controls.button(Command::Caduta)); }), QStringList());
        QVERIFY(!controls.text(Field::Text1)->text().isEmpty());

        QLineEdit* box = controls.text(field);
        if (pasted)
            pasteOver(box, text);
        else
            typeInto(box, text);
        auto before = controls.shown();
        if (!before)
            QFAIL("a group has not exactly one option checked");
        // Control characters must arrive unchanged, and a long paste may be cut only at the
        // field's own maximum length. Otherwise the command would be tested on some other text.
        QCOMPARE(QString::fromStdString(before->text(field)), text.left(box->maxLength()));

        const QStringList reports = closingMessageBoxes([&] { click(controls.button(command)); });
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports.front().contains(labelOf(field)), qPrintable(reports.front()));
        if (command == Command::Corrente)
            before->Text1.clear(); // emptied first, before the power is read
        const auto after = controls.shown();
        // Compares texts and selections together. A group without exactly one checked option
        // leaves the second snapshot empty, which also counts as a difference.
        QVERIFY2(after == before, qPrintable(fieldTexts(controls)));
        QVERIFY(!modalLeftOpen());

        typeInto(box, goodText);
        QCOMPARE(closingMessageBoxes([&] { click(controls.button(command)); }), QStringList());
    }
};

QTEST_MAIN(BadInputTest)
#include "bad_input_test.moc"
