#pragma once

#include <cstddef>
#include <string_view>

namespace calc::detail {

/// A code point decoded from the front of UTF-8 text, with its length in bytes.
struct CodePoint
{
    char32_t value;
    std::size_t length;
};

/// What `decode` gives for a byte that begins no well-formed sequence, a value no digit has.
inline constexpr char32_t invalidCodePoint = 0xFFFFFFFF;

/// The code point at the front of non-empty `text`; a malformed, overlong or cut sequence gives
/// invalidCodePoint with length 1.
constexpr CodePoint decode(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return { lead, 1 };
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < length)
        return { invalidCodePoint, 1 };
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80)
            return { invalidCodePoint, 1 };
        value = (value << 6) | (byte & 0x3F);
    }
    constexpr char32_t shortest[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (value < shortest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return { invalidCodePoint, 1 };
    return { value, length };
}

} // namespace calc::detail
