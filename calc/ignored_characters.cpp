#include "calc/ignored_characters.h"

#include <algorithm>
#include <iterator>

namespace calc::detail {

namespace {

// Unicode's white space beyond ASCII, then the format characters a copy from a right-to-left
// page, a spreadsheet or a word processor brings: invisible, so a field that holds them looks
// like the bare number.
constexpr std::string_view wideIgnorables[]
    = { "\u00A0", "\u202F", "\u2009", "\u0085", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
          "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u200A", "\u2028", "\u2029", "\u205F",
          "\u3000", "\u200E", "\u200F", "\u061C", "\u200B", "\u2060", "\uFEFF", "\u00AD" };

// The marks that keep a sign beside its digits in right-to-left text.
constexpr std::string_view bidiMarks[] = { "\u200E", "\u200F", "\u061C" };

bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isLeadByte(char c)
{
    return static_cast<unsigned char>(c) >= 0xC2;
}

} // namespace

std::string_view trimmedFront(std::string_view text)
{
    for (;;) {
        if (!text.empty() && isBlank(text.front())) {
            text.remove_prefix(1);
            continue;
        }
        if (text.empty() || !isLeadByte(text.front()))
            return text;
        const auto found = std::ranges::find_if(
            wideIgnorables, [text](std::string_view s) { return text.starts_with(s); });
        if (found == std::end(wideIgnorables))
            return text;
        text.remove_prefix(found->size());
    }
}

std::string_view trimmed(std::string_view text)
{
    text = trimmedFront(text);
    for (;;) {
        if (!text.empty() && isBlank(text.back())) {
            text.remove_suffix(1);
            continue;
        }
        if (text.empty() || static_cast<unsigned char>(text.back()) < 0x80)
            return text;
        const auto found = std::ranges::find_if(
            wideIgnorables, [text](std::string_view s) { return text.ends_with(s); });
        if (found == std::end(wideIgnorables))
            return text;
        text.remove_suffix(found->size());
    }
}

std::string withoutBidiMarks(std::string text)
{
    for (const std::string_view mark : bidiMarks) {
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.erase(at, mark.size());
    }
    return text;
}

} // namespace calc::detail

bool calc::isBlank(std::string_view text)
{
    return detail::trimmed(text).empty();
}
