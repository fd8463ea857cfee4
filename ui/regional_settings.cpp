#include "ui/regional_settings.h"

#include <QLocale>
#include <QStringList>

namespace ui {

namespace {

// Digits in a piece of a number Qt wrote; a digit beyond the first plane (Chakma) is two QChars.
int digitCount(const QString& digits)
{
    return static_cast<int>(digits.toUcs4().size());
}

} // namespace

calc::RegionalSettings regionalSettings(const QLocale& locale)
{
    calc::RegionalSettings settings { locale.decimalPoint().toStdString(),
        locale.groupSeparator().toStdString(), locale.zeroDigit().toStdString(),
        locale.negativeSign().toStdString(), locale.positiveSign().toStdString(),
        locale.exponential().toStdString() };

    // Qt 6.4 has no public accessor for the group sizes, so they are read off what the locale
    // writes: the last two groups of a long probe number give the first and the higher size
    // (3 and 2 for 12,34,56,78,90,123 in en_IN), and the shortest number written grouped gives
    // the minimum grouping digits (2 where 1234 stays whole, as in pl_PL). Qt then writes
    // 4697188 there as "4697 188": the core reads such a leading group of four in those
    // locales only, as the text a user copies from a Qt program has it.
    QLocale writer = locale;
    writer.setNumberOptions(QLocale::DefaultNumberOptions); // the C locale omits grouping
    const QString group = locale.groupSeparator();
    if (group.isEmpty())
        return settings;
    const QStringList groups = writer.toString(1234567890123.0, 'f', 0).split(group);
    if (groups.size() < 3)
        return settings;
    settings.firstGroupSize = digitCount(groups.last());
    settings.higherGroupSize = digitCount(groups[groups.size() - 2]);
    double probe = 1;
    for (int i = 0; i < settings.firstGroupSize; ++i)
        probe *= 10;
    for (int extra = 1; extra <= settings.higherGroupSize; ++extra, probe *= 10) {
        if (writer.toString(probe, 'f', 0).contains(group)) {
            settings.minimumGroupingDigits = extra;
            break;
        }
    }
    return settings;
}

calc::RegionalSettings systemRegionalSettings()
{
    return regionalSettings(QLocale::system());
}

} // namespace ui
