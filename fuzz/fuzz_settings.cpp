#include "fuzz_settings.h"

#include <array>
#include <iterator>
#include <string>
#include <string_view>

namespace reference {

namespace {

// Number forms of real locales, as Qt writes them: separators, digits, signs, exponent
// symbols and group sizes.
const calc::RegionalSettings localeForms[] = {
    { ",", "." }, // it_IT
    { ".", "," }, // en_US
    { ".", "\u2019" }, // de_CH
    { ",", "\u202F" }, // fr_FR
    { ",", "\u00A0" }, // ru_RU
    { ",", "\u00A0", "0", "-", "+", "\u0415" }, // uk_UA
    { ",", "\u00A0", "0", "\u2212", "+", "\u00D710^" }, // sv_SE
    { ",", "\u00A0", "0", "\u2212", "+", "\u00B710^" }, // se_NO
    { "\u066B", "\u066C", "\u0660", "\u061C-", "\u061C+", "\u0627\u0633" }, // ar_EG
    { "\u066B", "\u066C", "\u0660", "\u200F-", "\u200F+", "\u0627\u0633" }, // ckb_IQ
    { "\u066B", "\u066C", "\u06F0", "\u200E\u2212", "\u200E+", "\u00D7\u06F1\u06F0^" }, // fa_IR
    { "\u066B", "\u066C", "\u06F0", "\u200E-\u200E", "\u200E+\u200E",
        "\u00D7\u06F1\u06F0^" }, // ps_AF
    { ".", ",", "0", "\u200E-", "\u200E+" }, // he_IL
    { ".", ",", "0", "-", "+", "E", 3, 2 }, // en_IN
    { ".", ",", "\u09E6", "-", "+", "E", 3, 2 }, // bn_BD
    { ".", ",", "\U00011136", "-", "+", "E", 3, 2 }, // ccp_BD
    { ".", ",", "\u1040" }, // my_MM
    { ".", "\u2E41", "\U0001E950" }, // ff_GN in Adlam
    { ",", "\u00A0", "0", "-", "+", "E", 3, 3, 2 }, // pl_PL
    { ",", ".", "0", "-", "+", "E", 3, 3, 2 }, // es_ES
    { ".", ",", "0", "-", "+", "E", 3, 3, 3 }, // ee_GH
    { ".", ",", "0", "-", "+", "e" }, // C
};

// Separators no locale pairs, including the same character for both: the decimal separator
// must then win.
constexpr std::array<std::string_view, 8> decimalChoices
    = { ",", ".", "\u066B", "\u2019", "'", "\u202F", "\u00A0", "\u066C" };
constexpr std::array<std::string_view, 9> groupChoices
    = { ".", ",", "\u2019", "\u202F", "\u00A0", "\u066C", "'", "", "\u066B" };

} // namespace

calc::RegionalSettings settingsFromByte(std::uint8_t byte)
{
    const int pick = byte / 2;
    if (byte % 2 == 0)
        return localeForms[pick % std::size(localeForms)];
    return { std::string(decimalChoices[pick % 8]), std::string(groupChoices[(pick / 8) % 9]) };
}

} // namespace reference
