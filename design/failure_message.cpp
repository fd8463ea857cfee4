#include "design/failure_message.h"

#include "design/bindings.h"
#include "design/join.h"

#include "calc/ignored_characters.h"
#include "calc/utf8.h"

#include <cstdint>
#include <string>

namespace design {

namespace {

using detail::join;

// The Italian name of a character that shows as nothing or as a gap, so the user learns what
// the field holds; empty for one that shows itself.
std::string_view invisibleName(char32_t c)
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
        { 0x20, 0x20, "spazio" },
        { 0x7F, 0x9F, "carattere di controllo" },
        { 0xA0, 0xA0, "spazio indivisibile" },
        { 0xAD, 0xAD, "trattino facoltativo" },
        { 0x061C, 0x061C, "segno di lettera araba" },
        { 0x1680, 0x1680, "spazio ogham" },
        { 0x180E, 0x180E, "separatore di vocale mongolo" },
        { 0x2000, 0x200A, "spazio tipografico" },
        { 0x200B, 0x200B, "spazio a larghezza zero" },
        { 0x200C, 0x200C, "non-unione a larghezza zero" },
        { 0x200D, 0x200D, "unione a larghezza zero" },
        { 0x200E, 0x200E, "segno da sinistra a destra" },
        { 0x200F, 0x200F, "segno da destra a sinistra" },
        { 0x2028, 0x2028, "separatore di riga" },
        { 0x2029, 0x2029, "separatore di paragrafo" },
        { 0x202A, 0x202E, "controllo di direzione" },
        { 0x202F, 0x202F, "spazio indivisibile stretto" },
        { 0x205F, 0x205F, "spazio matematico medio" },
        { 0x2060, 0x2060, "unione di parola" },
        { 0x2061, 0x2064, "operatore invisibile" },
        { 0x2066, 0x206F, "controllo di direzione" },
        { 0x3000, 0x3000, "spazio ideografico" },
        { 0xFEFF, 0xFEFF, "spazio indivisibile a larghezza zero" },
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

// "il carattere «W»", or for one that cannot be seen "il carattere U+200E (segno da sinistra a
// destra)".
std::string characterName(char32_t c)
{
    const std::string_view invisible = invisibleName(c);
    if (invisible.empty())
        return join({ "il carattere «", calc::utf8::encode(c), "»" });
    return join({ "il carattere ", codePointName(c), " (", invisible, ")" });
}

// Whether `c` is the decimal separator of other settings, which the user's settings do not read
// as theirs: a point typed under Italian settings, a comma under English ones.
bool isOtherSeparator(char32_t c, const calc::RegionalSettings& settings)
{
    if (c != U'.' && c != U',')
        return false;
    if (c == U'.' && calc::readsPointAsDecimal(settings))
        return false;
    return settings.decimalSeparator != std::string(1, static_cast<char>(c));
}

std::string separatorName(std::string_view separator)
{
    if (separator == ",")
        return "la virgola";
    if (separator == ".")
        return "il punto";
    return join({ "il carattere «", separator, "»" });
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
        if (isOtherSeparator(error.found->codePoint, settings))
            return join({ field, " non contiene un numero valido. Usare ",
                separatorName(settings.decimalSeparator), " come separatore decimale, per esempio ",
                example, "." });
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
