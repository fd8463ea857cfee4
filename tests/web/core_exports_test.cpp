/*
 * Drives the calculator's exported functions the way the web page does and checks the texts and
 * return codes that come back. Text travels both ways through one shared buffer: a test copies
 * bytes in and passes their length, or calls an export that fills the buffer and reads back as
 * many bytes as it returned. The exports keep their state between calls, so the base fixture
 * restores settings, texts and selections before each test. Parameterized suites feed rows of
 * settings, failing inputs and step sequences through the same few helpers. Controls and commands
 * are plain numbers here, and helpers near the end map the calculator's own enums onto them.
 */
#include "web/core_exports.h"

#include "tests/support/calculator_sequences.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

// Nine fields separated by newlines: decimal separator, grouping separator, zero digit, minus,
// plus, exponent, first group size, higher group size, and a last number that decides whether a
// leading group of four digits is accepted. The English text differs only in swapping the first
// two.
constexpr std::string_view italian = ",\n.\n0\n-\n+\nE\n3\n3\n1";
constexpr std::string_view english = ".\n,\n0\n-\n+\nE\n3\n3\n1";

// Puts a text into the exchange buffer as the page does, and returns its length, which may be
// beyond the buffer: only what fits is copied.
std::uint32_t put(std::string_view text)
{
    // The limit must stay equal to the size the module reports. The uncut length is still
    // returned, so a test can announce 4097 bytes while 4096 are copied.
    std::memcpy(vornalt_buffer(), text.data(), std::min<std::size_t>(text.size(), 4096));
    return static_cast<std::uint32_t>(text.size());
}

std::string fromBuffer(std::uint32_t length)
{
    // The length, not a terminating zero, ends the text, so leftovers of a longer earlier text
    // stay out. The result is a copy, which later calls that overwrite the buffer can't change.
    return { vornalt_buffer(), length };
}

// Field numbers run from 1 to 5: voltage drop, power, current, line length and line section.
std::string text(int field)
{
    // The export fills the buffer and returns the length. As an argument it runs before the buffer
    // is read.
    return fromBuffer(vornalt_text(field));
}

std::string message()
{
    return fromBuffer(vornalt_message());
}

void setText(int field, std::string_view text)
{
    // A fatal assertion leaves only this helper, so the calling test goes on after a refused text.
    // It also forces the helper to return void.
    ASSERT_EQ(vornalt_set_text(field, put(text)), 0) << "Text" << field;
}

// Every test starts from the initial state under Italian settings, as the page does.
class CoreExports : public testing::Test
{
protected:
    void SetUp() override
    {
        // Goes first because the reset leaves the settings alone: a later reset in a test still
        // gives results with a decimal comma. If this assertion fails, the test body is not run.
        ASSERT_EQ(vornalt_set_settings(put(italian)), 0);
        vornalt_reset();
    }
};

TEST_F(CoreExports, BufferHoldsFourKilobytes)
{
    EXPECT_NE(vornalt_buffer(), nullptr);
    EXPECT_EQ(vornalt_buffer_size(), 4096u);
}

TEST_F(CoreExports, ResetGivesTheInitialTextsAndSelections)
{
    // Texts and selections are moved away from their initial values first, or a reset that did
    // nothing would pass.
    setText(1, "7");
    setText(4, "30");
    vornalt_select(1);
    vornalt_select(13);
    vornalt_reset();
    const char* initial[] = { "", "0", "0", "1", "1" };
    for (int field = 1; field <= 5; ++field)
        EXPECT_EQ(text(field), initial[field - 1]) << "Text" << field;
    // Trifase, 230 V and Cosfi 1: a current of 1 A is 397,9 W.
    setText(3, "1");
    // Command 1 computes the power in Text2 from the current in Text3: 230 × 1 × 1 × 1,73 = 397,9.
    // The expected number depends on all three selections, so one that survived the reset would
    // show.
    ASSERT_EQ(vornalt_run(1), 0);
    EXPECT_EQ(text(2), "397,9");
}

// Each of the nine fields of the settings lands where it belongs: a row reads a power that only
// its field makes a number (or no number), under Monofase, 230 V and Cosfi 1.
struct SettingsRow
{
    // Becomes part of the test's name, so it must be unique in its suite and made of letters and
    // digits.
    const char* name;
    std::string_view settings;
    std::string_view power;
    std::string_view current; // empty: the power is no number
};

// The row's name, which also names the test.
void PrintTo(const SettingsRow& row, std::ostream* os)
{
    *os << row.name;
}

class Settings : public CoreExports, public testing::WithParamInterface<SettingsRow>
{
};

// Command 6 divides the power by 230 here, so the expected current reveals how the text was read.
// For example, 1.150 under Italian settings is 1150 and gives 5, 11.5000 with a first group of
// four is 115000 and gives 500, and 4,6×10^2 is 460 and gives 2.
TEST_P(Settings, ReadAndWriteTheFieldsTexts)
{
    const SettingsRow& row = GetParam();
    ASSERT_EQ(vornalt_set_settings(put(row.settings)), 0);
    vornalt_select(1);
    setText(2, row.power);
    // A text that no computation writes, so a failed run can be seen to leave the current as it
    // was.
    setText(3, "unchanged");
    const int result = vornalt_run(6);
    if (row.current.empty()) {
        // A failed run returns the number of the field it could not use, here the power.
        EXPECT_EQ(result, 2);
        EXPECT_EQ(text(3), "unchanged");
    } else {
        EXPECT_EQ(result, 0) << message();
        EXPECT_EQ(text(3), row.current);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(NineFields, Settings, testing::Values(
    SettingsRow { "ItalianGroupingPoint", italian, "1.150", "5" },
    SettingsRow { "ItalianDecimalComma", italian, "115", "0,5" },
    SettingsRow { "EnglishDecimalPoint", english, "115", "0.5" },
    SettingsRow { "EnglishRejectsComma", english, "11,5", "" },
    SettingsRow { "SwissRightQuote", ".\n\u2019\n0\n-\n+\nE\n3\n3\n1", "1\u2019150", "5" },
    SettingsRow { "NoGrouping", ",\n\n0\n-\n+\nE\n3\n3\n1", "1.150", "" },
    SettingsRow { "ArabicDigits",
        "\u066B\n\u066C\n\u0660\n\u061C-\n\u061C+\n\u0627\u0633\n3\n3\n1",
        "\u0661\u0661\u0665", "0\u066B5" },
    SettingsRow { "OwnMinus", ",\n.\n0\n\u2212\n+\nE\n3\n3\n1", "\u2212460", "-2" },
    SettingsRow { "OwnPlus", ",\n.\n0\n-\np\nE\n3\n3\n1", "p460", "2" },
    SettingsRow { "OwnExponent", ",\n.\n0\n-\n+\n\u00D710^\n3\n3\n1", "4,6\u00D710^2", "2" },
    SettingsRow { "FirstGroupOfFour", ",\n.\n0\n-\n+\nE\n4\n3\n1", "11.5000", "500" },
    SettingsRow { "IndianHigherGroups", ".\n,\n0\n-\n+\nE\n3\n2\n1", "1,15,000", "500" },
    SettingsRow { "ItalianLeadingGroupOfFour", italian, "1150.000", "" },
    SettingsRow { "SpanishLeadingGroupOfFour", ",\n.\n0\n-\n+\nE\n3\n3\n2", "1150.000", "5000" }),
    [](const testing::TestParamInfo<SettingsRow>& info) { return info.param.name; });
// clang-format on

// A malformed settings text is refused whole: the English settings set before stay.
struct MalformedRow
{
    const char* name;
    // Owns its text, unlike the row above: some rows are built by concatenation, and a view of
    // such a temporary would dangle.
    std::string settings;
};

void PrintTo(const MalformedRow& row, std::ostream* os)
{
    *os << row.name;
}

class MalformedSettings : public CoreExports, public testing::WithParamInterface<MalformedRow>
{
};

TEST_P(MalformedSettings, AreRefusedAndChangeNothing)
{
    ASSERT_EQ(vornalt_set_settings(put(english)), 0);
    // For the overlong row the announced length exceeds the buffer, and that too must give -1.
    EXPECT_EQ(vornalt_set_settings(put(GetParam().settings)), -1);
    vornalt_select(1);
    setText(2, "115");
    ASSERT_EQ(vornalt_run(6), 0);
    // Shows that no field was taken over before the refusal. GroupSizeZero, for instance, starts
    // with a decimal comma, and a partly applied text would print 0,5.
    EXPECT_EQ(text(3), "0.5");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Refused, MalformedSettings, testing::Values(
    MalformedRow { "Empty", "" },
    MalformedRow { "EightFields", ",\n.\n0\n-\n+\nE\n3\n3" },
    MalformedRow { "TenFields", ",\n.\n0\n-\n+\nE\n3\n3\n1\n" },
    MalformedRow { "EmptyDecimalSeparator", "\n.\n0\n-\n+\nE\n3\n3\n1" },
    MalformedRow { "EmptyZeroDigit", ",\n.\n\n-\n+\nE\n3\n3\n1" },
    MalformedRow { "GroupSizeZero", ",\n.\n0\n-\n+\nE\n0\n3\n1" },
    MalformedRow { "GroupSizeTen", ",\n.\n0\n-\n+\nE\n3\n10\n1" },
    MalformedRow { "GroupSizeNegative", ",\n.\n0\n-\n+\nE\n3\n3\n-1" },
    MalformedRow { "GroupSizeWithBlank", ",\n.\n0\n-\n+\nE\n3 \n3\n1" },
    MalformedRow { "GroupSizeEmpty", ",\n.\n0\n-\n+\nE\n3\n\n1" },
    MalformedRow { "SymbolOf33Bytes", ",\n.\n0\n" + std::string(33, '-') + "\n+\nE\n3\n3\n1" },
    MalformedRow { "LongerThanTheBuffer", std::string(english) + std::string(4097, ' ') }),
    [](const testing::TestParamInfo<MalformedRow>& info) { return info.param.name; });
// clang-format on

TEST_F(CoreExports, SettingsOfFullLengthSymbolsAreTaken)
{
    // 32 bytes is the longest symbol accepted; the refused rows above hold one of 33.
    const std::string decimal(32, 'd');
    ASSERT_EQ(vornalt_set_settings(put(decimal + "\n.\n0\n-\n+\nE\n3\n3\n1")), 0);
    vornalt_select(1);
    // 115 / 230 is 0.5, so the long separator has to appear in the output.
    setText(2, "115");
    ASSERT_EQ(vornalt_run(6), 0);
    EXPECT_EQ(text(3), "0" + decimal + "5");
}

TEST_F(CoreExports, FieldTextsPassThroughTheBufferUnchanged)
{
    // An empty text, one with blanks and non-Latin characters, and one that is not valid UTF-8:
    // storing a text neither trims, checks nor converts it. Parsing happens only when a command
    // runs.
    for (const std::string_view sample :
        { std::string_view(""), std::string_view(" \u0661\u066C\u0662\u0663\u0664 \u20AC\t"),
            std::string_view("\xFF\xFE broken UTF-8") }) {
        for (int field = 1; field <= 5; ++field) {
            setText(field, sample);
            EXPECT_EQ(text(field), sample) << "Text" << field;
        }
    }
}

TEST_F(CoreExports, FieldTextsUpToTheBuffersCapacity)
{
    const std::string full(4096, '7');
    setText(4, full);
    EXPECT_EQ(text(4), full);
    setText(4, "2");
    // The buffer holds 4096 sevens but the announced length is 4097. The text is refused rather
    // than cut, and the earlier 2 stays.
    EXPECT_EQ(vornalt_set_text(4, put(full + "7")), -1);
    EXPECT_EQ(text(4), "2");
}

TEST_F(CoreExports, NoSuchField)
{
    for (const int field : { 0, 6, -1, 100 }) {
        // Puts a usable text in the buffer, so the refusal can come only from the field number.
        put("5");
        EXPECT_EQ(vornalt_set_text(field, 1), -1) << field;
        // A length of zero is also what an empty field gives, so this export alone can't tell the
        // two apart.
        EXPECT_EQ(vornalt_text(field), 0u) << field;
    }
    // Checks that a number just outside the range, such as 0 or 6, did not write into a
    // neighbouring field.
    const char* initial[] = { "", "0", "0", "1", "1" };
    for (int field = 1; field <= 5; ++field)
        EXPECT_EQ(text(field), initial[field - 1]) << "Text" << field;
}

// Each option's choice, seen in the power that ampere computes from a current.
struct OptionRow
{
    int option;
    std::string_view current;
    std::string_view power;
};

// Rows with a cosfi use 10 A so that the power stays a whole number: 400 × 10 × 0,95 = 3800.
// Option 2 gives 400 × 1 × 1,73 = 692.
TEST_F(CoreExports, EachOptionSelectsItsChoice)
{
    // Monofase, 400 V and Cosfi 1 unless the row's option says otherwise; Option2 is Trifase.
    const OptionRow rows[] = {
        { 1, "1", "400" },
        { 2, "1", "692" },
        { 3, "10", "4000" },
        { 4, "10", "3800" },
        { 5, "10", "3600" },
        { 6, "10", "3400" },
        { 7, "10", "3200" },
        { 8, "10", "2800" },
        { 9, "10", "2400" },
        { 10, "1", "400" },
        { 11, "1", "230" },
        { 12, "1", "110" },
        { 13, "1", "24" },
        { 14, "1", "12" },
    };
    for (const OptionRow& row : rows) {
        // The reset goes back to Trifase and 230 V, so no row inherits the previous row's choice,
        // and options 1 and 10 really have something to change.
        vornalt_reset();
        ASSERT_EQ(vornalt_select(1), 0);
        ASSERT_EQ(vornalt_select(10), 0);
        EXPECT_EQ(vornalt_select(row.option), 0) << "Option" << row.option;
        setText(3, row.current);
        ASSERT_EQ(vornalt_run(1), 0);
        EXPECT_EQ(text(2), row.power) << "Option" << row.option;
    }
}

TEST_F(CoreExports, NoSuchOptionChangesNoSelection)
{
    // Neither choice is the initial one, so the 24 W expected below would also expose a fall back
    // to the initial selections.
    vornalt_select(1);
    vornalt_select(13);
    for (const int option : { 0, 15, -1, 100 })
        EXPECT_EQ(vornalt_select(option), -1) << option;
    setText(3, "1");
    ASSERT_EQ(vornalt_run(1), 0);
    EXPECT_EQ(text(2), "24");
}

TEST_F(CoreExports, NoSuchCommandRunsNothing)
{
    setText(1, "9");
    setText(2, "");
    // Fails on the empty power and leaves a message, which the first refused command then has to
    // clear.
    ASSERT_EQ(vornalt_run(6), 2);
    // Command numbers are not contiguous: 4 is a gap between valid ones.
    for (const int command : { 0, 4, 8, -1, 16 }) {
        EXPECT_EQ(vornalt_run(command), -1) << command;
        EXPECT_EQ(message(), "") << command;
    }
    // Text1 held 9. Command 6 empties the voltage drop even in a run that fails on the power.
    EXPECT_EQ(text(1), "");
    EXPECT_EQ(text(2), "");
}

TEST_F(CoreExports, EachClearResetsItsOwnFieldOnly)
{
    struct Clear
    {
        int command;
        int field;
        std::string_view text;
    };
    for (const Clear clear : { Clear { 3, 3, "0" }, Clear { 5, 2, "0" }, Clear { 7, 1, "" } }) {
        // 8 is the initial text of no field, so a clear that touched a second field would be
        // noticed.
        for (int field = 1; field <= 5; ++field)
            setText(field, "8");
        ASSERT_EQ(vornalt_run(clear.command), 0);
        for (int field = 1; field <= 5; ++field) {
            EXPECT_EQ(text(field), field == clear.field ? clear.text : "8")
                << "Command" << clear.command << ", Text" << field;
        }
    }
}

// A failed run names its field and leaves the window's message in the buffer.
struct FailureRow
{
    const char* name;
    // Serves twice: the field that gets the bad text and the value the run must return.
    int field;
    std::string_view text;
    int command;
    std::string_view message;
};

void PrintTo(const FailureRow& row, std::ostream* os)
{
    *os << row.name;
}

class Failures : public CoreExports, public testing::WithParamInterface<FailureRow>
{
};

// The other fields keep their initial texts, so the row's text is the only cause of failure. 1e400
// is well formed but beyond the range of a double, and is reported as too large rather than as no
// number.
TEST_P(Failures, NameTheFieldAndGiveTheMessage)
{
    const FailureRow& row = GetParam();
    setText(row.field, row.text);
    EXPECT_EQ(vornalt_run(row.command), row.field);
    EXPECT_EQ(message(), row.message);
    // The message belongs to the last run only.
    ASSERT_EQ(vornalt_run(3), 0);
    // Any successful run empties the message; clearing the current is used because it needs no
    // input.
    EXPECT_EQ(vornalt_message(), 0u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EachKind, Failures, testing::Values(
    FailureRow { "EmptyPower", 2, "", 6,
        "Il campo «Potenza Watt» è vuoto. Inserire un numero, per esempio 2,5." },
    FailureRow { "CurrentWithPoint", 3, "2.5", 1,
        "Il campo «Corrente Ampere» non contiene un numero valido. Usare la virgola come "
        "separatore decimale, per esempio 2,5." },
    FailureRow { "SectionZero", 5, "0", 2,
        "Il campo «Sezione linea mmq» non può valere zero: il calcolo divide per questo valore." },
    FailureRow { "LengthTooLarge", 4, "1e400", 2,
        "Il campo «Lunghezza linea» porta a un valore troppo grande per il calcolo." }),
    [](const testing::TestParamInfo<FailureRow>& info) { return info.param.name; });
// clang-format on

TEST_F(CoreExports, MessageFollowsTheSettings)
{
    ASSERT_EQ(vornalt_set_settings(put(english)), 0);
    // Here the comma is the grouping separator, and a group of one digit makes this no number. The
    // message must name the point and write its example as 2.5.
    setText(2, "2,5");
    ASSERT_EQ(vornalt_run(6), 2);
    EXPECT_EQ(message(),
        "Il campo «Potenza Watt» non contiene un numero valido. Usare il punto come separatore "
        "decimale, per esempio 2.5.");
}

// The typical session: results chain through the fields, each read back from its text.
TEST_F(CoreExports, ResultsChainThroughTheFields)
{
    vornalt_select(1);
    setText(1, "3");
    setText(2, "460");
    ASSERT_EQ(vornalt_run(6), 0);
    // A new current empties the drop, which was computed from, or typed beside, an older one.
    EXPECT_EQ(text(1), "");
    EXPECT_EQ(text(3), "2");

    setText(4, "50");
    ASSERT_EQ(vornalt_run(2), 0);
    EXPECT_EQ(text(1), "0,956521739130435");

    // Selecting computes nothing.
    ASSERT_EQ(vornalt_select(2), 0);
    EXPECT_EQ(text(3), "2");
    ASSERT_EQ(vornalt_run(6), 0);
    EXPECT_EQ(text(1), "");
    // 460 / (230 × 1,73), written with 15 significant digits.
    EXPECT_EQ(text(3), "1,15606936416185");

    // ampere reads the rounded current back: 230 × 1,15606936416185 × 1 × 1,73.
    ASSERT_EQ(vornalt_run(1), 0);
    EXPECT_EQ(text(2), "460");
    ASSERT_EQ(vornalt_run(2), 0);
    // The same drop as under Monofase, although the current is smaller by the factor 1,73.
    EXPECT_EQ(text(1), "0,956521739130435");

    // A failure midway keeps the results, and the next run goes on from them.
    setText(5, "0");
    ASSERT_EQ(vornalt_run(2), 5);
    EXPECT_EQ(text(1), "0,956521739130435");
    setText(5, "2,5");
    ASSERT_EQ(vornalt_run(2), 0);
    // The drop is inversely proportional to the section: 0,956521739130435 / 2,5.
    EXPECT_EQ(text(1), "0,382608695652174");
}

// What the page hands the module on each input, and which fields then say that their result
// is out of date, with the button named. The page hands every field's text each time: a text
// handed again unchanged is no edit.
struct OutOfDateRow
{
    const char* name;
    std::vector<std::string_view>
        steps; // "Text2=460" sets a text, "Option1" selects, "Command6" runs
    // Fields not listed must report nothing.
    std::map<int, std::string_view> stale; // field -> the button named
};

void PrintTo(const OutOfDateRow& row, std::ostream* os)
{
    *os << row.name;
}

class OutOfDate : public CoreExports, public testing::WithParamInterface<OutOfDateRow>
{
};

// Only the prefix's length is used; the caller has already recognised the step. Text that doesn't
// start with a number makes stoi throw.
int numberAfter(std::string_view step, std::string_view prefix)
{
    return std::stoi(std::string(step.substr(prefix.size())));
}

// A result is compared with the data it came from, not flagged at the first change: going from 230
// V to 400 V makes the current stale, and going back to 230 V clears that. Typing over a result
// ends its tracking, and a change of cosfi leaves the drop valid because the drop doesn't use it.
TEST_P(OutOfDate, SayWhichResultsNoLongerMatchTheirData)
{
    for (const std::string_view step : GetParam().steps) {
        // The equals sign is looked for first, and only the part before it is parsed as a field:
        // Text2=460 gives field 2 and text 460.
        if (const auto equals = step.find('='); equals != std::string_view::npos)
            setText(numberAfter(step.substr(0, equals), "Text"), step.substr(equals + 1));
        else if (step.starts_with("Option"))
            ASSERT_EQ(vornalt_select(numberAfter(step, "Option")), 0) << step;
        else
            vornalt_run(numberAfter(step, "Command"));
    }
    // 0 and 6 are no fields and must give an empty text as well.
    for (int field = 0; field <= 6; ++field) {
        const auto stale = GetParam().stale.find(field);
        const std::string says = stale == GetParam().stale.end()
            ? std::string()
            : "Calcolato con dati diversi da quelli attuali: premere di nuovo «"
                + std::string(stale->second) + "».";
        EXPECT_EQ(fromBuffer(vornalt_out_of_date(field)), says) << "Text" << field;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(AfterEachCommand, OutOfDate, testing::Values(
    OutOfDateRow { "CurrentThen400V", { "Text2=460", "Command6", "Option10" },
        { { 3, "Calcola Corrente" } } },
    OutOfDateRow { "CurrentThen400VAndBack", { "Text2=460", "Command6", "Option10", "Option11" },
        {} },
    OutOfDateRow { "CurrentHandedBackUnchanged",
        { "Text2=460", "Option1", "Command6", "Text3=2", "Text2=460", "Option10" },
        { { 3, "Calcola Corrente" } } },
    OutOfDateRow { "CurrentTypedOver", { "Text2=460", "Command6", "Text3=5", "Option10" }, {} },
    OutOfDateRow { "PowerThenCurrentTyped", { "Text3=2", "Command1", "Text3=3" },
        { { 2, "Calcola Potenza" } } },
    OutOfDateRow { "DropThenCosfi", { "Text3=2", "Command2", "Option9" }, {} },
    OutOfDateRow { "DropThenSection", { "Text3=2", "Command2", "Text5=4" },
        { { 1, "Calcola CDT" } } },
    OutOfDateRow { "PowerAndDropThenClearOfTheCurrent",
        { "Text3=2", "Command1", "Command2", "Command3" },
        { { 1, "Calcola CDT" }, { 2, "Calcola Potenza" } } },
    OutOfDateRow { "ClearOfThePowerEndsItsResult", { "Text3=2", "Command1", "Command5",
        "Option10" }, {} },
    OutOfDateRow { "CurrentAgainEmptiesTheDrop",
        { "Text2=460", "Command6", "Command2", "Option10", "Command6" }, {} },
    OutOfDateRow { "FailedRunRecordsNothing", { "Text2=460", "Command6", "Text2=x", "Command6" },
        { { 3, "Calcola Corrente" } } }),
    [](const testing::TestParamInfo<OutOfDateRow>& info) { return info.param.name; });
// clang-format on

// The calculator's own sequences, through the exports as the page calls them: the controls by
// their numbers, the buttons to press by their captions.
int numberOf(calc::Field field)
{
    // The enum's values are one below the numbers the exports use.
    return static_cast<int>(field) + 1;
}

int numberOf(const support::Select& choice)
{
    using support::Select;
    using namespace support::sequences;
    // These numbers must agree with the option table tested above. A choice missing here makes
    // at() throw instead of pressing a wrong control.
    const std::map<Select, int> options { { Select(Monofase), 1 }, { Select(Trifase), 2 },
        { Select(Cosfi1), 3 }, { Select(Cosfi095), 4 }, { Select(Cosfi09), 5 },
        { Select(Cosfi085), 6 }, { Select(Cosfi08), 7 }, { Select(Cosfi07), 8 },
        { Select(Cosfi06), 9 }, { Select(V400), 10 }, { Select(V230), 11 }, { Select(V110), 12 },
        { Select(V24), 13 }, { Select(V12), 14 } };
    return options.at(choice);
}

int numberOf(calc::Command command)
{
    using enum calc::Command;
    const std::map<calc::Command, int> buttons { { Ampere, 1 }, { Caduta, 2 }, { ClearCurrent, 3 },
        { ClearPower, 5 }, { Corrente, 6 }, { ClearVoltageDrop, 7 } };
    return buttons.at(command);
}

std::string captionOf(calc::Command command)
{
    using enum calc::Command;
    // Holds only the commands that compute, since a clear is not something to press again for a
    // result.
    const std::map<calc::Command, std::string> captions { { Ampere, "Calcola Potenza" },
        { Corrente, "Calcola Corrente" }, { Caduta, "Calcola CDT" } };
    return captions.at(command);
}

class Sequences : public CoreExports, public testing::WithParamInterface<support::Sequence>
{
};

TEST_P(Sequences, SayWhichResultsAreOutOfDateAndWhatToPress)
{
    for (const support::Step& step : GetParam().steps) {
        std::visit(
            [](const auto& s) {
                using S = std::decay_t<decltype(s)>;
                // The branches must be chosen at compile time because the step types have
                // different members. Whatever is neither a typed text nor a run is taken as a
                // selection.
                if constexpr (std::is_same_v<S, support::Type>)
                    setText(numberOf(s.field), s.text);
                else if constexpr (std::is_same_v<S, support::Run>)
                    vornalt_run(numberOf(s.command));
                else
                    ASSERT_EQ(vornalt_select(numberOf(s)), 0);
            },
            step);
    }
    for (const calc::Field field : calc::allFields) {
        std::string says;
        if (const auto stale = GetParam().outOfDate.find(field);
            stale != GetParam().outOfDate.end()) {
            // The captions follow in the order to press them. Corrente then Caduta gives «Calcola
            // Corrente», poi «Calcola CDT» and a final full stop.
            says = "Calcolato con dati diversi da quelli attuali: premere di nuovo ";
            for (const calc::Command command : stale->second)
                says += (command == stale->second.front() ? "«" : ", poi «") + captionOf(command)
                    + "»";
            says += ".";
        }
        EXPECT_EQ(fromBuffer(vornalt_out_of_date(numberOf(field))), says)
            << "Text" << numberOf(field);
    }
}

INSTANTIATE_TEST_SUITE_P(Calculator, Sequences, testing::ValuesIn(support::calculatorSequences()),
    [](const testing::TestParamInfo<support::Sequence>& info) { return info.param.name; });

// Corrente of the initial 0 W writes the initial 0 A: only the reset tells that it is no result.
TEST_F(CoreExports, ResetForgetsTheResults)
{
    // 0 W gives 0 A, the same text as after a reset, so the texts can't show whether the result
    // was forgotten. Changing the voltage can: a surviving record would report Text3 as out of
    // date.
    ASSERT_EQ(vornalt_run(6), 0);
    vornalt_reset();
    ASSERT_EQ(vornalt_select(10), 0);
    EXPECT_EQ(vornalt_out_of_date(3), 0u);
}

} // namespace
