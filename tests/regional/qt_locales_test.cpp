// Every locale Qt knows, against the core. A number Qt writes in a locale must read through
// toNumber, under the settings the window builds for that locale, as the double Qt reads from
// the same text, also as a copy brings it (between invisible format characters), with a point
// for a decimal separator that is not ASCII where the point does not group, and with an
// apostrophe for a right quote or the other way round; and what the calculator writes must read
// through Qt as the value it shows.

#include "ui/regional_settings.h"

#include <QLocale>
#include <QTest>

#include <charconv>
#include <cmath>
#include <random>
#include <vector>

Q_DECLARE_METATYPE(calc::RegionalSettings)

namespace {

QString codePoints(const QString& text)
{
    QString out;
    for (const char32_t c : text.toUcs4())
        out += c < 0x80 && c > 0x20 ? QString(QChar(c))
                                    : QStringLiteral("<U+%1>").arg(c, 4, 16, QLatin1Char('0'));
    return out;
}

// The invisible characters a copy from a right-to-left page or a spreadsheet brings along.
const QString formatCharacters[] = { QStringLiteral("\u200E"), QStringLiteral("\u200F"),
    QStringLiteral("\u061C"), QStringLiteral("\u200B"), QStringLiteral("\u2060"),
    QStringLiteral("\uFEFF"), QStringLiteral("\u00AD") };

// The same number as a user may type or paste it beside the form Qt wrote.
QStringList variants(const QString& text, const QLocale& locale, long long count)
{
    const auto n = static_cast<std::size_t>(count);
    QStringList out { formatCharacters[n % 7] + text + formatCharacters[(n + 3) % 7] };
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    if (decimal.front().unicode() >= 0x80 && group != u'.' && text.contains(decimal))
        out << QString(text).replace(decimal, QStringLiteral("."));
    if (group == u'\u2019')
        out << QString(text).replace(group, QStringLiteral("'"));
    if (group == u'\'')
        out << QString(text).replace(group, QStringLiteral("\u2019"));
    return out;
}

bool sameDouble(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

// The value a text of toText shows: the double rounded to 15 significant digits.
double shownValue(double x)
{
    char buffer[40];
    const auto end
        = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14).ptr;
    double shown = 0;
    std::from_chars(buffer, end, shown);
    return shown;
}

} // namespace

class QtLocalesTest : public QObject
{
    Q_OBJECT

    std::vector<double> m_values;
    int m_locales = 0;
    long long m_texts = 0;
    long long m_variants = 0;
    long long m_qtRejects = 0;

private slots:
    // The settings the window builds, group sizes above all, which Qt keeps private.
    void buildsTheLocalesForms_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<calc::RegionalSettings>("expected");
        QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland)
                               << calc::RegionalSettings { ".", "\u2019", "0", "-", "+", "E", 3, 3,
                                      1 };
        QTest::newRow("fa_IR") << QLocale(QLocale::Persian, QLocale::Iran)
                               << calc::RegionalSettings { "\u066B", "\u066C", "\u06F0",
                                      "\u200E\u2212", "\u200E+", "\u00D7\u06F1\u06F0^", 3, 3, 1 };
        QTest::newRow("en_IN: Indian grouping") << QLocale(QLocale::English,
            QLocale::India) << calc::RegionalSettings { ".", ",", "0", "-", "+", "E", 3, 2, 1 };
        QTest::newRow("pl_PL: 1234 stays whole")
            << QLocale(QLocale::Polish, QLocale::Poland)
            << calc::RegionalSettings { ",", "\u00A0", "0", "-", "+", "E", 3, 3, 2 };
        QTest::newRow("ee_GH: 12345 stays whole") << QLocale(QLocale::Ewe,
            QLocale::Ghana) << calc::RegionalSettings { ".", ",", "0", "-", "+", "E", 3, 3, 3 };
        QTest::newRow("C: grouping read though not written")
            << QLocale::c() << calc::RegionalSettings { ".", ",", "0", "-", "+", "e", 3, 3, 1 };
    }

    void buildsTheLocalesForms()
    {
        QFETCH(QLocale, locale);
        QFETCH(calc::RegionalSettings, expected);
        QVERIFY(ui::regionalSettings(locale) == expected);
    }

    void initTestCase()
    {
        // Magnitudes from a microvolt's fraction to beyond a power station's watts, both signs.
        std::mt19937_64 random(20261222);
        std::uniform_real_distribution<double> mantissa(1, 10);
        std::uniform_int_distribution<int> exponent(-12, 20);
        for (int i = 0; i < 200; ++i) {
            const double v = mantissa(random) * std::pow(10.0, exponent(random));
            m_values.push_back(i % 3 == 0 ? -v : v);
        }
        m_values.insert(m_values.end(), { 0.0, 1.0, 1234.0, 4697188.73, -0.25 });
    }

    void readsWhatQtWrites_data()
    {
        QTest::addColumn<QLocale>("locale");
        const auto locales = QLocale::matchingLocales(
            QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale& locale : locales) {
            QTest::addRow("%s %s", qPrintable(locale.name()),
                qPrintable(QLocale::scriptToCode(locale.script())))
                << locale;
        }
    }

    void readsWhatQtWrites()
    {
        QFETCH(QLocale, locale);
        const calc::NumberText numbers(ui::regionalSettings(locale));
        const QLocale c = QLocale::c();
        std::mt19937 random(7);
        std::uniform_int_distribution<int> precision(1, 15);
        for (const double value : m_values) {
            for (const char format : { 'g', 'f', 'e' }) {
                const int digits = precision(random);
                for (const bool grouped : { true, false }) {
                    locale.setNumberOptions(
                        grouped ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
                    const QString text = locale.toString(value, format, digits);
                    bool ok = false;
                    double expected = locale.toDouble(text, &ok);
                    if (!ok) {
                        // Qt 6.4 cannot read some of its own texts back (the minus sign of
                        // fa_IR, U+200E U+2212): the double written, rounded as written.
                        ++m_qtRejects;
                        expected = c.toDouble(c.toString(value, format, digits), &ok);
                        QVERIFY(ok);
                    }
                    const QStringList typed = variants(text, locale, m_texts);
                    for (const QString& form : QStringList { text } + typed) {
                        const auto read = numbers.toNumber(form.toStdString());
                        if (!read || !sameDouble(*read, expected)) {
                            QFAIL(qPrintable(QStringLiteral("%1 read as %2, Qt reads %3")
                                                 .arg(codePoints(form),
                                                     read ? QString::number(*read, 'g', 17)
                                                          : QStringLiteral("an error"),
                                                     QString::number(expected, 'g', 17))));
                        }
                    }
                    ++m_texts;
                    m_variants += typed.size();
                }
            }
            const std::string written = numbers.toText(value);
            bool ok = false;
            const double back = locale.toDouble(QString::fromStdString(written), &ok);
            QVERIFY2(ok && sameDouble(back, shownValue(value) + 0.0),
                qPrintable(
                    QStringLiteral("Qt reads the calculator's %1 as %2")
                        .arg(codePoints(QString::fromStdString(written)),
                            ok ? QString::number(back, 'g', 17) : QStringLiteral("nothing"))));
            ++m_texts;
        }
        ++m_locales;
    }

    void cleanupTestCase()
    {
        qInfo("%d locales, %lld texts and %lld typed variants checked; %lld of Qt's own texts Qt "
              "could not read back",
            m_locales, m_texts, m_variants, m_qtRejects);
    }
};

QTEST_APPLESS_MAIN(QtLocalesTest)
#include "qt_locales_test.moc"
