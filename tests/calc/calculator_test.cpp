#include "calc/calculator.h"

#include "tests/support/calculator_sequences.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

using namespace calc;

namespace {

void apply(Calculator& calculator, const support::Step& step)
{
    std::visit(
        [&](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, support::Type>)
                calculator.setText(s.field, s.text);
            else if constexpr (std::is_same_v<S, support::Run>)
                std::ignore = calculator.run(s.command); // some sequences fail on purpose
            else
                std::visit([&](auto choice) { calculator.select(choice); }, s);
        },
        step);
}

class Sequences : public testing::TestWithParam<support::Sequence>
{
};

TEST_P(Sequences, SayWhichResultsAreOutOfDateAndWhatToPress)
{
    Calculator calculator;
    for (const support::Step& step : GetParam().steps)
        apply(calculator, step);
    std::map<Field, std::vector<Command>> outOfDate;
    for (const Field field : allFields) {
        if (const auto toRunAgain = calculator.toRunAgain(field); !toRunAgain.empty())
            outOfDate[field] = toRunAgain;
        EXPECT_EQ(calculator.outOfDate(field), !calculator.toRunAgain(field).empty());
    }
    EXPECT_EQ(outOfDate, GetParam().outOfDate);
}

INSTANTIATE_TEST_SUITE_P(Calculator, Sequences, testing::ValuesIn(support::calculatorSequences()),
    [](const testing::TestParamInfo<support::Sequence>& info) { return info.param.name; });

// What a front end hands in: a text other than the field's is the user's and ends the result it
// held; the same text handed back is no edit.
TEST(Calculator, TakesATextAsTheUsersOnlyWhenItDiffers)
{
    Calculator calculator;
    calculator.select(SystemKind::Monofase);
    ASSERT_TRUE(calculator.setText(Field::Text2, "460"));
    ASSERT_TRUE(calculator.run(Command::Corrente));
    EXPECT_EQ(calculator.text(Field::Text3), "2");
    EXPECT_FALSE(calculator.setText(Field::Text3, "2"));
    EXPECT_EQ(calculator.origin(Field::Text3), Command::Corrente);
    EXPECT_TRUE(calculator.setText(Field::Text3, "2,0"));
    EXPECT_EQ(calculator.origin(Field::Text3), std::nullopt);
}

// Each button's command writes its own field, and a failure names the field it stopped on.
TEST(Calculator, RunsEachCommandOnItsOwnField)
{
    Calculator calculator;
    calculator.select(SystemKind::Monofase);
    calculator.setText(Field::Text1, "9");
    calculator.setText(Field::Text2, "460");
    calculator.setText(Field::Text4, "25");
    calculator.setText(Field::Text5, "2,5");
    ASSERT_TRUE(calculator.run(Command::Corrente));
    EXPECT_EQ(calculator.state().Text1, "");
    EXPECT_EQ(calculator.state().Text3, "2");
    ASSERT_TRUE(calculator.run(Command::Caduta));
    EXPECT_EQ(calculator.state().Text1, "0,191304347826087");
    calculator.select(VoltageChoice::V400);
    ASSERT_TRUE(calculator.run(Command::Ampere));
    EXPECT_EQ(calculator.state().Text2, "800");
    ASSERT_TRUE(calculator.run(Command::ClearVoltageDrop));
    ASSERT_TRUE(calculator.run(Command::ClearPower));
    ASSERT_TRUE(calculator.run(Command::ClearCurrent));
    CalcState cleared;
    cleared.systemKind = SystemKind::Monofase;
    cleared.voltageChoice = VoltageChoice::V400;
    cleared.Text4 = "25";
    cleared.Text5 = "2,5";
    EXPECT_EQ(calculator.state(), cleared);

    calculator.setText(Field::Text5, "0");
    const CommandResult failed = calculator.run(Command::Caduta);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().kind, CalcErrorKind::DivisionByZero);
    EXPECT_EQ(failed.error().field, Field::Text5);
}

// Settings change how texts are read from then on; a reset brings back the initial state and
// forgets the results, and keeps the settings.
TEST(Calculator, KeepsItsSettingsAcrossAReset)
{
    Calculator calculator;
    calculator.setSettings(RegionalSettings { ".", "," });
    calculator.select(SystemKind::Monofase);
    calculator.setText(Field::Text2, "1,150");
    ASSERT_TRUE(calculator.run(Command::Corrente));
    EXPECT_EQ(calculator.text(Field::Text3), "5");
    calculator.reset();
    EXPECT_EQ(calculator.state(), CalcState());
    // The initial 0 W gives the initial 0 A, which only the reset tells from a result.
    ASSERT_TRUE(calculator.run(Command::Corrente));
    calculator.reset();
    calculator.select(VoltageChoice::V400);
    EXPECT_FALSE(calculator.outOfDate(Field::Text3));
    calculator.setText(Field::Text3, "0.5");
    ASSERT_TRUE(calculator.run(Command::Ampere));
    EXPECT_EQ(calculator.text(Field::Text2), "346");
}

} // namespace
