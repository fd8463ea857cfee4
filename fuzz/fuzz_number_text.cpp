// Holds toNumber and toText against the reference reading. Input: one byte of settings, one byte
// the calculations target uses for the selections (ignored here), then the field text. The same
// text's first eight bytes also serve as a raw double for toText, to reach every exponent.

#include "reference.h"

#include "calc/number_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Names the kind for the failure report only; "?" stands for a value outside the enumeration.
const char* kindName(calc::CalcErrorKind kind)
{
    switch (kind) {
    case calc::CalcErrorKind::NotANumber: return "NotANumber";
    case calc::CalcErrorKind::DivisionByZero: return "DivisionByZero";
    case calc::CalcErrorKind::Overflow: return "Overflow";
    }
    return "?";
}

std::string describe(const reference::Reading& r)
{
    if (const double* v = std::get_if<double>(&r)) {
        // Seventeen significant digits tell any two different doubles apart, so a difference in
        // the last bit shows in the report: 0.1 prints as 0.10000000000000001. The longest such
        // text, about 24 characters, fits the buffer.
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.17g", *v);
        return buffer;
    }
    const auto& error = std::get<calc::CalcError>(r);
    std::string text = kindName(error.kind);
    if (error.found) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, " at U+%04X, byte %zu",
            static_cast<unsigned>(error.found->codePoint), error.found->offset);
        text += buffer;
    }
    return text;
}

// Checks toText in two steps: the reference judges the spelling, then the text is read back
// through toNumber. The second step expects the value rounded to 15 digits, not `value` itself,
// because the text carries no more than that.
void checkWriting(const calc::NumberText& numbers, double value)
{
    const std::string text = numbers.toText(value);
    if (const std::string wrong = reference::checkSpelling(text, value, numbers.settings());
        !wrong.empty())
        reference::fail(
            "toText spells a value wrongly", text, wrong + ", value " + describe(value));

    // The core must read its own text back as the reference does.
    const reference::Rounded rounded = reference::roundTo15(value);
    const auto back = numbers.toNumber(text);
    // Rounding can leave the range: the largest double, 1.7976931348623157e308, becomes
    // 1.79769313486232e308, which no double holds, so reading it back must fail with Overflow.
    // Minus zero also equals 0, so either zero is expected back as 0.0.
    const bool agree = std::isinf(rounded.value)
        ? !back && back.error().kind == calc::CalcErrorKind::Overflow
        : back && reference::sameDouble(*back, value == 0 ? 0.0 : rounded.value);
    if (!agree)
        reference::fail(
            "toNumber(toText(x)) is not x rounded to 15 digits", text, "value " + describe(value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Both leading bytes must be there; exactly two bytes still test the empty text.
    if (size < 2)
        return 0;
    const calc::NumberText numbers(reference::settingsFromByte(data[0]));
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

    const auto actual = numbers.toNumber(text);
    const reference::Reading expected = reference::read(text, numbers.settings());
    // Wrapping the core's answer in the reference's type lets whole errors be compared, not just
    // their kinds.
    const reference::Reading got
        = actual ? reference::Reading(*actual) : reference::Reading(actual.error());
    // Two numbers go through sameDouble; otherwise the variants are compared, which are unequal
    // when one side holds a number and the other an error.
    const bool agree
        = std::holds_alternative<double>(expected) && std::holds_alternative<double>(got)
        ? reference::sameDouble(std::get<double>(expected), std::get<double>(got))
        : expected == got;
    if (!agree)
        reference::fail("toNumber disagrees with the reference reading", text,
            "decimal " + reference::quoted(numbers.settings().decimalSeparator) + " group "
                + reference::quoted(numbers.settings().groupSeparator) + ": core " + describe(got)
                + ", reference " + describe(expected));
    // The conversion is given a text and no field, so it has none to name.
    if (!actual && actual.error().field)
        reference::fail("a bare conversion names a field", text, "");

    if (actual)
        checkWriting(numbers, *actual);
    // Runs whether or not the text read as a number. Copying the bytes avoids a misaligned read,
    // and infinities and NaNs are left out, as the round trip is defined for finite values.
    if (text.size() >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, text.data(), sizeof raw);
        if (std::isfinite(raw))
            checkWriting(numbers, raw);
    }
    return 0;
}
