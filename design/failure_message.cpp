#include "design/failure_message.h"

#include "design/bindings.h"
#include "design/join.h"

#include <cstdint>
#include <string>

namespace design {

namespace {

using detail::join;

// The length of the UTF-8 sequence that a byte begins; 0 for a byte that begins none.
int sequenceLength(std::uint8_t lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// Takes the first code point off UTF-8 text; false for a malformed sequence.
bool takeCodePoint(std::string_view& text, char32_t& codePoint)
{
    const auto lead = static_cast<std::uint8_t>(text.front());
    const auto length = static_cast<std::size_t>(sequenceLength(lead));
    if (length == 0 || text.size() < length)
        return false;
    codePoint = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[i]);
        if ((next & 0xC0) != 0x80)
            return false;
        codePoint = codePoint << 6 | (next & 0x3Fu);
    }
    text.remove_prefix(length);
    return true;
}

// The white space of Unicode (controls from tab to carriage return, U+0085 and the separators)
// and the format characters the core ignores beside it: what a user cannot see in a field that
// looks empty.
bool isSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
        || c == 0x3000 || c == 0x200E || c == 0x200F || c == 0x061C || c == 0x200B || c == 0x2060
        || c == 0xFEFF || c == 0xAD;
}

bool isBlank(std::string_view text)
{
    char32_t c = 0;
    while (!text.empty()) {
        if (!takeCodePoint(text, c) || !isSpace(c))
            return false;
    }
    return true;
}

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

std::string utf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// "il carattere «W»", or for one that cannot be seen "il carattere U+200E (segno da sinistra a
// destra)".
std::string characterName(char32_t c)
{
    const std::string_view invisible = invisibleName(c);
    if (invisible.empty())
        return join({ "il carattere «", utf8(c), "»" });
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
        if (isBlank(fieldText))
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
