/*
 * Builds the sentence shown for a failed calculation. The opening names the field and an example
 * number is made with the settings' separator; the error kind then picks the sentence that uses
 * them.
 */
#include "ui/failure_message.h"

namespace ui {

namespace {

// Gives the separator in words that fit after "Usare": a comma becomes "la virgola", and a
// character other than comma or point is quoted as it is.
QString separatorName(const QString& separator)
{
    if (separator == u',')
        return QStringLiteral("la virgola");
    if (separator == u'.')
        return QStringLiteral("il punto");
    return QStringLiteral("il carattere «%1»").arg(separator);
}

} // namespace

QString failureMessage(calc::CalcErrorKind kind, const QString& fieldLabel,
    const QString& fieldText, const calc::RegionalSettings& settings)
{
    QString field = fieldLabel.isEmpty() ? QStringLiteral("Un campo")
                                         : QStringLiteral("Il campo «%1»").arg(fieldLabel);
    const QString separator = QString::fromStdString(settings.decimalSeparator);
    const QString example = u'2' + separator + u'5';
    switch (kind) {
    case calc::CalcErrorKind::NotANumber:
        // A blank text comes with the same error kind as a malformed one, so only the text tells
        // them apart.
        if (fieldText.trimmed().isEmpty())
            return QStringLiteral("%1 è vuoto. Inserire un numero, per esempio %2.")
                .arg(field, example);
        // A single arg call fills all the places in one pass, so a label that itself contains %2
        // is left as it is.
        return QStringLiteral("%1 non contiene un numero valido. Usare %2 come separatore "
                              "decimale, per esempio %3.")
            .arg(field, separatorName(separator), example);
    case calc::CalcErrorKind::DivisionByZero:
        return QStringLiteral("%1 non può valere zero: il calcolo divide per questo valore.")
            .arg(field);
    case calc::CalcErrorKind::Overflow:
        // Also reached when a reasonable value gives a result beyond range (a cross-section of
        // 1E-310), so the sentence does not blame the value alone.
        return QStringLiteral("%1 porta a un valore troppo grande per il calcolo.").arg(field);
    }
    return field;
}

} // namespace ui
