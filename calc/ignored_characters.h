#pragma once

#include <string>
#include <string_view>

namespace calc::detail {

/// `text` without what is ignored at either end of a number: Unicode's white space (tab, line
/// ends, U+00A0, U+3000...) and the invisible format characters that copying brings along
/// (U+200E, U+200F, U+061C, U+200B, U+2060, U+FEFF, U+00AD), in any mix.
std::string_view trimmed(std::string_view text);

/// `text` without what `trimmed` takes off its front only.
std::string_view trimmedFront(std::string_view text);

/// `text` with every bidi mark (U+200E, U+200F, U+061C) taken out, wherever it stands.
std::string withoutBidiMarks(std::string text);

} // namespace calc::detail

namespace calc {

/// True where `text` holds nothing but what toNumber ignores around a number: "", " \t",
/// "\u200E\u00A0". Malformed UTF-8 is not blank.
bool isBlank(std::string_view text);

} // namespace calc
