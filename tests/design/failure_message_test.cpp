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

// The cases a window cannot show: an error that names no field, texts that look empty but are
// not ASCII blanks, and bytes that are no UTF-8.
INSTANTIATE_TEST_SUITE_P(BeyondTheWindow, FailureMessage,
    testing::Values(
        Case { "NoFieldNotANumber", { CalcErrorKind::NotANumber, std::nullopt }, "x",
            calc::RegionalSettings::italian(),
            "Un campo non contiene un numero valido. Usare la virgola come separatore decimale, "
            "per esempio 2,5." },
        Case { "NoFieldEmpty", { CalcErrorKind::NotANumber, std::nullopt }, "",
            calc::RegionalSettings::decimalPoint(),
            "Un campo è vuoto. Inserire un numero, per esempio 2.5." },
        Case { "NoFieldOverflow", { CalcErrorKind::Overflow, std::nullopt }, "1e400",
            calc::RegionalSettings::italian(),
            "Un campo porta a un valore troppo grande per il calcolo." },
        Case { "UnicodeSpacesAreBlank", { CalcErrorKind::NotANumber, Field::Text4 },
            "\t\u00A0\u2028\u3000\u202F\r\n", calc::RegionalSettings::italian(),
            "Il campo «Lunghezza linea» è vuoto. Inserire un numero, per esempio 2,5." },
        Case { "BrokenUtf8IsNoBlank", { CalcErrorKind::NotANumber, Field::Text1 }, " \xE2\x80",
            calc::RegionalSettings::italian(),
            "Il campo «CDT percentuale» non contiene un numero valido. Usare la virgola come "
            "separatore decimale, per esempio 2,5." }),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
