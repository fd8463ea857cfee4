/*
 * Checks NumberText in both directions: toNumber against tables of texts, each with the double or
 * the error it must give, toText against a table of values, and the two joined in a round trip
 * over random doubles. The tables share the settings defined near the top, which differ in
 * separators, digits, signs, exponent forms and group sizes. Most fixtures are empty and only tie
 * a test body to its tables, so a new case is usually a new row. Further tests cover ignored
 * characters, direction marks, long texts and the character that an error names.
 */
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <variant>

using namespace calc;

namespace calc {

// Names the settings in test names by their forms, not by the bytes of the value.
void PrintTo(const RegionalSettings& s, std::ostream* os)
{
    // Bytes beyond ASCII as hex, so that a test name is plain text on any console.
    auto spell = [os](std::string_view text) {
        // Goes byte by byte, not by code point: the right quote U+2019 comes out as \xe2\x80\x99.
        for (const char c : text) {
            // A plain char may be signed, so bytes from 0x80 up could be negative and pass as
            // ASCII; the cast prevents that, and the mask below drops the sign extension.
            if (static_cast<unsigned char>(c) < 0x80)
                *os << c;
            else
                *os << "\\x" << std::hex << (static_cast<unsigned>(c) & 0xFF) << std::dec;
        }
    };
    *os << "decimal ";
    spell(s.decimalSeparator);
    *os << " group ";
    spell(s.groupSeparator);
    *os << " zero ";
    spell(s.zeroDigit);
    *os << " minus ";
    // The plus sign and the exponent form are not printed, so settings that differ only in those
    // look the same in a test name.
    spell(s.minusSign);
    *os << " groups " << s.firstGroupSize << '/' << s.higherGroupSize << '/'
        << s.minimumGroupingDigits;
}

} // namespace calc

namespace {

// Settings as the desktop hands them over; no installed locale is needed.
const RegionalSettings italian = RegionalSettings::italian();
const RegionalSettings english = RegionalSettings::decimalPoint();
// Members left out keep their defaults: ASCII digits and signs, and groups of three.
const RegionalSettings swiss { ".", "\u2019" };
// As a browser's Intl writes de-CH.
const RegionalSettings swissWeb { ".", "'" };
const RegionalSettings french { ",", "\u202F" };
const RegionalSettings russian { ",", "\u00A0" };
// Arabic separators with ASCII digits, so that the separators are tested apart from the digits,
// which egyptian adds.
const RegionalSettings arabic { "\u066B", "\u066C" };
// No desktop pairs these; the point must stay a grouping character.
const RegionalSettings arabicPointGroup { "\u066B", "." };
// Whole forms as the desktops of these regions write numbers.
const RegionalSettings egyptian { "\u066B", "\u066C", "\u0660", "\u061C-", "\u061C+",
    "\u0627\u0633" };
// The sign is preceded by a direction mark, and the exponent form itself contains the Persian
// digits one and zero, which the reader must not take for digits of the number.
const RegionalSettings persian { "\u066B", "\u066C", "\u06F0", "\u200E\u2212", "\u200E+",
    "\u00D7\u06F1\u06F0^" };
// Unlike persian, a mark stands on both sides of the sign, so one mark is left between the sign
// and the first digit.
const RegionalSettings afghan { "\u066B", "\u066C", "\u06F0", "\u200E-\u200E", "\u200E+\u200E",
    "\u00D7\u06F1\u06F0^" };
const RegionalSettings swedish { ",", "\u00A0", "0", "\u2212", "+", "\u00D710^" };
const RegionalSettings hebrew { ".", ",", "0", "\u200E-", "\u200E+" };
// The exponent letter is the Cyrillic U+0415, which looks like a Latin E but is a different
// character.
const RegionalSettings ukrainian { ",", "\u00A0", "0", "-", "+", "\u0415" };
// No locale of Qt's writes its sign so, but one that did must not lose its mark to the ASCII sign.
const RegionalSettings markAfterSign { ".", ",", "0", "-\u200E", "+\u200E" };
// Last group of three digits, the higher ones of two, as in 12,34,567.
const RegionalSettings indian { ".", ",", "0", "-", "+", "E", 3, 2 };
// The last number asks for at least two digits before the first separator when writing, so 4697
// 188 is a form to accept although its first group has four digits.
const RegionalSettings polish { ",", "\u00A0", "0", "-", "+", "E", 3, 3, 2 };
// Each digit lies beyond the first Unicode plane and takes four bytes in UTF-8, the longest a
// digit can be.
const RegionalSettings chakma { ".", ",", "\U00011136", "-", "+", "E", 3, 2 };

using Expected = std::variant<double, CalcErrorKind>;

// One text and what reading it must give: a double, or the kind of error.
struct ReadCase
{
    const char* name;
    RegionalSettings settings;
    // A std::string and not a C string, because one row has a NUL inside the text, which would
    // otherwise end it early.
    std::string text;
    Expected expected;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

// Short names for the error kinds that keep the tables readable; this one is an error kind, not
// the floating-point value.
constexpr auto NaN = CalcErrorKind::NotANumber;
constexpr auto Overflow = CalcErrorKind::Overflow;

class ToNumber : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ToNumber, ReadsExactlyTheAcceptedForms)
{
    const auto& c = GetParam();
    const auto result = NumberText(c.settings).toNumber(c.text);
    // The alternative held by the variant decides which outcome is demanded, so a row cannot ask
    // for both a value and an error.
    if (const double* value = std::get_if<double>(&c.expected)) {
        ASSERT_TRUE(result.has_value()) << "kind " << static_cast<int>(result.error().kind);
        EXPECT_EQ(*result, *value);
        // Needed besides the comparison above, since -0.0 == 0.0: without it "-0" and "-1e-400"
        // could lose their sign unnoticed.
        EXPECT_EQ(std::signbit(*result), std::signbit(*value));
    } else {
        ASSERT_FALSE(result.has_value()) << "read as " << *result;
        EXPECT_EQ(result.error().kind, std::get<CalcErrorKind>(c.expected));
        // The reader does not know which field a text came from, so it must leave the field empty.
        EXPECT_FALSE(result.error().field.has_value());
        if (result.error().kind == Overflow) {
            // An overflow comes from a well-formed number, so there is no character to blame.
            EXPECT_FALSE(result.error().found.has_value());
        }
    }
}

// Too small and too large are treated differently: "1e-400" reads as zero with its sign kept,
// "1e400" is an error. The exponent must be weighed together with the digits and not judged alone:
// in the row with 500 zeros the 1 stands at the 501st decimal place, so 10^-501 * 10^600 gives
// 1e99. An exponent with more digits than an integer can hold must saturate and not wrap around,
// and it still gives zero when the digits are zero.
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

// Texts pasted from other programs carry line ends and wide spaces around the number.
INSTANTIATE_TEST_SUITE_P(Whitespace, ToNumber,
    testing::Values(ReadCase { "line feed after", italian, "460\n", 460.0 },
        ReadCase { "carriage return and line feed after", italian, "460\r\n", 460.0 },
        ReadCase { "no-break spaces around", italian, "\u00A0460\u00A0", 460.0 },
        ReadCase { "narrow and thin spaces around", italian, "\u202F\u2009-2,5\u2009", -2.5 },
        ReadCase { "ideographic and em spaces around", italian, "\u30002,5\u2003", 2.5 },
        ReadCase { "vertical tab and form feed", italian, "\v\f1\f", 1.0 },
        ReadCase { "wide spaces only", italian, "\u00A0\u3000\n", NaN },
        ReadCase { "zero width space is no group", italian, "4\u200B600", NaN },
        ReadCase { "cut wide space at end", italian, "460\xE3\x80", NaN },
        ReadCase { "space inside under point grouping", italian, "1\u00A0000", NaN }));

// A grouped integer part never starts with 0: under Italian settings "0.250" is a quarter
// typed with a decimal point, and reading it as 250 would be a thousand times off.
INSTANTIATE_TEST_SUITE_P(LeadingZero, ToNumber,
    testing::Values(ReadCase { "it quarter typed with a point", italian, "0.250", NaN },
        ReadCase { "it thousandth typed with a point", italian, "0.001", NaN },
        ReadCase { "it two zeros then a point", italian, "00.500", NaN },
        ReadCase { "it zero leads a long grouping", italian, "0.250.000", NaN },
        ReadCase { "it negative zero grouped", italian, "-0.250", NaN },
        ReadCase { "it zero with the decimal comma", italian, "0,250", 0.25 },
        ReadCase { "it ungrouped leading zeros", italian, "0250", 250.0 },
        ReadCase { "it ten thousand", italian, "10.000", 10000.0 },
        ReadCase { "en quarter typed with a comma", english, "0,250", NaN },
        ReadCase { "in zero leads Indian grouping", indian, "0,00,000", NaN }));

// Where the group separator is a space of any kind, each of the four a keyboard or a
// desktop writes stands between groups, mixed as they come.
INSTANTIATE_TEST_SUITE_P(Spaces, ToNumber,
    testing::Values(ReadCase { "fr no-break space", french, "1\u00A0000,5", 1000.5 },
        ReadCase { "fr thin space", french, "1\u2009000", 1000.0 },
        ReadCase { "fr kinds mixed", french, "1 234\u00A0567\u2009890\u202F123", 1234567890123.0 },
        ReadCase { "ru narrow no-break space", russian, "1\u202F000,25", 1000.25 },
        ReadCase { "ru thin space", russian, "12\u2009345", 12345.0 },
        ReadCase { "ru figure space is not one", russian, "1\u2007000", NaN },
        ReadCase { "ru two spaces", russian, "1  000", NaN },
        ReadCase { "ru space misplaced", russian, "10\u00A000", NaN }));

// Digits, signs and exponents of the locale's own, and its group sizes.
INSTANTIATE_TEST_SUITE_P(LocaleForms, ToNumber,
    testing::Values(ReadCase { "eg Arabic-Indic digits grouped", egyptian,
                        "\u0661\u066C\u0662\u0663\u0664\u066B\u0665", 1234.5 },
        ReadCase { "eg minus with its mark", egyptian, "\u061C-\u0662", -2.0 },
        ReadCase { "eg ASCII minus", egyptian, "-\u0662", -2.0 },
        ReadCase { "eg exponent as written", egyptian,
            "\u0661\u066B\u0665\u0627\u0633\u061C-\u0660\u0667", 1.5e-7 },
        ReadCase { "eg ASCII as written by the calculator", egyptian, "1\u066B5E-07", 1.5e-7 },
        ReadCase { "eg native exponent digits after E", egyptian, "\u0661E\u0663", 1000.0 },
        ReadCase { "eg digits mixed", egyptian, "\u06612", NaN },
        ReadCase { "eg fraction mixed", egyptian, "1\u066B\u0665", NaN },
        ReadCase { "eg exponent mixed", egyptian, "\u0661E3", NaN },
        ReadCase { "eg Persian digits are not these", egyptian, "\u06F1", NaN },
        ReadCase { "eg mark without its sign", egyptian, "\u061C\u0662", 2.0 },
        ReadCase { "eg mark between digits", egyptian, "\u0661\u061C\u0662", NaN },
        ReadCase { "ir minus with its mark", persian, "\u200E\u2212\u06F1\u06F2", -12.0 },
        ReadCase { "ir minus without the mark", persian, "\u2212\u06F1\u06F2", -12.0 },
        ReadCase { "ir plus", persian, "\u200E+\u06F1", 1.0 },
        ReadCase { "ir exponent as written", persian,
            "\u06F1\u066B\u06F5\u00D7\u06F1\u06F0^\u200E\u2212\u06F0\u06F7", 1.5e-7 },
        ReadCase { "ir cut exponent", persian, "\u06F1\u00D7\u06F1", NaN },
        ReadCase { "ir mark after the digits", persian, "\u06F1\u200E", 1.0 },
        ReadCase { "af sign after the marks at the front", afghan, "\u200E-\u200E\u06F1", -1.0 },
        ReadCase { "af sign without its marks", afghan, "-\u06F1", -1.0 },
        ReadCase { "se minus sign", swedish, "\u22121\u00A0234,5", -1234.5 },
        ReadCase { "se exponent as written", swedish, "1,5\u00D710^\u221207", 1.5e-7 },
        ReadCase { "se exponent with E", swedish, "1,5E3", 1500.0 },
        ReadCase { "se two minus signs", swedish, "-\u22121", NaN },
        ReadCase { "se keyboard's minus", swedish, "-2", -2.0 },
        ReadCase { "ir keyboard's minus", persian, "-\u06F2", -2.0 },
        ReadCase { "il minus with its mark", hebrew, "\u200E-1.5E\u200E-07", -1.5e-7 },
        ReadCase { "mark after an ASCII minus", markAfterSign, "-\u200E5", -5.0 },
        ReadCase { "mark after an ASCII plus in the exponent", markAfterSign, "5e+\u200E1", 50.0 },
        ReadCase { "ua Cyrillic exponent", ukrainian, "1,5\u04153", 1500.0 },
        ReadCase { "ua Latin E still", ukrainian, "1,5e3", 1500.0 },
        ReadCase { "in Indian grouping", indian, "12,34,567.5", 1234567.5 },
        ReadCase { "in one thousand", indian, "1,234", 1234.0 },
        ReadCase { "in crores", indian, "1,23,45,67,890", 1234567890.0 },
        ReadCase { "in grouped in threes", indian, "123,456", NaN },
        ReadCase { "in millions in threes", indian, "1,234,567", NaN },
        ReadCase { "in last group of two", indian, "1,23,45", NaN },
        ReadCase {
            "pl first group of four as Qt writes it", polish, "4697\u00A0188,73", 4697188.73 },
        ReadCase { "pl first group of one", polish, "4\u00A0697\u00A0188", 4697188.0 },
        ReadCase { "pl ten thousand", polish, "10\u00A0000", 10000.0 },
        ReadCase { "pl first group of five", polish, "46971\u00A0188", NaN },
        ReadCase { "pl inner group of four", polish, "1\u00A01234\u00A0567", NaN },
        ReadCase { "ccp digits beyond the first plane", chakma,
            "\U00011137,\U00011138\U00011139,\U0001113A\U0001113B\U0001113C", 123456.0 },
        ReadCase { "ccp cut digit", chakma, "\U00011137\xF0\x91\x84", NaN }));

INSTANTIATE_TEST_SUITE_P(OtherSettings, ToNumber,
    testing::Values(ReadCase { "en decimal point", english, "2.5", 2.5 },
        ReadCase { "en grouped", english, "1,000.5", 1000.5 },
        ReadCase { "en separator opens", english, ".5", 0.5 },
        ReadCase { "en comma typed for decimal", english, "2,5", NaN },
        ReadCase { "ch right quote group", swiss, "1\u2019000.5", 1000.5 },
        ReadCase { "ch apostrophe as group", swiss, "1'000'000", 1e6 },
        ReadCase { "ch apostrophe misplaced", swiss, "10'00", NaN },
        ReadCase { "ch quotes mixed", swiss, "1'000\u2019000", 1e6 },
        ReadCase { "ch web right quote group", swissWeb, "1\u2019000.5", 1000.5 },
        ReadCase { "ch web apostrophe group", swissWeb, "1'000'000", 1e6 },
        ReadCase { "ch web quote misplaced", swissWeb, "10\u201900", NaN },
        ReadCase { "ch left quote is none", swiss, "1\u2018000", NaN },
        ReadCase { "fr narrow no-break space", french, "1\u202F000,5", 1000.5 },
        ReadCase { "fr plain space as group", french, "12 345,5", 12345.5 },
        ReadCase { "fr point is nothing", french, "1.000", NaN },
        ReadCase { "fr cut multi-byte group", french, "1\xE2\x80", NaN },
        ReadCase { "ru no-break space", russian, "1\u00A0000,25", 1000.25 },
        ReadCase { "ru plain space as group", russian, "1 000", 1000.0 },
        ReadCase { "ar separators", arabic, "1\u066C000\u066B5", 1000.5 },
        ReadCase { "ar separator opens", arabic, "\u066B25", 0.25 },
        ReadCase { "ar keyboard's point", arabic, "2.5", 2.5 },
        ReadCase { "ar point opens", arabic, ".25", 0.25 },
        ReadCase { "ar grouped with a point", arabic, "1\u066C000.5", 1000.5 },
        ReadCase { "ar two points", arabic, "1.5.5", NaN },
        ReadCase { "ar point and own separator", arabic, "1.5\u066B5", NaN },
        ReadCase { "eg native digits with a point", egyptian, "\u0661.\u0665", 1.5 },
        ReadCase {
            "ir grouped with a point", persian, "\u06F1\u066C\u06F2\u06F3\u06F4.\u06F5", 1234.5 },
        ReadCase { "point stays a group where it groups", arabicPointGroup, "2.500", 2500.0 },
        ReadCase { "point misplaced where it groups", arabicPointGroup, "2.5", NaN },
        ReadCase { "fr point is no decimal", french, "2.5", NaN },
        ReadCase { "no grouping in settings", RegionalSettings { ".", "" }, "1,000", NaN },
        // Customised Windows settings may give both signs one character: it is the decimal one.
        ReadCase { "decimal and group the same", RegionalSettings { ",", "," }, "2,5", 2.5 },
        ReadCase { "decimal and group the same, two of them", RegionalSettings { ",", "," },
            "1,000,5", NaN }));

// Past 800 significant digits the reader keeps only whether any later digit is not zero: that is
// all that tells a text just above or below a tie between two doubles from the tie itself.
// 1 + 2^-53 lies halfway between 1 and the next double, 1 + 2^-52.
const std::string halfwayAfterOne = "1,00000000000000011102230246251565404236316680908203125";

// The tie itself has 54 significant digits, so the padding of 800 zeros puts the final 1 past the
// 800th digit, where only its being nonzero counts. An exact tie goes to 1, whose last bit is
// even; the smallest excess must give the next double, 1.0000000000000002. The last row ends in
// 124 and nines in place of 125 and stays below the tie, so keeping a nonzero rest must not push
// it up.
INSTANTIATE_TEST_SUITE_P(PastEightHundredDigits, ToNumber,
    testing::Values(ReadCase { "tie rounds to even", italian, halfwayAfterOne, 1.0 },
        ReadCase { "tie followed by zeros", italian, halfwayAfterOne + std::string(900, '0'), 1.0 },
        ReadCase { "a one past the 800th digit above the tie", italian,
            halfwayAfterOne + std::string(800, '0') + "1", 1.0000000000000002 },
        ReadCase { "a one far past the 800th digit", italian,
            halfwayAfterOne + std::string(5000, '0') + "1e0", 1.0000000000000002 },
        ReadCase { "just below the tie past the 800th digit", italian,
            "1,00000000000000011102230246251565404236316680908203124" + std::string(800, '9'),
            1.0 }));

// What is ignored around a number, character by character, written out here apart from the
// reader's own lists: Unicode's White_Space and the format characters copying brings.
struct Ignored
{
    const char* name;
    // A string, since most of these characters take two or three bytes in UTF-8.
    std::string character;
};

void PrintTo(const Ignored& c, std::ostream* os)
{
    *os << c.name;
}

class IgnoredAround : public testing::TestWithParam<Ignored>
{
};

// The number carries a sign and a decimal comma, so the ignored character is tried next to a sign
// in front and next to a digit behind.
TEST_P(IgnoredAround, EachEndAndBoth)
{
    const NumberText numbers(italian);
    const std::string& c = GetParam().character;
    const std::string before = c + "-2,5";
    // The third text has the character twice in front, because before already begins with it, and
    // once behind; repeated characters must be skipped as well.
    for (const std::string& text : { before, "-2,5" + c, (c + before).append(c) }) {
        const auto read = numbers.toNumber(text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, -2.5);
    }
    // Nothing but ignored characters counts as an empty text.
    const auto alone = numbers.toNumber(c + c);
    ASSERT_FALSE(alone.has_value());
    // The third member stays empty: the text ended without a number, and an ignored character must
    // not be named as the culprit.
    EXPECT_EQ(alone.error(), (CalcError { NaN, {}, {} }));
}

// The zero width space U+200B is not among these, since Unicode does not count it as White_Space;
// it is in the next table.
INSTANTIATE_TEST_SUITE_P(WhiteSpace, IgnoredAround,
    testing::Values(Ignored { "U+0009 tab", "\t" }, Ignored { "U+000A line feed", "\n" },
        Ignored { "U+000B line tab", "\v" }, Ignored { "U+000C form feed", "\f" },
        Ignored { "U+000D carriage return", "\r" }, Ignored { "U+0020 space", " " },
        Ignored { "U+0085 next line", "\u0085" }, Ignored { "U+00A0 no-break space", "\u00A0" },
        Ignored { "U+1680 ogham space mark", "\u1680" }, Ignored { "U+2000 en quad", "\u2000" },
        Ignored { "U+2001 em quad", "\u2001" }, Ignored { "U+2002 en space", "\u2002" },
        Ignored { "U+2003 em space", "\u2003" }, Ignored { "U+2004 three-per-em space", "\u2004" },
        Ignored { "U+2005 four-per-em space", "\u2005" },
        Ignored { "U+2006 six-per-em space", "\u2006" },
        Ignored { "U+2007 figure space", "\u2007" },
        Ignored { "U+2008 punctuation space", "\u2008" }, Ignored { "U+2009 thin space", "\u2009" },
        Ignored { "U+200A hair space", "\u200A" }, Ignored { "U+2028 line separator", "\u2028" },
        Ignored { "U+2029 paragraph separator", "\u2029" },
        Ignored { "U+202F narrow no-break space", "\u202F" },
        Ignored { "U+205F medium mathematical space", "\u205F" },
        Ignored { "U+3000 ideographic space", "\u3000" }));

// These are ignored only around a number. Between digits they are errors, as the rows with U+200B
// and U+061C inside a number show in other tables.
INSTANTIATE_TEST_SUITE_P(Format, IgnoredAround,
    testing::Values(Ignored { "U+200E left-to-right mark", "\u200E" },
        Ignored { "U+200F right-to-left mark", "\u200F" },
        Ignored { "U+061C Arabic letter mark", "\u061C" },
        Ignored { "U+200B zero width space", "\u200B" }, Ignored { "U+2060 word joiner", "\u2060" },
        Ignored { "U+FEFF zero width no-break space", "\uFEFF" },
        Ignored { "U+00AD soft hyphen", "\u00AD" }));

// A minus typed without the bidi mark that the settings write after it reads as the settings'
// minus, whichever of the three marks it is.
class BidiMark : public testing::TestWithParam<Ignored>
{
};

// The mark is left out in front of the number and inside its exponent in turn, and the last line
// uses the complete forms, which must go on working.
TEST_P(BidiMark, LeftOutOfTheSettingsSign)
{
    const std::string& mark = GetParam().character;
    // None of the three signs is ASCII, so the reader's acceptance of '-', '+' and 'E' cannot make
    // these lines pass by accident.
    const NumberText numbers(
        RegionalSettings { ".", ",", "0", "\u2212" + mark, "\u2213" + mark, "\u2191" + mark });
    EXPECT_EQ(numbers.toNumber("\u22122"), -2.0);
    EXPECT_EQ(numbers.toNumber("\u22132"), 2.0);
    // Reads as 2 * 10^1: the exponent form is complete with its mark, only the plus after it lacks
    // one.
    EXPECT_EQ(numbers.toNumber("2\u2191" + mark + "\u22131"), 20.0);
    EXPECT_EQ(numbers.toNumber("2\u2191" + mark + "\u22121"), 0.2);
    // With the minus complete too, this is the form the settings describe: 2 * 10^-1.
    EXPECT_EQ(numbers.toNumber("2\u2191" + mark + "\u2212" + mark + "1"), 0.2);
}

INSTANTIATE_TEST_SUITE_P(All, BidiMark,
    testing::Values(Ignored { "U+200E left-to-right mark", "\u200E" },
        Ignored { "U+200F right-to-left mark", "\u200F" },
        Ignored { "U+061C Arabic letter mark", "\u061C" }));

// Texts around the length of the reader's buffer on the stack: a decimal separator first makes
// the literal one byte longer than the text, and a sign with it two.
class LongText : public testing::TestWithParam<std::size_t>
{
};

// Each text below is exactly length bytes long, whatever it starts with, so that for each length
// the different openings reach the end of the buffer at different points.
TEST_P(LongText, ReadsAtEveryLengthAroundTheBuffer)
{
    const NumberText numbers(italian);
    const std::size_t length = GetParam();
    // One short of the length, to leave room for one more character in front or behind.
    const std::string fives(length - 1, '5');
    // More than a hundred fives after the separator differ from 5/9 by far less than the distance
    // between neighbouring doubles, so both sides round to the same value.
    EXPECT_EQ(numbers.toNumber("," + fives), 5.0 / 9);
    // Sign and separator take two bytes, so one five is dropped to keep the length.
    EXPECT_EQ(numbers.toNumber("-," + fives.substr(1)), -5.0 / 9);
    // Digits alone, with no separator to add a byte; std::stod gives the value to compare with.
    EXPECT_EQ(numbers.toNumber(fives + "5"), std::stod(fives + "5"));
    // Puts the bad character in the very last byte, at offset length - 1, so a reader that stopped
    // early or cut the text would miss it or name another place.
    EXPECT_EQ(numbers.toNumber("," + fives.substr(1) + "x").error().found,
        (FoundCharacter { U'x', length - 1 }));
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongText, testing::Values(125, 126, 127, 128, 129, 130),
    [](const testing::TestParamInfo<std::size_t>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, hence
        // "125_bytes".
        return std::to_string(info.param) + "_bytes";
    });

// The character a failure names, for the message to tell the user what is wrong.
struct StopCase
{
    const char* name;
    RegionalSettings settings;
    std::string text;
    // Empty when the text simply ended before a number was complete, so that there is no character
    // to point at.
    std::optional<FoundCharacter> found;
};

void PrintTo(const StopCase& c, std::ostream* os)
{
    *os << c.name;
}

class NotANumber : public testing::TestWithParam<StopCase>
{
};

TEST_P(NotANumber, NamesTheCharacterItCannotHold)
{
    const auto& c = GetParam();
    const auto result = NumberText(c.settings).toNumber(c.text);
    // Reading the value in the message is fine, because the message is built only when the result
    // unexpectedly holds one.
    ASSERT_FALSE(result.has_value()) << "read as " << *result;
    // Compares the whole error: the kind, a field left empty, and the character with its offset.
    EXPECT_EQ(result.error(), (CalcError { NaN, {}, c.found }));
}

// Default-initialised, hence empty; it names the case in which the text ran out.
constexpr std::optional<FoundCharacter> ended;

// Offsets count bytes from the start of the text, ignored characters included: U+200E takes three
// bytes and U+00A0 two, so the x after them is at 5. For bad grouping the character named is the
// last group separator, even if an earlier one is wrong too: "0.250.000" gives offset 5, not 1. A
// byte sequence that is not valid UTF-8 is reported as U+FFFD at the place where it begins, as
// with the digit cut short after a four-byte one.
INSTANTIATE_TEST_SUITE_P(Found, NotANumber,
    testing::Values(StopCase { "it letter", italian, "46x0", FoundCharacter { 'x', 2 } },
        StopCase { "it space before a unit", italian, "460 W", FoundCharacter { ' ', 3 } },
        StopCase { "it unit glued", italian, "460W", FoundCharacter { 'W', 3 } },
        StopCase { "it offset counts what is ignored", italian, "\u200E\u00A0x",
            FoundCharacter { 'x', 5 } },
        StopCase { "it point typed for decimal", italian, "2.5", FoundCharacter { '.', 1 } },
        StopCase { "it quarter with a point", italian, "0.250", FoundCharacter { '.', 1 } },
        StopCase { "it last of two groups", italian, "0.250.000", FoundCharacter { '.', 5 } },
        StopCase { "it leading group too long", italian, "1000.000", FoundCharacter { '.', 4 } },
        StopCase { "it inner group too short", italian, "1.00.000", FoundCharacter { '.', 4 } },
        StopCase { "it doubled group", italian, "1..000", FoundCharacter { '.', 2 } },
        StopCase { "it group at end", italian, "1.000.", FoundCharacter { '.', 5 } },
        StopCase { "it short group before exponent", italian, "1.00e", FoundCharacter { '.', 1 } },
        StopCase { "it second decimal separator", italian, "1,2,3", FoundCharacter { ',', 3 } },
        StopCase { "it trailing sign", italian, "5-", FoundCharacter { '-', 1 } },
        // Eight bytes from '0' to '?' share the digits' high nibble: each must still be a digit.
        StopCase { "it colon ending eight bytes", italian, "1234567:", FoundCharacter { ':', 7 } },
        StopCase { "it time of day", italian, "12:30:45", FoundCharacter { ':', 2 } },
        StopCase { "it question mark in sixteen bytes", italian, "123456789012345?",
            FoundCharacter { '?', 15 } },
        StopCase { "it two signs", italian, "+-1", FoundCharacter { '-', 1 } },
        StopCase { "it letter after exponent", italian, "1e5x", FoundCharacter { 'x', 3 } },
        StopCase { "it letter for exponent digits", italian, "1ex", FoundCharacter { 'x', 2 } },
        StopCase { "it letter after separator alone", italian, ",x", FoundCharacter { 'x', 1 } },
        StopCase { "it malformed byte", italian, "4\xFF", FoundCharacter { U'\uFFFD', 1 } },
        StopCase {
            "it format character inside", italian, "46\u200B0", FoundCharacter { U'\u200B', 2 } },
        StopCase { "it empty", italian, "", ended },
        StopCase { "it blanks only", italian, " \u200E", ended },
        StopCase { "it sign alone", italian, "-", ended },
        StopCase { "it separator alone", italian, ",", ended },
        StopCase { "it exponent without digits", italian, "1e", ended },
        StopCase { "it exponent sign without digits", italian, "1e+ ", ended },
        StopCase { "en comma typed for decimal", english, "2,5", FoundCharacter { ',', 1 } },
        StopCase { "ar comma", arabic, "2,5", FoundCharacter { ',', 1 } },
        StopCase { "ar second point", arabic, "1.5.5", FoundCharacter { '.', 3 } },
        StopCase { "eg digits mixed in fraction", egyptian, "1\u066B\u0665",
            FoundCharacter { U'\u0665', 3 } },
        StopCase { "eg digits mixed in integer", egyptian, "\u06612", FoundCharacter { '2', 2 } },
        // U+066A, the Arabic percent sign, is the code point after the ten Arabic-Indic digits.
        StopCase {
            "eg percent after a digit", egyptian, "\u0665\u066A", FoundCharacter { U'\u066A', 2 } },
        StopCase {
            "ccp cut digit", chakma, "\U00011137\xF0\x91\x84", FoundCharacter { U'\uFFFD', 4 } }));

// One value and the exact text it must be written as under the settings.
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
    // The longest form needs 22 bytes, a sign, 15 digits, the point, and an exponent such as
    // e-308, so to_chars cannot run out of room.
    char buffer[40];
    // A precision of 14 counts the digits after the point, which makes 15 with the one before it.
    const auto end
        = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14).ptr;
    double rounded = 0;
    // When the rounded text is past the largest double, from_chars leaves rounded as it was, so
    // the returned 0 means nothing and the caller must look at outOfRange first.
    outOfRange = std::from_chars(buffer, end, rounded).ec == std::errc::result_out_of_range;
    return rounded;
}

class RoundTrip : public testing::TestWithParam<RegionalSettings>
{
};

// The expected value is computed with the standard library's to_chars and from_chars, apart from
// the writer and reader under test, so an error shared by those two does not cancel out.
TEST_P(RoundTrip, TextReadsBackAsTheValueRoundedToFifteenDigits)
{
    const NumberText numbers(GetParam());
    // The seed is fixed, so a failure comes back at the same value on the next run.
    std::mt19937_64 random(20261222);
    int checked = 0;
    for (int i = 0; i < 100000; ++i) {
        auto x = std::bit_cast<double>(random());
        // Shifting by 11 leaves 53 bits, which a double holds exactly; scaled by 2^-40 they give
        // magnitudes below 2^13 = 8192. The sign alternates: positive for i = 1, 5, 9 and negative
        // for i = 3, 7, 11.
        if (i % 2 == 1) // every other one of a size that electricians meet
            x = std::ldexp(static_cast<double>(random() >> 11), -40) * (i % 4 == 1 ? 1 : -1);
        // Random bits also form infinities and NaNs, whenever the 11 exponent bits are all ones,
        // about once in 2048 draws.
        if (!std::isfinite(x))
            continue;
        const std::string text = numbers.toText(x);
        bool outOfRange = false;
        const double expected = roundedTo15Digits(x, outOfRange);
        const auto back = numbers.toNumber(text);
        // The largest double is an example: it is written 1,79769313486232E+308, which is greater
        // than itself and reads back as an overflow.
        if (outOfRange) { // within a hair of the largest double, rounding goes past it
            ASSERT_FALSE(back.has_value()) << text;
            EXPECT_EQ(back.error().kind, CalcErrorKind::Overflow);
            continue;
        }
        ASSERT_TRUE(back.has_value()) << text;
        // An ASSERT, so the first mismatch ends the test and does not flood the log with thousands
        // more.
        ASSERT_EQ(*back, expected) << text;
        ++checked;
    }
    // Guards against a loop that passes because it skipped nearly everything. About 25 of the
    // 50000 raw patterns are expected to be infinite or NaN, so 99000 leaves ample room.
    EXPECT_GT(checked, 99000);
}

// The calculator writes ASCII digits under every settings; they must not count as mixed with
// the locale's own.
std::string roundTripName(const testing::TestParamInfo<RegionalSettings>& info)
{
    // Must follow the order of the values in the instantiation below: the name is picked by index,
    // so settings added there without a name here would read past the end of this array.
    constexpr const char* names[] = { "italian", "arabic", "egyptian", "polish" };
    return names[info.index];
}

// Italian is the plain case, arabic changes the separators, egyptian adds digits and signs that
// differ from the ASCII ones written, and polish has its own rule for the first group.
INSTANTIATE_TEST_SUITE_P(
    Settings, RoundTrip, testing::Values(italian, arabic, egyptian, polish), roundTripName);

} // namespace
