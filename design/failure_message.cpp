#include "design/failure_message.h"

#include "design/bindings.h"
#include "design/join.h"
#include "design/number_slips.h"

#include "calc/ignored_characters.h"
#include "calc/utf8.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace design {

namespace {

using detail::join;

// The Italian name of a character that shows as nothing or as a gap, or that looks like one the
// field would take (a minus sign for the hyphen, a full-width digit, a prime for an apostrophe),
// so the user learns what the field holds; empty for one that shows itself.
std::string_view spelledName(char32_t c)
{
    struct Named
    {
        char32_t first;
        char32_t last;
        std::string_view name;
    };
    static constexpr Named names[] = {
        { 0x09, 0x09, "tabulazione" },
        { 0x0A, 0x0A, "fine riga" },
        { 0x0B, 0x0B, "tabulazione verticale" },
        { 0x0C, 0x0C, "salto pagina" },
        { 0x0D, 0x0D, "ritorno a capo" },
        { 0x00, 0x1F, "carattere di controllo" },
        { 0x60, 0x60, "accento grave" },
        { 0x7F, 0x9F, "carattere di controllo" },
        { 0xA0, 0xA0, "spazio indivisibile" },
        { 0xAD, 0xAD, "trattino facoltativo" },
        { 0xB4, 0xB4, "accento acuto" },
        { 0xB7, 0xB7, "punto mediano" },
        { 0x02B9, 0x02B9, "primo modificatore" },
        { 0x02BC, 0x02BC, "apostrofo modificatore" },
        { 0x02D7, 0x02D7, "segno meno modificatore" },
        { 0x060C, 0x060C, "virgola araba" },
        { 0x061C, 0x061C, "segno di lettera araba" },
        { 0x1680, 0x1680, "spazio ogham" },
        { 0x180E, 0x180E, "separatore di vocale mongolo" },
        { 0x2000, 0x200A, "spazio tipografico" },
        { 0x200B, 0x200B, "spazio a larghezza zero" },
        { 0x200C, 0x200C, "non-unione a larghezza zero" },
        { 0x200D, 0x200D, "unione a larghezza zero" },
        { 0x200E, 0x200E, "segno da sinistra a destra" },
        { 0x200F, 0x200F, "segno da destra a sinistra" },
        { 0x2010, 0x2010, "trattino" },
        { 0x2011, 0x2011, "trattino indivisibile" },
        { 0x2012, 0x2012, "lineetta delle cifre" },
        { 0x2013, 0x2013, "lineetta breve" },
        { 0x2014, 0x2014, "lineetta lunga" },
        { 0x2015, 0x2015, "barra orizzontale" },
        { 0x2018, 0x2018, "virgoletta singola alta aperta" },
        { 0x2019, 0x2019, "virgoletta singola alta chiusa" },
        { 0x201A, 0x201A, "virgoletta singola bassa" },
        { 0x201B, 0x201B, "virgoletta singola alta rovesciata" },
        { 0x2024, 0x2024, "punto di guida" },
        { 0x2028, 0x2028, "separatore di riga" },
        { 0x2029, 0x2029, "separatore di paragrafo" },
        { 0x202A, 0x202E, "controllo di direzione" },
        { 0x202F, 0x202F, "spazio indivisibile stretto" },
        { 0x2032, 0x2032, "primo" },
        { 0x2035, 0x2035, "primo rovesciato" },
        { 0x205F, 0x205F, "spazio matematico medio" },
        { 0x2060, 0x2060, "unione di parola" },
        { 0x2061, 0x2064, "operatore invisibile" },
        { 0x2066, 0x206F, "controllo di direzione" },
        { 0x207A, 0x207A, "segno più in apice" },
        { 0x207B, 0x207B, "segno meno in apice" },
        { 0x208A, 0x208A, "segno più in pedice" },
        { 0x208B, 0x208B, "segno meno in pedice" },
        { 0x2212, 0x2212, "segno meno" },
        { 0x2795, 0x2795, "segno più in grassetto" },
        { 0x2796, 0x2796, "segno meno in grassetto" },
        { 0x3000, 0x3000, "spazio ideografico" },
        { 0xFE58, 0xFE58, "lineetta lunga piccola" },
        { 0xFE62, 0xFE62, "segno più piccolo" },
        { 0xFE63, 0xFE63, "trattino piccolo" },
        { 0xFEFF, 0xFEFF, "spazio indivisibile a larghezza zero" },
        { 0xFF07, 0xFF07, "apostrofo a larghezza piena" },
        { 0xFF0B, 0xFF0B, "segno più a larghezza piena" },
        { 0xFF0C, 0xFF0C, "virgola a larghezza piena" },
        { 0xFF0D, 0xFF0D, "trattino a larghezza piena" },
        { 0xFF0E, 0xFF0E, "punto a larghezza piena" },
        { 0xFF10, 0xFF19, "cifra a larghezza piena" },
        { 0xFF25, 0xFF25, "lettera E a larghezza piena" },
        { 0xFF45, 0xFF45, "lettera e a larghezza piena" },
        { 0xFFF9, 0xFFFB, "carattere di annotazione" },
    };
    for (const Named& n : names) {
        if (c >= n.first && c <= n.last)
            return n.name;
    }
    return {};
}

// "U+200E", the way a character is looked up.
std::string codePointName(char32_t c)
{
    std::string digits;
    for (; c != 0 || digits.size() < 4; c >>= 4)
        digits.insert(digits.begin(), "0123456789ABCDEF"[c & 0xF]);
    return "U+" + digits;
}

// "il carattere «W»", or for one that cannot be seen or passes for another "il carattere U+2212
// (segno meno)"; an ordinary space is one that anybody sees and names.
std::string characterName(char32_t c)
{
    if (c == U' ')
        return "uno spazio";
    const std::string_view spelled = spelledName(c);
    if (spelled.empty())
        return join({ "il carattere «", calc::utf8::encode(c), "»" });
    return join({ "il carattere ", codePointName(c), " (", spelled, ")" });
}

std::string separatorName(std::string_view separator)
{
    if (separator == ",")
        return "la virgola";
    if (separator == ".")
        return "il punto";
    return join({ "il carattere «", separator, "»" });
}

// What the field's numbers count, for a unit that is not the field's own.
std::string_view quantityOf(calc::Field field)
{
    switch (field) {
    case calc::Field::Text1: return "in percentuale";
    case calc::Field::Text2: return "in watt";
    case calc::Field::Text3: return "in ampere";
    case calc::Field::Text4: return "in metri";
    case calc::Field::Text5: return "in mm²";
    }
    return {};
}

// The sentence for a text that slips keep from being a number, naming each: "Il campo «Potenza
// Watt» contiene un'unità di misura («kW») e il punto come separatore decimale: scrivere solo il
// numero, in watt, con la virgola."
std::string slipsMessage(std::string_view subject, const detail::NumberSlips& slips,
    std::optional<calc::Field> field, const calc::RegionalSettings& settings)
{
    std::vector<std::string> held;
    if (slips.spacesBetweenDigits)
        held.emplace_back("uno spazio tra le cifre");
    if (!slips.unit.empty())
        held.push_back(join({ "un'unità di misura («", slips.unit, "»)" }));
    if (!slips.otherSeparator.empty())
        held.push_back(join({ separatorName(slips.otherSeparator), " come separatore decimale" }));
    std::string sentence = join({ subject, " contiene " });
    for (std::size_t i = 0; i < held.size(); ++i)
        sentence += join({ i == 0 ? "" : i + 1 == held.size() ? " e " : ", ", held[i] });
    const bool unit = !slips.unit.empty();
    // Another unit would change the number (2 kW is not 2 in the power field): no example then.
    const bool otherUnit = unit && !slips.unitIsFieldsOwn && field;
    sentence += unit ? ": scrivere solo il numero" : ": scrivere le cifre";
    if (otherUnit)
        sentence += join({ ", ", quantityOf(*field) });
    if (slips.spacesBetweenDigits)
        sentence += unit ? ", senza spazi" : " senza spazi";
    if (!slips.otherSeparator.empty())
        sentence += join({ ", con ", separatorName(settings.decimalSeparator) });
    if (!otherUnit)
        sentence += join({ ", per esempio ", slips.number });
    return sentence + ".";
}

} // namespace

std::string failureMessage(const calc::CalcError& error, std::string_view fieldText,
    const calc::RegionalSettings& settings)
{
    std::string field = error.field
        ? join({ "Il campo «", fieldBox(*error.field).label->caption, "»" })
        : std::string("Un campo");
    const std::string example = join({ "2", settings.decimalSeparator, "5" });
    switch (error.kind) {
    case calc::CalcErrorKind::NotANumber:
        if (calc::isBlank(fieldText))
            return join({ field, " è vuoto. Inserire un numero, per esempio ", example, "." });
        if (!error.found)
            return join({ field,
                " non contiene un numero completo. Inserire un numero, per "
                "esempio ",
                example, "." });
        if (const auto slips = detail::numberSlips(fieldText, error.field, settings);
            slips && (slips->spacesBetweenDigits || !slips->unit.empty()))
            return slipsMessage(field, *slips, error.field, settings);
        if (detail::isOtherSeparator(error.found->codePoint, settings))
            return join({ field, " non contiene un numero valido. Usare ",
                separatorName(settings.decimalSeparator), " come separatore decimale, per esempio ",
                example, "." });
        if (error.found->codePoint == U' '
            && detail::isSpaceBetweenDigits(fieldText, error.found->offset, settings))
            return join(
                { field, " contiene uno spazio tra le cifre: scrivere le cifre senza spazi." });
        return join({ field, " contiene ", characterName(error.found->codePoint),
            ", che non può far parte del numero." });
    case calc::CalcErrorKind::DivisionByZero:
        return join({ field, " non può valere zero: il calcolo divide per questo valore." });
    case calc::CalcErrorKind::Overflow:
        // Also reached when a reasonable value gives a result beyond range (a cross-section of
        // 1E-310), so the sentence does not blame the value alone.
        return join({ field, " porta a un valore troppo grande per il calcolo." });
    }
    return field;
}

} // namespace design
