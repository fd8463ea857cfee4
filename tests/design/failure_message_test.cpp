/*
 * Checks the Italian sentence that design::failureMessage builds from a calculation error, the
 * text of the field and the regional settings. The errors are built by hand and no number is read
 * here, so a row states both what was refused and what was typed, and the two have to agree. Two
 * parameterized tests share the work: one compares whole sentences written out in tables, the
 * other assembles the sentence around a single code point and its name. A last plain test covers
 * characters that are quoted as they are. The settings constants sit above the tables because the
 * rows use them.
 */
#include "design/failure_message.h"

#include "calc/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include <optional>
#include <string>

using calc::CalcErrorKind;
using calc::Field;

namespace {

// One row: the three arguments of failureMessage and the sentence they must give. It is an
// aggregate filled by position, so a new member in the middle shifts the values of every row.
// Nothing ties error to fieldText except the author of the row: for "460 W" the error has to say '
// ' at 3, because that is where the number stops.
struct Case
{
    // Doubles as the last part of the test's name through the lambda that closes each table, so it
    // has to be made of ASCII letters, digits or underscores and be unique within its table. A
    // space or a hyphen would make gtest reject the name when the tests are registered.
    const char* name;
    // Kind, field, then the refused character with its position. With std::nullopt as the field
    // the sentence opens with "Un campo" instead of a field's caption. The character is left out
    // where there is none to blame: an empty text, an overflow, or "1e", which stops too soon.
    // Positions count bytes from 0 and include leading blanks: in " 460w " the w is at 4.
    calc::CalcError error;
    std::string fieldText;
    // Decides which separator the sentence recommends and how its example is written; the same
    // refusal of an empty field ends in 2,5 under one setting and in 2.5 under another.
    calc::RegionalSettings settings;
    // The complete expected sentence, compared byte for byte, so accents, guillemets and the final
    // full stop count. Adjacent literals are joined with nothing between them: a space at a break
    // has to be inside one of the two pieces.
    std::string message;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the same namespace as Case.
// It makes a failure report show the row's name in place of a dump of the object's bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// Holds no state: a row's data comes through GetParam() alone, so rows can run in any order or
// singly. Four tables instantiate it, and their prefixes keep the test names apart, as in
// Slips/FailureMessage.IsTheWholeSentence/AllThreeSlips.
class FailureMessage : public testing::TestWithParam<Case>
{
};

} // namespace

// Runs once for each row of the tables below. Comparing the whole sentence instead of looking for
// fragments also pins what must not be there: "4 6x" has to end at "senza spazi." with no example,
// since removing the space still leaves no number.
TEST_P(FailureMessage, IsTheWholeSentence)
{
    // A reference is enough: gtest keeps the parameter alive for the whole test.
    const Case& c = GetParam();
    // The example in the sentence can be traced back to the row. For "4 600.5" under Italian
    // settings the space goes and the point becomes a comma, which gives 4600,5; for "2,5 kW" in
    // the power field no example is given, because 2,5 would be the wrong number of watts.
    EXPECT_EQ(design::failureMessage(c.error, c.fieldText, c.settings), c.message);
}

using calc::FoundCharacter;

// Decimal comma: the stock example reads 2,5, and a typed point is the other region's separator,
// the one that earns the hint.
const calc::RegionalSettings it = calc::RegionalSettings::italian();
// Decimal point: the stock example reads 2.5 and the hint goes to a typed comma. Only the
// separator changes with the settings; the sentences stay in Italian.
const calc::RegionalSettings en = calc::RegionalSettings::decimalPoint();
const calc::RegionalSettings ar { "\u066B", "\u066C" };
// The same separators with a third value, the zero of the Arabic-Indic digits; the others follow
// it, so 4 is U+0664. A corrected example keeps the digits typed: U+0664, a space, then 600 in the
// same digits comes back as 4600 in those digits. Each of them takes two bytes in UTF-8, which is
// why that row has its space at 2 and not at 1.
const calc::RegionalSettings arDigits { "\u066B", "\u066C", "\u0660" };

// The cases a window cannot show: an error that names no field, texts that look empty but are
// not ASCII blanks, and bytes that are no UTF-8.
INSTANTIATE_TEST_SUITE_P(BeyondTheWindow, FailureMessage,
    testing::Values(
        Case { "NoFieldNotANumber",
            { CalcErrorKind::NotANumber, std::nullopt, FoundCharacter { '.', 1 } }, "2.5", it,
            "Un campo non contiene un numero valido. Usare la virgola come separatore decimale, "
            "per esempio 2,5." },
        Case { "NoFieldEmpty", { CalcErrorKind::NotANumber, std::nullopt }, "", en,
            "Un campo è vuoto. Inserire un numero, per esempio 2.5." },
        Case { "NoFieldOverflow", { CalcErrorKind::Overflow, std::nullopt }, "1e400", it,
            "Un campo porta a un valore troppo grande per il calcolo." },
        Case { "UnicodeSpacesAreBlank", { CalcErrorKind::NotANumber, Field::Text4 },
            "\t\u00A0\u2028\u3000\u202F\r\n", it,
            "Il campo «Lunghezza linea» è vuoto. Inserire un numero, per esempio 2,5." },
        Case { "FormatCharactersAreBlank", { CalcErrorKind::NotANumber, Field::Text2 },
            "\u200E\u200F\u061C\u200B\u2060\uFEFF\u00AD", it,
            "Il campo «Potenza Watt» è vuoto. Inserire un numero, per esempio 2,5." },
        Case { "BrokenUtf8IsNoBlank",
            { CalcErrorKind::NotANumber, Field::Text1, FoundCharacter { U'\uFFFD', 1 } },
            " \xE2\x80", it,
            "Il campo «CDT percentuale» contiene il carattere «\uFFFD», che non può far parte del "
            "numero." }),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// What the sentence says about a text that is not a number, by the character the core found: the
// separator's hint only for the other region's separator, the character itself otherwise, by
// its code point and name where it cannot be seen.
INSTANTIATE_TEST_SUITE_P(NotANumber, FailureMessage,
    testing::Values(
        Case { "ItalianPointWhereItCannotGroup",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { '.', 1 } }, "0.250", it,
            "Il campo «Potenza Watt» non contiene un numero valido. Usare la virgola come "
            "separatore decimale, per esempio 2,5." },
        Case { "EnglishCommaWhereItCannotGroup",
            { CalcErrorKind::NotANumber, Field::Text3, FoundCharacter { ',', 1 } }, "2,5", en,
            "Il campo «Corrente Ampere» non contiene un numero valido. Usare il punto come "
            "separatore decimale, per esempio 2.5." },
        Case { "ArabicCommaGivesTheOwnSeparator",
            { CalcErrorKind::NotANumber, Field::Text5, FoundCharacter { ',', 1 } }, "2,5", ar,
            "Il campo «Sezione linea mmq» non contiene un numero valido. Usare il carattere "
            "«\u066B» "
            "come separatore decimale, per esempio 2\u066B5." },
        Case { "ArabicSecondPointIsNoHint",
            { CalcErrorKind::NotANumber, Field::Text5, FoundCharacter { '.', 3 } }, "1.5.5", ar,
            "Il campo «Sezione linea mmq» contiene il carattere «.», che non può far parte del "
            "numero." },
        Case { "SecondDecimalCommaIsNoHint",
            { CalcErrorKind::NotANumber, Field::Text4, FoundCharacter { ',', 3 } }, "1,2,3", it,
            "Il campo «Lunghezza linea» contiene il carattere «,», che non può far parte del "
            "numero." },
        Case { "LetterNamedAsItShows",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { 'O', 1 } }, "4O0", it,
            "Il campo «Potenza Watt» contiene il carattere «O», che non può far parte del "
            "numero." },
        Case { "LetterBeyondAsciiNamedAsItShows",
            { CalcErrorKind::NotANumber, Field::Text3, FoundCharacter { U'\u03A9', 2 } },
            "10\u03A9", it,
            "Il campo «Corrente Ampere» contiene il carattere «\u03A9», che non può far parte del "
            "numero." },
        Case { "MinusSignPassesForAHyphen",
            { CalcErrorKind::NotANumber, Field::Text3, FoundCharacter { U'\u2212', 0 } }, "\u22125",
            it,
            "Il campo «Corrente Ampere» contiene il carattere U+2212 (segno meno), che non può far "
            "parte del numero." },
        Case { "LeftToRightMarkByCodePoint",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { U'\u200E', 2 } },
            "46\u200E00", it,
            "Il campo «Potenza Watt» contiene il carattere U+200E (segno da sinistra a destra), "
            "che "
            "non può far parte del numero." },
        Case { "ZeroWidthSpaceByCodePoint",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { U'\u200B', 1 } },
            "4\u200B600", en,
            "Il campo «Potenza Watt» contiene il carattere U+200B (spazio a larghezza zero), che "
            "non può far parte del numero." },
        Case { "ControlCharacterByCodePoint",
            { CalcErrorKind::NotANumber, Field::Text4, FoundCharacter { 0x1B, 1 } }, "1\x1B", it,
            "Il campo «Lunghezza linea» contiene il carattere U+001B (carattere di controllo), che "
            "non può far parte del numero." },
        Case { "TextEndsTooSoon", { CalcErrorKind::NotANumber, Field::Text4 }, "1e", it,
            "Il campo «Lunghezza linea» non contiene un numero completo. Inserire un numero, per "
            "esempio 2,5." }),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A number followed by a unit: the field takes the number alone. The example repeats the number
// typed where the unit is the field's own; another unit would change the number (2 kW is not 2
// in the power field), so the sentence says what the field counts instead.
INSTANTIATE_TEST_SUITE_P(UnitAfterTheNumber, FailureMessage,
    testing::Values(
        Case { "WattsAfterABlank",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { ' ', 3 } }, "460 W", it,
            "Il campo «Potenza Watt» contiene un'unità di misura («W»): scrivere solo il numero, "
            "per esempio 460." },
        Case { "WattsInLowerCaseWithNoBlank",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { 'w', 4 } }, " 460w ", it,
            "Il campo «Potenza Watt» contiene un'unità di misura («w»): scrivere solo il numero, "
            "per esempio 460." },
        Case { "MetresAfterADecimal",
            { CalcErrorKind::NotANumber, Field::Text4, FoundCharacter { ' ', 4 } }, "20,5 m", it,
            "Il campo «Lunghezza linea» contiene un'unità di misura («m»): scrivere solo il "
            "numero, per esempio 20,5." },
        Case { "SquareMillimetresInThreeSpellings",
            { CalcErrorKind::NotANumber, Field::Text5, FoundCharacter { 'm', 3 } }, "1.5mm²", en,
            "Il campo «Sezione linea mmq» contiene un'unità di misura («mm²»): scrivere solo il "
            "numero, per esempio 1.5." },
        Case { "Mmq", { CalcErrorKind::NotANumber, Field::Text5, FoundCharacter { '\t', 3 } },
            "2,5\tmmq", it,
            "Il campo «Sezione linea mmq» contiene un'unità di misura («mmq»): scrivere solo il "
            "numero, per esempio 2,5." },
        Case { "Mm2AfterANoBreakSpace",
            { CalcErrorKind::NotANumber, Field::Text5, FoundCharacter { U'\u00A0', 2 } },
            "16\u00A0mm2", it,
            "Il campo «Sezione linea mmq» contiene un'unità di misura («mm2»): scrivere solo il "
            "numero, per esempio 16." },
        Case { "AmperesAfterAnExponent",
            { CalcErrorKind::NotANumber, Field::Text3, FoundCharacter { ' ', 4 } }, "1E-3 A", it,
            "Il campo «Corrente Ampere» contiene un'unità di misura («A»): scrivere solo il "
            "numero, per esempio 1E-3." },
        Case { "KilowattsAreNotTheFieldsUnit",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { ' ', 3 } }, "2,5 kW", it,
            "Il campo «Potenza Watt» contiene un'unità di misura («kW»): scrivere solo il numero, "
            "in watt." },
        Case { "VoltsInTheCurrentField",
            { CalcErrorKind::NotANumber, Field::Text3, FoundCharacter { 'V', 3 } }, "230V", it,
            "Il campo «Corrente Ampere» contiene un'unità di misura («V»): scrivere solo il "
            "numero, in ampere." },
        Case { "WattsInTheLengthField",
            { CalcErrorKind::NotANumber, Field::Text4, FoundCharacter { ' ', 2 } }, "10 W", it,
            "Il campo «Lunghezza linea» contiene un'unità di misura («W»): scrivere solo il "
            "numero, in metri." },
        Case { "NoFieldRepeatsTheNumber",
            { CalcErrorKind::NotANumber, std::nullopt, FoundCharacter { ' ', 2 } }, "10 kW", it,
            "Un campo contiene un'unità di misura («kW»): scrivere solo il numero, per esempio "
            "10." },
        Case { "AUnitAloneIsNoNumber",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { 'W', 0 } }, "W", it,
            "Il campo «Potenza Watt» contiene il carattere «W», che non può far parte del "
            "numero." },
        Case { "AnUnknownUnitNamesTheCharacter",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { ' ', 3 } }, "460 Wh", it,
            "Il campo «Potenza Watt» contiene uno spazio, che non può far parte del numero." }),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// What a person types by habit, named in words and fixed in one message: spaces between the
// digits, the other region's decimal separator, a unit, alone or together ("4.6 kW" under Italian
// settings). The example is the number the field would take, except for another field's unit.
// A space that passes for an ordinary one keeps its code point and name.
INSTANTIATE_TEST_SUITE_P(Slips, FailureMessage,
    testing::Values(
        Case { "SpaceBetweenDigits",
            { CalcErrorKind::NotANumber, Field::Text3, FoundCharacter { ' ', 1 } }, "4 600", it,
            "Il campo «Corrente Ampere» contiene uno spazio tra le cifre: scrivere le cifre senza "
            "spazi, per esempio 4600." },
        Case { "SpacesBetweenArabicIndicDigits",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { ' ', 2 } },
            "\u0664 \u0666\u0660\u0660 ", arDigits,
            "Il campo «Potenza Watt» contiene uno spazio tra le cifre: scrivere le cifre senza "
            "spazi, per esempio \u0664\u0666\u0660\u0660." },
        Case { "SpaceBetweenDigitsOfNoNumber",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { ' ', 1 } }, "4 6x", it,
            "Il campo «Potenza Watt» contiene uno spazio tra le cifre: scrivere le cifre senza "
            "spazi." },
        Case { "SpaceBeforeASign",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { ' ', 1 } }, "4 -6", it,
            "Il campo «Potenza Watt» contiene uno spazio, che non può far parte del numero." },
        Case { "NoBreakSpaceBetweenDigitsByCodePoint",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { U'\u00A0', 1 } },
            "4\u00A0600", it,
            "Il campo «Potenza Watt» contiene il carattere U+00A0 (spazio indivisibile), che non "
            "può far parte del numero." },
        Case { "SpacesAndTheOtherSeparator",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { ' ', 1 } }, "4 600.5", it,
            "Il campo «Potenza Watt» contiene uno spazio tra le cifre e il punto come separatore "
            "decimale: scrivere le cifre senza spazi, con la virgola, per esempio 4600,5." },
        Case { "SpacesAndAUnit",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { ' ', 1 } }, "4 600 W", it,
            "Il campo «Potenza Watt» contiene uno spazio tra le cifre e un'unità di misura («W»): "
            "scrivere solo il numero, senza spazi, per esempio 4600." },
        Case { "KilowattsAndTheOtherSeparator",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { '.', 1 } }, "4.6 kW", it,
            "Il campo «Potenza Watt» contiene un'unità di misura («kW») e il punto come separatore "
            "decimale: scrivere solo il numero, in watt, con la virgola." },
        Case { "OwnUnitAndTheOtherSeparator",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { '.', 1 } }, "4.6 W", it,
            "Il campo «Potenza Watt» contiene un'unità di misura («W») e il punto come separatore "
            "decimale: scrivere solo il numero, con la virgola, per esempio 4,6." },
        Case { "EnglishCommaAndMetres",
            { CalcErrorKind::NotANumber, Field::Text4, FoundCharacter { ',', 2 } }, "20,5m", en,
            "Il campo «Lunghezza linea» contiene un'unità di misura («m») e la virgola come "
            "separatore decimale: scrivere solo il numero, con il punto, per esempio 20.5." },
        Case { "AllThreeSlips",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { ' ', 1 } }, "1 234.5 W", it,
            "Il campo «Potenza Watt» contiene uno spazio tra le cifre, un'unità di misura («W») e "
            "il punto come separatore decimale: scrivere solo il numero, senza spazi, con la "
            "virgola, per esempio 1234,5." },
        Case { "GroupingCommasAreNoOtherSeparator",
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { ',', 5 } }, "1,234,567 W",
            it,
            "Il campo «Potenza Watt» contiene il carattere «,», che non può far parte del "
            "numero." }),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

namespace {

// A character and the Italian name the sentence must give it. The rest of the sentence is the same
// for all rows, so the test builds it and a row needs no more than this pair.
struct Spelled
{
    // Has to be at most 0xFFFF, because the test writes exactly four hex digits; a larger value
    // would lose its upper ones. Zero is an ordinary value here, not an end marker.
    char32_t codePoint;
    // Expected between brackets after the code point. Several rows may share a name: 0x2000 and
    // 0x200A are both "spazio tipografico".
    const char* name;
};

// The cast makes the code point print as a number, since C++20 deletes the stream operator for
// char32_t on a narrow stream. No width is set, so 0x09 shows as U+9 in a report, unlike the four
// digits in the sentence itself.
void PrintTo(const Spelled& c, std::ostream* out)
{
    *out << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(c.codePoint);
}

// Another stateless fixture, kept apart from FailureMessage because its parameter is a pair and
// not a whole case. Its table passes no naming function, so gtest numbers the tests from 0 in
// table order, and the value printed by PrintTo tells which character failed.
class SpelledCharacter : public testing::TestWithParam<Spelled>
{
};

} // namespace

// Characters that cannot be seen, show as a gap or pass for one the field would take are named
// by code point and name: each name, at both ends of the ranges that share one.
TEST_P(SpelledCharacter, IsNamedByCodePointAndName)
{
    // The table's pair; its name is joined to the expected sentence unchanged.
    const Spelled& c = GetParam();
    // Starts at full width, so a small code point keeps its leading zeros: 0x09 has to read 0009.
    std::string codePoint = "0000";
    // Takes four bits at a time from the low end and fills the string from the right. For 0x00AD,
    // i = 0 puts D at index 3, i = 1 puts A at index 2, and the two zeros complete 00AD. The mask
    // keeps the index into the digit string between 0 and 15.
    for (std::size_t i = 0; i < 4; ++i)
        codePoint[3 - i] = "0123456789ABCDEF"[(c.codePoint >> (4 * i)) & 0xF];
    // Position 1 is the end of the text "1" passed below, so the character is not in the text at
    // all and the sentence can take it only from the error. Nothing follows the digit either,
    // which leaves no unit or further digits to bring in another wording.
    const calc::CalcError error { CalcErrorKind::NotANumber, Field::Text2,
        FoundCharacter { c.codePoint, 1 } };
    // For 0x200B this expects "U+200B (spazio a larghezza zero)", with no guillemets around the
    // character. The settings do not show in the result, as this sentence has no example number.
    EXPECT_EQ(design::failureMessage(error, "1", it),
        "Il campo «Potenza Watt» contiene il carattere U+" + codePoint + " (" + c.name
            + "), che non può far parte del numero.");
}

// Where a name covers a range, its first and last code points are listed, such as 0x2066 and
// 0x206F or 0xFF10 and 0xFF19, so a bound moved inwards fails. 0x09 to 0x0D have names of their
// own although 0x00 and 0x1F on either side share the generic one. The ordinary space, 0x20, is
// not here: its sentences say "uno spazio" without a code point and are in the tables above.
INSTANTIATE_TEST_SUITE_P(EveryName, SpelledCharacter,
    testing::Values(Spelled { 0x09, "tabulazione" }, Spelled { 0x0A, "fine riga" },
        Spelled { 0x0B, "tabulazione verticale" }, Spelled { 0x0C, "salto pagina" },
        Spelled { 0x0D, "ritorno a capo" }, Spelled { 0x00, "carattere di controllo" },
        Spelled { 0x1F, "carattere di controllo" }, Spelled { 0x60, "accento grave" },
        Spelled { 0x7F, "carattere di controllo" }, Spelled { 0x9F, "carattere di controllo" },
        Spelled { 0xA0, "spazio indivisibile" }, Spelled { 0xAD, "trattino facoltativo" },
        Spelled { 0xB4, "accento acuto" }, Spelled { 0xB7, "punto mediano" },
        Spelled { 0x02B9, "primo modificatore" }, Spelled { 0x02BC, "apostrofo modificatore" },
        Spelled { 0x02D7, "segno meno modificatore" }, Spelled { 0x060C, "virgola araba" },
        Spelled { 0x061C, "segno di lettera araba" }, Spelled { 0x1680, "spazio ogham" },
        Spelled { 0x180E, "separatore di vocale mongolo" },
        Spelled { 0x2000, "spazio tipografico" }, Spelled { 0x200A, "spazio tipografico" },
        Spelled { 0x200B, "spazio a larghezza zero" },
        Spelled { 0x200C, "non-unione a larghezza zero" },
        Spelled { 0x200D, "unione a larghezza zero" },
        Spelled { 0x200E, "segno da sinistra a destra" },
        Spelled { 0x200F, "segno da destra a sinistra" }, Spelled { 0x2010, "trattino" },
        Spelled { 0x2011, "trattino indivisibile" }, Spelled { 0x2012, "lineetta delle cifre" },
        Spelled { 0x2013, "lineetta breve" }, Spelled { 0x2014, "lineetta lunga" },
        Spelled { 0x2015, "barra orizzontale" },
        Spelled { 0x2018, "virgoletta singola alta aperta" },
        Spelled { 0x2019, "virgoletta singola alta chiusa" },
        Spelled { 0x201A, "virgoletta singola bassa" },
        Spelled { 0x201B, "virgoletta singola alta rovesciata" },
        Spelled { 0x2024, "punto di guida" }, Spelled { 0x2028, "separatore di riga" },
        Spelled { 0x2029, "separatore di paragrafo" }, Spelled { 0x202A, "controllo di direzione" },
        Spelled { 0x202E, "controllo di direzione" },
        Spelled { 0x202F, "spazio indivisibile stretto" }, Spelled { 0x2032, "primo" },
        Spelled { 0x2035, "primo rovesciato" }, Spelled { 0x205F, "spazio matematico medio" },
        Spelled { 0x2060, "unione di parola" }, Spelled { 0x2061, "operatore invisibile" },
        Spelled { 0x2064, "operatore invisibile" }, Spelled { 0x2066, "controllo di direzione" },
        Spelled { 0x206F, "controllo di direzione" }, Spelled { 0x207A, "segno più in apice" },
        Spelled { 0x207B, "segno meno in apice" }, Spelled { 0x208A, "segno più in pedice" },
        Spelled { 0x208B, "segno meno in pedice" }, Spelled { 0x2212, "segno meno" },
        Spelled { 0x2795, "segno più in grassetto" }, Spelled { 0x2796, "segno meno in grassetto" },
        Spelled { 0x3000, "spazio ideografico" }, Spelled { 0xFE58, "lineetta lunga piccola" },
        Spelled { 0xFE62, "segno più piccolo" }, Spelled { 0xFE63, "trattino piccolo" },
        Spelled { 0xFEFF, "spazio indivisibile a larghezza zero" },
        Spelled { 0xFF07, "apostrofo a larghezza piena" },
        Spelled { 0xFF0B, "segno più a larghezza piena" },
        Spelled { 0xFF0C, "virgola a larghezza piena" },
        Spelled { 0xFF0D, "trattino a larghezza piena" },
        Spelled { 0xFF0E, "punto a larghezza piena" },
        Spelled { 0xFF10, "cifra a larghezza piena" },
        Spelled { 0xFF19, "cifra a larghezza piena" },
        Spelled { 0xFF25, "lettera E a larghezza piena" },
        Spelled { 0xFF45, "lettera e a larghezza piena" },
        Spelled { 0xFFF9, "carattere di annotazione" },
        Spelled { 0xFFFB, "carattere di annotazione" }));

// Beside the named ones, a character that shows itself is shown: the neighbours of the ranges.
TEST(SpelledCharacter, ShowsTheOthersThemselves)
{
    // Each of these comes right after a character in the table: 0xA1 after 0xA0, 0x2016 after
    // 0x2015, 0x2213 after 0x2212, 0xFF0F after 0xFF0E, 0xFF1A after 0xFF19. A range stretched by
    // one at its upper end would give them a name and fail here.
    for (const char32_t c : { U'\u00A1', U'\u2016', U'\u2213', U'\uFF0F', U'\uFF1A' }) {
        // Built as in the parameterized test, with the character past the end of "1", so that the
        // code point is the sole difference between a named character and one shown as it is.
        const calc::CalcError error { CalcErrorKind::NotANumber, Field::Text2,
            FoundCharacter { c, 1 } };
        // The character goes between guillemets as UTF-8, so U+00A1 is expected as the bytes C2
        // A1. EXPECT_EQ does not stop the loop: after one mismatch the remaining characters are
        // still compared.
        EXPECT_EQ(design::failureMessage(error, "1", it),
            "Il campo «Potenza Watt» contiene il carattere «" + calc::utf8::encode(c)
                + "», che non può far parte del numero.");
    }
}
