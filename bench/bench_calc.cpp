// Costs of the number conversions and the operations, each beside the bare standard-library
// call it is built on, over the same values in the same run.
#include "calc/calculations.h"
#include "calc/calculator.h"
#include "calc/commands.h"
#include "tests/calc/to_chars_writer.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

const calc::NumberText italian(calc::RegionalSettings::italian());

std::vector<double> sampleValues()
{
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-6, 8);
    std::vector<double> values(4096);
    for (double& v : values)
        v = mantissa(random) * std::pow(10.0, exponent(random));
    return values;
}

const std::vector<double> values = sampleValues();

std::vector<std::string> texts(bool withComma)
{
    std::vector<std::string> out;
    for (double v : values) {
        char buffer[32];
        auto end
            = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15).ptr;
        std::string s(buffer, end);
        if (withComma)
            for (char& c : s)
                if (c == '.')
                    c = ',';
        out.push_back(s);
    }
    return out;
}

const std::vector<std::string> pointTexts = texts(false);
const std::vector<std::string> commaTexts = texts(true);

void bareToChars(benchmark::State& state)
{
    std::size_t i = 0;
    char buffer[32];
    for (auto _ : state) {
        auto r = std::to_chars(
            buffer, buffer + sizeof buffer, values[i++ & 4095], std::chars_format::general, 15);
        benchmark::DoNotOptimize(r.ptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(bareToChars);

void toText(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(italian.toText(values[i++ & 4095]));
}
BENCHMARK(toText);

// The writer as it was on std::to_chars with a precision, which toText must not fall behind.
void toCharsText(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::toCharsText(values[i++ & 4095], ","));
}
BENCHMARK(toCharsText);

void bareFromChars(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& s = pointTexts[i++ & 4095];
        double v;
        benchmark::DoNotOptimize(std::from_chars(s.data(), s.data() + s.size(), v));
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(bareFromChars);

void toNumber(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(italian.toNumber(commaTexts[i++ & 4095]));
}
BENCHMARK(toNumber);

// One operation with a new text in the field it reads, from the same values as the conversions.
template <calc::Command command, calc::Field input> void operation(benchmark::State& state)
{
    calc::CalcState s;
    s.Text4 = "35";
    s.Text5 = "2,5";
    std::size_t i = 0;
    for (auto _ : state) {
        s.text(input) = commaTexts[i++ & 4095];
        benchmark::DoNotOptimize(calc::entry(command).function(s, italian));
    }
}
BENCHMARK(operation<calc::Command::Corrente, calc::Field::Text2>)->Name("corrente");
BENCHMARK(operation<calc::Command::Ampere, calc::Field::Text3>)->Name("ampere");
BENCHMARK(operation<calc::Command::Caduta, calc::Field::Text3>)->Name("caduta");

// What a front end does for one command: the new text handed in, the command run through the
// calculator, which notes what it read, and each result field asked what to press again.
void calculatorCaduta(benchmark::State& state)
{
    calc::Calculator calculator;
    calculator.setText(calc::Field::Text4, "35");
    calculator.setText(calc::Field::Text5, "2,5");
    std::size_t i = 0;
    for (auto _ : state) {
        calculator.setText(calc::Field::Text3, commaTexts[i++ & 4095]);
        benchmark::DoNotOptimize(calculator.run(calc::Command::Caduta));
        for (const calc::Field field :
            { calc::Field::Text1, calc::Field::Text2, calc::Field::Text3 })
            benchmark::DoNotOptimize(calculator.toRunAgain(field));
    }
}
BENCHMARK(calculatorCaduta);

// Collects the median time of each benchmark, so the ratios to the bare calls can be printed.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> medians;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Repetitions, randomly interleaved, so a busy machine slows both sides of a ratio alike.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, { repetitions.data(), interleave.data(), aggregates.data() });
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto ratio = [&](const char* name, const char* reference, const char* goal) {
        if (reporter.medians.contains(name) && reporter.medians.contains(reference))
            std::cout << name << " / " << reference << " = "
                      << reporter.medians[name] / reporter.medians[reference] << "  (goal: at most "
                      << goal << ")\n";
    };
    ratio("toText", "bareToChars", "2");
    ratio("toText", "toCharsText", "1.10");
    ratio("toNumber", "bareFromChars", "2");
    ratio("calculatorCaduta", "caduta", "2");
    return 0;
}
