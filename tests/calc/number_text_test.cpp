#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <variant>

using namespace calc;

namespace {

// Settings as the desktop hands them over; no installed locale is needed.
const RegionalSettings italian = RegionalSettings::italian();
const RegionalSettings english = RegionalSettings::decimalPoint();
const RegionalSettings swiss { ".", "\u2019" };
const RegionalSettings french { ",", "\u202F" };
const RegionalSettings russian { ",", "\u00A0" };
const RegionalSettings arabic { "\u066B", "\u066C" };

using Expected = std::variant<double, CalcErrorKind>;

struct ReadCase
{
    const char* name;
    RegionalSettings settings;
    std::string text;
    Expected expected;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ToNumber : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ToNumber, ReadsExactlyTheAcceptedForms)
{
    const auto& c = GetParam();
    const auto result = NumberText(c.settings).toNumber(c.text);
    if (const double* value = std::get_if<double>(&c.expected)) {
        ASSERT_TRUE(result.has_value()) << "kind " << static_cast<int>(result.error().kind);
        EXPECT_EQ(*result, *value);
        EXPECT_EQ(std::signbit(*result), std::signbit(*value));
    } else {
        ASSERT_FALSE(result.has_value()) << "read as " << *result;
        EXPECT_EQ(result.error().kind, std::get<CalcErrorKind>(c.expected));
        EXPECT_FALSE(result.error().field.has_value());
    }
}

constexpr auto NaN = CalcErrorKind::NotANumber;
constexpr auto Overflow = CalcErrorKind::Overflow;

INSTANTIATE_TEST_SUITE_P(Italian, ToNumber,
    testing::Values(ReadCase { "initial zero", italian, "0", 0.0 },
        ReadCase { "initial one", italian, "1", 1.0 },
        ReadCase { "decimal comma", italian, "2,5", 2.5 },
        ReadCase { "blanks around", italian, " \t2,5 \t", 2.5 },
        ReadCase { "minus", italian, "-3", -3.0 }, ReadCase { "plus", italian, "+4", 4.0 },
        ReadCase { "minus zero", italian, "-0", -0.0 },
        ReadCase { "grouped with fraction", italian, "1.000,5", 1000.5 },
        ReadCase { "grouped millions", italian, "-1.234.567", -1234567.0 },
        ReadCase { "separator opens", italian, ",5", 0.5 },
        ReadCase { "separator closes", italian, "5,", 5.0 },
        ReadCase { "exponent", italian, "1,5e3", 1500.0 },
        ReadCase { "capital exponent with sign", italian, "1E-3", 0.001 },
        ReadCase { "grouping before exponent", italian, "1.000E+3", 1e6 },
        ReadCase { "too small reads as zero", italian, "1e-400", 0.0 },
        ReadCase { "too small negative", italian, "-1e-400", -0.0 },
        ReadCase { "huge exponent of zero", italian, "0e999999999999999999", 0.0 },
        ReadCase { "many zero digits then tiny", italian, std::string(400, '0') + "1e-700", 0.0 },
        ReadCase { "subnormal", italian, "5e-324", 5e-324 },
        ReadCase { "largest double", italian, "1,7976931348623157e308", 1.7976931348623157e308 },
        ReadCase { "too large", italian, "1e400", Overflow },
        ReadCase { "too large negative", italian, "-1e400", Overflow },
        ReadCase { "rounds past the largest", italian, "1,7976931348623159e308", Overflow },
        ReadCase { "long digits too large", italian, std::string(400, '9'), Overflow },
        ReadCase { "exponent saturates", italian, "1e99999999999999999999999", Overflow },
        ReadCase { "tiny fraction times huge exponent", italian,
            "0," + std::string(500, '0') + "1e600", 1e99 },
        ReadCase { "empty", italian, "", NaN }, ReadCase { "blanks only", italian, " \t ", NaN },
        ReadCase { "point typed for decimal", italian, "2.5", NaN },
        ReadCase { "unit after number", italian, "460 W", NaN },
        ReadCase { "unit glued", italian, "460W", NaN },
        ReadCase { "two decimal separators", italian, "1,2,3", NaN },
        ReadCase { "group of two", italian, "1.00", NaN },
        ReadCase { "first group of four", italian, "1000.000", NaN },
        ReadCase { "group after separator", italian, "1,000.5", NaN },
        ReadCase { "group opens", italian, ".500", NaN },
        ReadCase { "doubled group", italian, "1..000", NaN },
        ReadCase { "short inner group", italian, "1.00.000", NaN },
        ReadCase { "group at end", italian, "1.000.", NaN },
        ReadCase { "space as group", italian, "1 000", NaN },
        ReadCase { "separator alone", italian, ",", NaN },
        ReadCase { "sign alone", italian, "-", NaN }, ReadCase { "two signs", italian, "+-1", NaN },
        ReadCase { "trailing sign", italian, "5-", NaN },
        ReadCase { "parentheses", italian, "(5)", NaN },
        ReadCase { "currency", italian, "\u20AC5", NaN },
        ReadCase { "hexadecimal", italian, "0x10", NaN },
        ReadCase { "exponent without digits", italian, "1e", NaN },
        ReadCase { "exponent sign without digits", italian, "1e+", NaN },
        ReadCase { "blank inside exponent", italian, "1,5 e3", NaN },
        ReadCase { "infinity word", italian, "inf", NaN },
        ReadCase { "nan word", italian, "nan", NaN },
        ReadCase { "fullwidth digit", italian, "\uFF11", NaN },
        ReadCase { "control character", italian, "1\x01", NaN },
        ReadCase { "embedded NUL", italian, std::string("1\0", 2), NaN },
        ReadCase { "newline inside", italian, "1\n2", NaN }));

INSTANTIATE_TEST_SUITE_P(OtherSettings, ToNumber,
    testing::Values(ReadCase { "en decimal point", english, "2.5", 2.5 },
        ReadCase { "en grouped", english, "1,000.5", 1000.5 },
        ReadCase { "en separator opens", english, ".5", 0.5 },
        ReadCase { "en comma typed for decimal", english, "2,5", NaN },
        ReadCase { "ch right quote group", swiss, "1\u2019000.5", 1000.5 },
        ReadCase { "ch apostrophe as group", swiss, "1'000'000", 1e6 },
        ReadCase { "ch apostrophe misplaced", swiss, "10'00", NaN },
        ReadCase { "fr narrow no-break space", french, "1\u202F000,5", 1000.5 },
        ReadCase { "fr plain space as group", french, "12 345,5", 12345.5 },
        ReadCase { "fr point is nothing", french, "1.000", NaN },
        ReadCase { "fr cut multi-byte group", french, "1\xE2\x80", NaN },
        ReadCase { "ru no-break space", russian, "1\u00A0000,25", 1000.25 },
        ReadCase { "ru plain space as group", russian, "1 000", 1000.0 },
        ReadCase { "ar separators", arabic, "1\u066C000\u066B5", 1000.5 },
        ReadCase { "ar separator opens", arabic, "\u066B25", 0.25 },
        ReadCase { "ar point is nothing", arabic, "2.5", NaN },
        ReadCase { "no grouping in settings", RegionalSettings { ".", "" }, "1,000", NaN }));

struct WriteCase
{
    const char* name;
    RegionalSettings settings;
    double value;
    std::string text;
};

void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class ToText : public testing::TestWithParam<WriteCase>
{
};

TEST_P(ToText, WritesFifteenDigitsInTheSettingsForm)
{
    const auto& c = GetParam();
    EXPECT_EQ(NumberText(c.settings).toText(c.value), c.text);
}

INSTANTIATE_TEST_SUITE_P(All, ToText,
    testing::Values(WriteCase { "it half", italian, 0.5, "0,5" },
        WriteCase { "it two", italian, 2, "2" }, WriteCase { "it minus three", italian, -3, "-3" },
        WriteCase { "it zero", italian, 0, "0" }, WriteCase { "it minus zero", italian, -0.0, "0" },
        WriteCase { "it whole with zeros", italian, 120, "120" },
        WriteCase { "it one third", italian, 1.0 / 3, "0,333333333333333" },
        WriteCase { "it one step below five", italian, 96 / (24 * 0.8), "5" },
        WriteCase { "it sum of tenths", italian, 0.1 + 0.2, "0,3" },
        WriteCase { "it fraction", italian, -123456.789, "-123456,789" },
        WriteCase { "it smallest fixed", italian, 0.0001, "0,0001" },
        WriteCase { "it first exponent below", italian, 0.00001, "1E-05" },
        WriteCase { "it exponent with fraction", italian, 1.5e-5, "1,5E-05" },
        WriteCase { "it largest fixed", italian, 999999999999999, "999999999999999" },
        WriteCase { "it rounds up into exponent", italian, 999999999999999.9, "1E+15" },
        WriteCase { "it first exponent above", italian, 1e15, "1E+15" },
        WriteCase { "it three exponent digits", italian, 1e100, "1E+100" },
        WriteCase { "it tiny negative", italian, -2.5e-300, "-2,5E-300" },
        WriteCase { "it tie rounds to even up", italian, 1234567890123455, "1,23456789012346E+15" },
        WriteCase {
            "it tie rounds to even down", italian, 1234567890123465, "1,23456789012346E+15" },
        WriteCase { "it largest double", italian, std::numeric_limits<double>::max(),
            "1,79769313486232E+308" },
        WriteCase { "it smallest subnormal", italian, 5e-324, "4,94065645841247E-324" },
        WriteCase { "en half", english, 0.5, "0.5" },
        WriteCase { "en no grouping", english, 1234567.25, "1234567.25" },
        WriteCase { "fr no grouping", french, 1234.5, "1234,5" },
        WriteCase { "ar separator", arabic, -0.75, "-0\u066B75" },
        WriteCase { "ar exponent", arabic, 1.25e20, "1\u066B25E+20" }));

// What the user reads must read back as exactly that number: a result fed to the next
// operation passes through its text. Random bit patterns cover every exponent.
double roundedTo15Digits(double x, bool& outOfRange)
{
    char buffer[40];
    const auto end
        = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14).ptr;
    double rounded = 0;
    outOfRange = std::from_chars(buffer, end, rounded).ec == std::errc::result_out_of_range;
    return rounded;
}

class RoundTrip : public testing::TestWithParam<RegionalSettings>
{
};

TEST_P(RoundTrip, TextReadsBackAsTheValueRoundedToFifteenDigits)
{
    const NumberText numbers(GetParam());
    std::mt19937_64 random(20261222);
    int checked = 0;
    for (int i = 0; i < 100000; ++i) {
        auto x = std::bit_cast<double>(random());
        if (i % 2 == 1) // every other one of a size that electricians meet
            x = std::ldexp(static_cast<double>(random() >> 11), -40) * (i % 4 == 1 ? 1 : -1);
        if (!std::isfinite(x))
            continue;
        const std::string text = numbers.toText(x);
        bool outOfRange = false;
        const double expected = roundedTo15Digits(x, outOfRange);
        const auto back = numbers.toNumber(text);
        if (outOfRange) { // within a hair of the largest double, rounding goes past it
            ASSERT_FALSE(back.has_value()) << text;
            EXPECT_EQ(back.error().kind, CalcErrorKind::Overflow);
            continue;
        }
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_EQ(*back, expected) << text;
        ++checked;
    }
    EXPECT_GT(checked, 99000);
}

INSTANTIATE_TEST_SUITE_P(Settings, RoundTrip, testing::Values(italian, arabic),
    [](const auto& info) { return info.index == 0 ? "italian" : "arabic"; });

} // namespace
