// Runs the operations and clears on fuzzed field texts and selections, each step against a model
// that reads with the reference reader and computes with its own tables. Input: one byte of
// settings, one byte of selections, then Text2, Text3, Text4, Text5 and Text1 separated by 0xFF
// (a byte UTF-8 never holds), then a script: each byte one command, clear or change of selection.

#include "reference.h"

#include "calc/calculations.h"
#include "calc/commands.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace calc;

namespace {

constexpr double volts[] = { 400, 230, 110, 24, 12 };
constexpr double cosfi[] = { 1, 0.95, 0.9, 0.85, 0.8, 0.7, 0.6 };

void select(CalcState& s, std::uint8_t byte)
{
    s.systemKind = byte % 2 ? SystemKind::Monofase : SystemKind::Trifase;
    s.voltageChoice = static_cast<VoltageChoice>(byte / 2 % 5);
    s.powerFactorChoice = static_cast<PowerFactorChoice>(byte / 10 % 7);
}

// What the model expects of one command: the state afterwards, and the failure if any. Where
// an overflow arises in the arithmetic, the field named may be any of the command's inputs.
struct Expectation
{
    CalcState after;
    std::optional<CalcErrorKind> kind;
    std::vector<Field> fields;
};

struct Model
{
    const NumberText& numbers;

    double k(const CalcState& s) const { return s.systemKind == SystemKind::Monofase ? 1 : 1.73; }
    double v(const CalcState& s) const { return volts[static_cast<int>(s.voltageChoice)]; }
    double c(const CalcState& s) const { return cosfi[static_cast<int>(s.powerFactorChoice)]; }

    // Reads a field, or fills `e` with the failure on that field.
    std::optional<double> field(const CalcState& s, Field f, Expectation& e) const
    {
        const auto r = reference::read(s.text(f), numbers.settings());
        if (const double* value = std::get_if<double>(&r))
            return *value;
        e.kind = std::get<calc::CalcError>(r).kind;
        e.fields = { f };
        return std::nullopt;
    }

    // Stores a result, or records an overflow on `inputs` when a step left the range.
    void store(Expectation& e, Field out, std::initializer_list<double> steps,
        std::vector<Field> inputs) const
    {
        for (const double step : steps) {
            if (!std::isfinite(step)) {
                e.kind = CalcErrorKind::Overflow;
                e.fields = std::move(inputs);
                return;
            }
        }
        e.after.text(out) = numbers.toText(*(steps.end() - 1));
    }

    Expectation corrente(const CalcState& s) const
    {
        Expectation e { s, {}, {} };
        e.after.Text1.clear();
        const auto p = field(s, Field::Text2, e);
        if (!p)
            return e;
        const double divisor = (v(s) * k(s)) * c(s);
        store(e, Field::Text3, { *p / divisor }, { Field::Text2 });
        return e;
    }

    Expectation ampere(const CalcState& s) const
    {
        Expectation e { s, {}, {} };
        const auto i = field(s, Field::Text3, e);
        if (!i)
            return e;
        const double vi = v(s) * *i;
        const double vic = vi * c(s);
        store(e, Field::Text2, { vi, vic, vic * k(s) }, { Field::Text3 });
        return e;
    }

    Expectation caduta(const CalcState& s) const
    {
        Expectation e { s, {}, {} };
        const auto l = field(s, Field::Text4, e);
        if (!l)
            return e;
        const auto section = field(s, Field::Text5, e);
        if (!section)
            return e;
        const auto i = field(s, Field::Text3, e);
        if (!i)
            return e;
        if (*section == 0) {
            e.kind = CalcErrorKind::DivisionByZero;
            e.fields = { Field::Text5 };
            return e;
        }
        const double rl = 0.022 * *l;
        const double r = rl / *section;
        const double ki = k(s) * *i;
        const double d = ki * r;
        const double hundredD = 100 * d;
        store(e, Field::Text1, { rl, r, ki, d, hundredD, hundredD / v(s) },
            { Field::Text3, Field::Text4, Field::Text5 });
        return e;
    }
};

const char* fieldName(Field f)
{
    constexpr const char* names[] = { "Text1", "Text2", "Text3", "Text4", "Text5" };
    return names[static_cast<int>(f)];
}

std::string dump(const CalcState& s)
{
    std::string out;
    for (const Field f : { Field::Text1, Field::Text2, Field::Text3, Field::Text4, Field::Text5 })
        out += std::string(fieldName(f)) + "=" + reference::quoted(s.text(f)) + " ";
    out += "k " + std::to_string(static_cast<int>(s.systemKind)) + " V "
        + std::to_string(static_cast<int>(s.voltageChoice)) + " c "
        + std::to_string(static_cast<int>(s.powerFactorChoice));
    return out;
}

void check(const char* command, const CalcState& before, const CalcState& after,
    const CommandResult& result, const Expectation& expected)
{
    std::string problem;
    if (result.has_value() != !expected.kind.has_value()) {
        problem = result ? "succeeded where the model fails" : "failed where the model succeeds";
    } else if (!result) {
        const auto& error = result.error();
        if (error.kind != expected.kind)
            problem = "wrong kind of failure";
        else if (!error.field
            || std::ranges::find(expected.fields, *error.field) == expected.fields.end())
            problem = "failure names the wrong field";
    }
    if (problem.empty() && after != expected.after)
        problem = "fields or selections differ from the model's";
    if (!problem.empty())
        reference::fail(std::string(command) + ": " + problem, "",
            "before " + dump(before) + "\n    after  " + dump(after) + "\n    model  "
                + dump(expected.after));
}

// One script byte: an operation checked against the model, a clear, or a new selection.
void run(CalcState& state, std::uint8_t byte, const Model& model)
{
    const CalcState before = state;
    CalcState expected = state;
    // Each command as the calculator runs it, through its table.
    const auto command = [&](Command c) { return entry(c).function(state, model.numbers); };
    switch (byte % 8) {
    case 0: {
        const auto e = model.corrente(state);
        check("corrente", before, state, command(Command::Corrente), e);
        return;
    }
    case 1: {
        const auto e = model.ampere(state);
        check("ampere", before, state, command(Command::Ampere), e);
        return;
    }
    case 2: {
        const auto e = model.caduta(state);
        check("caduta", before, state, command(Command::Caduta), e);
        return;
    }
    case 3: command(Command::ClearCurrent), expected.Text3 = "0"; break;
    case 4: command(Command::ClearPower), expected.Text2 = "0"; break;
    case 5: command(Command::ClearVoltageDrop), expected.Text1.clear(); break;
    case 6:
        for (CalcState* s : { &state, &expected }) {
            s->voltageChoice = static_cast<VoltageChoice>(byte / 8 % 5);
            s->systemKind = byte / 40 % 2 ? SystemKind::Monofase : SystemKind::Trifase;
        }
        break;
    default:
        for (CalcState* s : { &state, &expected })
            s->powerFactorChoice = static_cast<PowerFactorChoice>(byte / 8 % 7);
        break;
    }
    if (state != expected)
        reference::fail("a clear or selection changed more than its own", "", dump(state));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const NumberText numbers(reference::settingsFromByte(data[0]));
    const Model model { numbers };
    CalcState state;
    select(state, data[1]);

    std::vector<std::string_view> chunks;
    std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    while (chunks.size() < 5) {
        const auto cut = rest.find('\xFF');
        chunks.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) {
            rest = {};
            break;
        }
        rest.remove_prefix(cut + 1);
    }
    constexpr Field order[]
        = { Field::Text2, Field::Text3, Field::Text4, Field::Text5, Field::Text1 };
    for (std::size_t i = 0; i < chunks.size(); ++i)
        state.text(order[i]) = std::string(chunks[i]);

    // Without a script each operation runs once on the fuzzed state; a script chains them, so
    // that a result read back by the next operation is exercised too.
    if (rest.empty()) {
        for (const std::uint8_t command : { 0, 1, 2 }) {
            CalcState copy = state;
            run(copy, command, model);
        }
    } else {
        for (const char c : rest)
            run(state, static_cast<std::uint8_t>(c), model);
    }
    return 0;
}
