#include "design/failure_message.h"

#include "design/bindings.h"
#include "design/join.h"

#include <cstdint>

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

// The white space of Unicode (controls from tab to carriage return, U+0085 and the separators),
// the characters a user cannot see in a field that looks empty.
bool isSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
        || c == 0x3000;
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
        return join({ field, " non contiene un numero valido. Usare ",
            separatorName(settings.decimalSeparator), " come separatore decimale, per esempio ",
            example, "." });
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
