#include "design/failure_message.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using calc::CalcErrorKind;
using calc::Field;

namespace {

struct Case
{
    const char* name;
    calc::CalcError error;
    std::string fieldText;
    calc::RegionalSettings settings;
    std::string message;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class FailureMessage : public testing::TestWithParam<Case>
{
};

} // namespace

TEST_P(FailureMessage, IsTheWholeSentence)
{
    const Case& c = GetParam();
    EXPECT_EQ(design::failureMessage(c.error, c.fieldText, c.settings), c.message);
}

using calc::FoundCharacter;

const calc::RegionalSettings it = calc::RegionalSettings::italian();
const calc::RegionalSettings en = calc::RegionalSettings::decimalPoint();
const calc::RegionalSettings ar { "\u066B", "\u066C" };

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
            { CalcErrorKind::NotANumber, Field::Text2, FoundCharacter { 'W', 3 } }, "460W", it,
            "Il campo «Potenza Watt» contiene il carattere «W», che non può far parte del "
            "numero." },
        Case { "LetterBeyondAsciiNamedAsItShows",
            { CalcErrorKind::NotANumber, Field::Text3, FoundCharacter { U'\u03A9', 2 } },
            "10\u03A9", it,
            "Il campo «Corrente Ampere» contiene il carattere «\u03A9», che non può far parte del "
            "numero." },
        Case { "SpaceByCodePoint",
            { CalcErrorKind::NotANumber, Field::Text3, FoundCharacter { ' ', 2 } }, "10 A", it,
            "Il campo «Corrente Ampere» contiene il carattere U+0020 (spazio), che non può far "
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
