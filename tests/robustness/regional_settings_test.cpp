// The window under the user's Regional settings of Windows, as Wine hands them over: the locale
// of the session, and the decimal and grouping symbols the user may have set against it. The
// arguments are the two symbols the window must then read and write; the registration sets the
// locale and the user's symbols before the program starts.

#include "tests/support/window_driver.h"

#include "ui/main_window.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

using namespace support;

namespace {

QString decimal;
QString group;

} // namespace

class RegionalSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Trifase 230 V Cosfi 1 (the start): 2.5 A is 994.75 W, and 1000 A is 397900 W.
    void fieldsAreReadAndWrittenWithTheUsersSymbols()
    {
        ui::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const Controls controls(window);

        typeInto(controls.text(calc::Field::Text3), "2" + decimal + "5");
        QStringList reports = closingMessageBoxes([&] { click(controls.button(Command::Ampere)); });
        QCOMPARE(reports, QStringList());
        QCOMPARE(controls.text(calc::Field::Text2)->text(), "994" + decimal + "75");

        typeInto(controls.text(calc::Field::Text3), "1" + group + "000");
        reports = closingMessageBoxes([&] { click(controls.button(Command::Ampere)); });
        QCOMPARE(reports, QStringList());
        QCOMPARE(controls.text(calc::Field::Text2)->text(), QString("397900"));
    }

    // The other symbol is not a decimal separator: "2.5" under a decimal comma is reported,
    // and the power field keeps its text.
    void theOtherSymbolIsNotTakenForTheDecimal()
    {
        ui::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const Controls controls(window);
        const QString other = decimal == "," ? "." : ",";

        typeInto(controls.text(calc::Field::Text3), "2" + other + "5");
        const QStringList reports
            = closingMessageBoxes([&] { click(controls.button(Command::Ampere)); });
        QCOMPARE(reports.size(), 1);
        QCOMPARE(controls.text(calc::Field::Text2)->text(), QString("0"));
    }
};

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DECIMAL GROUP [Qt Test options]\n", argv[0]);
        return 2;
    }
    decimal = QString::fromUtf8(argv[1]);
    group = QString::fromUtf8(argv[2]);
    argv[2] = argv[0];
    argc -= 2;
    argv += 2;
    QApplication app(argc, argv);
    RegionalSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "regional_settings_test.moc"
