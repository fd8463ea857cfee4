/*
 * Lets a web page drive one calculator through C functions that exchange integers, with texts
 * crossing in one shared static buffer. The page writes a text there and passes its byte length,
 * or calls a function that fills the buffer and returns the length to read; no terminator is
 * written. A result must be read before the next call that fills the buffer or the next text put
 * there. Controls are addressed by the number ending their name, so field 2 is Text2. A failed run
 * returns its field's number and keeps its message for vornalt_message.
 */
#include "web/core_exports.h"

#include "calc/calculator.h"
#include "design/bindings.h"
#include "design/failure_message.h"
#include "design/texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::uint32_t bufferSize = 4096;
// A settings symbol is a few bytes (U+200E U+2212 for fa_IR's minus); the bound keeps every
// result, which holds the decimal separator, far inside the buffer.
constexpr std::size_t longestSymbol = 32;

char buffer[bufferSize];

// The one calculator the page shows, as the window owns one, and the message of its last run.
calc::Calculator calculator;
std::string lastFailure;

// A view, not a copy: it changes with the buffer, so callers copy what they keep. The length must
// already be checked against bufferSize.
std::string_view bufferText(std::uint32_t length)
{
    return { buffer, length };
}

std::uint32_t toBuffer(std::string_view text)
{
    // Never cut: a field holds at most a buffer's worth, set through it, or a short result.
    const std::size_t length = std::min<std::size_t>(text.size(), bufferSize);
    std::memcpy(buffer, text.data(), length);
    return static_cast<std::uint32_t>(length);
}

// The number that ends a control's name: 10 for "Option10".
std::optional<int> numberOf(std::string_view name, std::string_view kind)
{
    if (!name.starts_with(kind))
        return std::nullopt;
    name.remove_prefix(kind.size());
    int number = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The digits must reach the end of the name: "Option10" gives 10, while a name with no digits
    // or with letters after them gives none.
    if (ec != std::errc() || end != name.data() + name.size())
        return std::nullopt;
    return number;
}

bool named(const design::Control* control, std::string_view kind, std::int32_t number)
{
    // A name of another kind gives an empty optional, which equals no number, so it never matches.
    return numberOf(control->name, kind) == number;
}

const design::FieldBox* fieldBox(std::int32_t field)
{
    const auto found = std::ranges::find_if(design::fieldBoxes,
        [field](const design::FieldBox& box) { return named(box.textBox, "Text", field); });
    return found == design::fieldBoxes.end() ? nullptr : &*found;
}

// Selects `option`'s choice where it belongs to `group`.
template <typename Group> bool selectIn(const Group& group, std::int32_t option)
{
    for (const auto& entry : group.options) {
        if (named(entry.control, "Option", option)) {
            calculator.select(entry.choice);
            return true;
        }
    }
    return false;
}

// A group size from 1 to 9 that takes up the whole text; "3" gives 3, while "0", "10", "3 " and an
// empty text give none.
std::optional<int> groupSize(std::string_view text)
{
    int size = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (ec != std::errc() || end != text.data() + text.size() || size < 1 || size > 9)
        return std::nullopt;
    return size;
}

// Reads nine fields parted by newlines, in the order of the binding below. A comma, a point, 0, -,
// +, E, 3, 3 and 1, each on its own line, make one valid text.
std::optional<calc::RegionalSettings> parseSettings(std::string_view text)
{
    std::array<std::string_view, 9> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto end = text.find('\n');
        const bool last = i + 1 == fields.size();
        // A newline must follow each field but the last, and none may follow that one, so exactly
        // eight are accepted.
        if ((end == std::string_view::npos) != last)
            return std::nullopt;
        fields[i] = text.substr(0, end);
        text.remove_prefix(last ? text.size() : end + 1);
    }
    const auto [decimal, group, zero, minus, plus, exponent, first, higher, minimum] = fields;
    // The first six fields are symbols, the other three sizes. The grouping separator, signs and
    // exponent may be empty; the decimal separator and zero digit may not.
    const bool symbolsFit = std::ranges::all_of(fields.begin(), fields.begin() + 6,
        [](std::string_view symbol) { return symbol.size() <= longestSymbol; });
    if (!symbolsFit || decimal.empty() || zero.empty())
        return std::nullopt;
    const auto firstSize = groupSize(first);
    const auto higherSize = groupSize(higher);
    const auto minimumDigits = groupSize(minimum);
    if (!firstSize || !higherSize || !minimumDigits)
        return std::nullopt;
    return calc::RegionalSettings { std::string(decimal), std::string(group), std::string(zero),
        std::string(minus), std::string(plus), std::string(exponent), *firstSize, *higherSize,
        *minimumDigits };
}

} // namespace

extern "C" {

char* vornalt_buffer()
{
    return buffer;
}

std::uint32_t vornalt_buffer_size()
{
    return bufferSize;
}

std::int32_t vornalt_set_settings(std::uint32_t length)
{
    if (length > bufferSize)
        return -1;
    // The settings hold their own strings, so the page may reuse the buffer afterwards. A refused
    // text leaves the calculator's settings as they were.
    auto settings = parseSettings(bufferText(length));
    if (!settings)
        return -1;
    calculator.setSettings(std::move(*settings));
    return 0;
}

void vornalt_reset()
{
    calculator.reset();
    // The message is kept outside the calculator, so it is cleared separately.
    lastFailure.clear();
}

std::int32_t vornalt_set_text(std::int32_t field, std::uint32_t length)
{
    const design::FieldBox* box = fieldBox(field);
    if (!box || length > bufferSize)
        return -1;
    calculator.setText(box->field, std::string(bufferText(length)));
    return 0;
}

std::uint32_t vornalt_text(std::int32_t field)
{
    const design::FieldBox* box = fieldBox(field);
    return box ? toBuffer(calculator.text(box->field)) : 0;
}

std::int32_t vornalt_select(std::int32_t option)
{
    // The search stops at the first group that holds the option; -1 means that none does and no
    // choice changed.
    const bool selected = selectIn(design::systemGroup, option)
        || selectIn(design::voltageGroup, option) || selectIn(design::powerFactorGroup, option);
    return selected ? 0 : -1;
}

std::int32_t vornalt_run(std::int32_t command)
{
    // Cleared before the lookup, so neither a success nor an unknown command leaves an earlier
    // run's message.
    lastFailure.clear();
    const auto button = std::ranges::find_if(
        design::commandButtons, [command](const design::CommandButton& entry) {
            return named(entry.button, "Command", command);
        });
    if (button == design::commandButtons.end())
        return -1;
    const calc::CommandResult result = calculator.run(button->command);
    if (result)
        return 0;
    const calc::CalcError& error = result.error();
    // The commands always name the field they failed on, and each field's text box is numbered.
    if (!error.field)
        std::abort();
    const calc::Field field = *error.field;
    lastFailure
        = design::failureMessage(error, calculator.text(field), calculator.numbers().settings());
    // The text boxes are numbered from 1, so a failed field is never mistaken for the 0 of
    // success.
    return numberOf(design::fieldBox(field).textBox->name, "Text").value_or(-1);
}

std::uint32_t vornalt_message()
{
    return toBuffer(lastFailure);
}

std::uint32_t vornalt_out_of_date(std::int32_t field)
{
    const design::FieldBox* box = fieldBox(field);
    // A length of 0 stands for an empty description as well as for an unknown field.
    return box ? toBuffer(design::outOfDateDescription(calculator.toRunAgain(box->field))) : 0;
}
}
