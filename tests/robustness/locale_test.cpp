// The window under the regional settings the desktop hands over, given to the process only
// through LC_ALL, LC_NUMERIC and LANG, as a user's session would. One process per locale: the
// argument names the locale the environment stands for, and picks the expected texts.

#include "tests/support/window_driver.h"

#include "ui/main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <cstring>

using namespace support;

namespace {

struct LocaleCase
{
    const char* key; // the test's argument
    const char* name; // as QLocale::system().name() must report it
    QString group;
    QString decimal;
    QString keyboardGroup; // what a keyboard types for the group separator, when different
    QString keyboardDecimal = {}; // what the main keyboard types for the decimal separator
};

// The separators of Qt's own locale data, which QLocale::system() reads by the locale's name;
// glibc's locales need not be installed.
const LocaleCase cases[] = {
    { "it_IT", "it_IT", ".", ",", {} },
    { "en_US", "en_US", ",", ".", {} },
    { "de_CH", "de_CH", "\u2019", ".", "'" },
    { "fr_FR", "fr_FR", "\u202F", ",", " " },
    { "ru_RU", "ru_RU", "\u00A0", ",", " " },
    { "ar_EG", "ar_EG", "\u066C", "\u066B", {}, "." },
    { "C", "C", ",", ".", {} },
    // LANG=it_IT with LC_NUMERIC=de_CH: the name follows LANG, the numbers LC_NUMERIC.
    { "de_CH_numeric", "it_IT", "\u2019", ".", "'" },
};

const LocaleCase* current = nullptr;

QString codePoints(const QString& text)
{
    QString out;
    for (const QChar c : text)
        out += QStringLiteral("U+%1 ").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return out.trimmed();
}

} // namespace

class LocaleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QLocale system = QLocale::system();
        qInfo("LC_ALL=%s LC_NUMERIC=%s LANG=%s -> QLocale::system() %s, decimal %s, group %s",
            qgetenv("LC_ALL").constData(), qgetenv("LC_NUMERIC").constData(),
            qgetenv("LANG").constData(), qPrintable(system.name()),
            qPrintable(codePoints(system.decimalPoint())),
            qPrintable(codePoints(system.groupSeparator())));
        QCOMPARE(system.name(), QString::fromLatin1(current->name));
        QCOMPARE(system.decimalPoint(), current->decimal);
        QCOMPARE(system.groupSeparator(), current->group);
    }

    // 1 234 567 W three-phase at 400 V and cos phi 0.9 is 1982.28484264611 A; with 12.5 m of
    // 2.5 mm² that current drops 94.3072013888887 % of the voltage (figures computed apart).
    void groupedPowerAndDecimalsGiveTheResultsInTheSettingsForm()
    {
        ui::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const Controls controls(window);
        const QString& g = current->group;
        const QString& d = current->decimal;

        click(controls.option(calc::VoltageChoice::V400));
        click(controls.option(calc::PowerFactorChoice::Cosfi09));
        typeInto(controls.text(calc::Field::Text2), "1" + g + "234" + g + "567");
        typeInto(controls.text(calc::Field::Text4), "12" + d + "5");
        typeInto(controls.text(calc::Field::Text5), "2" + d + "5");
        QCOMPARE(controls.text(calc::Field::Text2)->text(), "1" + g + "234" + g + "567");

        QStringList reports
            = closingMessageBoxes([&] { click(controls.button(Command::Corrente)); });
        QCOMPARE(reports, QStringList());
        QCOMPARE(controls.text(calc::Field::Text3)->text(), "1982" + d + "28484264611");
        QCOMPARE(controls.text(calc::Field::Text1)->text(), QString());

        reports = closingMessageBoxes([&] { click(controls.button(Command::Caduta)); });
        QCOMPARE(reports, QStringList());
        QCOMPARE(controls.text(calc::Field::Text1)->text(), "94" + d + "3072013888887");
        QCOMPARE(controls.text(calc::Field::Text4)->text(), "12" + d + "5");
        QCOMPARE(controls.text(calc::Field::Text5)->text(), "2" + d + "5");

        if (!current->keyboardGroup.isEmpty()) {
            const QString& k = current->keyboardGroup;
            typeInto(controls.text(calc::Field::Text2), "1" + k + "234" + k + "567");
            reports = closingMessageBoxes([&] { click(controls.button(Command::Corrente)); });
            QCOMPARE(reports, QStringList());
            QCOMPARE(controls.text(calc::Field::Text3)->text(), "1982" + d + "28484264611");
        }
        if (!current->keyboardDecimal.isEmpty()) {
            const QString& p = current->keyboardDecimal;
            typeInto(controls.text(calc::Field::Text4), "12" + p + "5");
            typeInto(controls.text(calc::Field::Text5), "2" + p + "5");
            reports = closingMessageBoxes([&] { click(controls.button(Command::Caduta)); });
            QCOMPARE(reports, QStringList());
            QCOMPARE(controls.text(calc::Field::Text1)->text(), "94" + d + "3072013888887");
        }
    }
};

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s LOCALE [Qt Test options]\n", argv[0]);
        return 2;
    }
    for (const auto& c : cases) {
        if (std::strcmp(c.key, argv[1]) == 0)
            current = &c;
    }
    if (!current) {
        std::fprintf(stderr, "no expectations for locale %s\n", argv[1]);
        return 2;
    }
    argv[1] = argv[0];
    QApplication app(--argc, ++argv);
    LocaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "locale_test.moc"
