#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace calc::utf8 {

/// A code point decoded from the front of UTF-8 text, with its length in bytes.
struct CodePoint
{
    char32_t value;
    std::size_t length;
};

/// What `decode` gives for a byte that begins no well-formed sequence, a value no digit has.
inline constexpr char32_t invalid = 0xFFFFFFFF;

/// The code point at the front of non-empty `text`; a malformed, overlong or cut sequence gives
/// invalid with length 1.
constexpr CodePoint decode(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return { lead, 1 };
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < length)
        return { invalid, 1 };
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80)
            return { invalid, 1 };
        value = (value << 6) | (byte & 0x3F);
    }
    constexpr char32_t shortest[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (value < shortest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return { invalid, 1 };
    return { value, length };
}

/// The UTF-8 bytes of a code point: encode(U'\u00E8') is "\xC3\xA8".
inline std::string encode(char32_t c)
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

} // namespace calc::utf8
