#include "design/number_slips.h"

#include "calc/commands.h"
#include "calc/ignored_characters.h"
#include "calc/utf8.h"
#include "design/texts.h"

#include <algorithm>
#include <vector>

namespace design::detail {

namespace {

bool isDigit(char32_t c, const calc::RegionalSettings& settings)
{
    if (c >= U'0' && c <= U'9')
        return true;
    if (settings.zeroDigit.empty())
        return false;
    const char32_t zero = calc::utf8::decode(settings.zeroDigit).value;
    return c >= zero && c - zero <= 9;
}

struct Located
{
    char32_t codePoint;
    std::size_t offset;
};

std::vector<Located> codePoints(std::string_view text)
{
    std::vector<Located> found;
    for (std::size_t offset = 0; offset < text.size();) {
        const calc::utf8::CodePoint c = calc::utf8::decode(text.substr(offset));
        found.push_back({ c.value, offset });
        offset += c.length;
    }
    return found;
}

// Whether the run of ordinary spaces `all[first]` to before `all[end]` has a digit on either side.
bool standsBetweenDigits(const std::vector<Located>& all, std::size_t first, std::size_t end,
    const calc::RegionalSettings& settings)
{
    return first > 0 && end < all.size() && isDigit(all[first - 1].codePoint, settings)
        && isDigit(all[end].codePoint, settings);
}

// The end of the run of ordinary spaces that starts at `all[first]`.
std::size_t spacesEnd(const std::vector<Located>& all, std::size_t first)
{
    std::size_t end = first;
    while (end < all.size() && all[end].codePoint == U' ')
        ++end;
    return end;
}

// `text` less the ordinary spaces that stand between two digits, in one pass: a pasted text may
// be thousands of characters long.
std::string withoutSpacesBetweenDigits(
    std::string_view text, const calc::RegionalSettings& settings)
{
    const std::vector<Located> all = codePoints(text);
    std::string kept;
    for (std::size_t i = 0; i < all.size();) {
        if (all[i].codePoint == U' ') {
            const std::size_t end = spacesEnd(all, i);
            if (!standsBetweenDigits(all, i, end, settings))
                kept.append(end - i, ' ');
            i = end;
            continue;
        }
        const std::size_t next = i + 1 < all.size() ? all[i + 1].offset : text.size();
        kept.append(text.substr(all[i].offset, next - all[i].offset));
        ++i;
    }
    return kept;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// A unit as it may follow a number, and the field it is the own unit of: kilowatts and volts are
// no field's.
struct Known
{
    std::string_view spelling;
    std::optional<calc::Field> field;
};

// The units the calculator's quantities are written with: each field's own, as the page writes
// it beside the field, then the other spellings people type.
std::vector<Known> knownUnits()
{
    std::vector<Known> units;
    units.reserve(calc::allFields.size() + 4);
    for (const calc::Field field : calc::allFields)
        units.push_back({ unitOf(field), field });
    units.insert(units.end(),
        { { "kW", std::nullopt }, { "V", std::nullopt }, { "mm2", calc::Field::Text5 },
            { "mmq", calc::Field::Text5 } });
    return units;
}

// Settings whose decimal separator is the other one of `settings`, where there is one.
std::optional<calc::RegionalSettings> otherSettings(const calc::RegionalSettings& settings)
{
    if (isOtherSeparator(U'.', settings))
        return calc::RegionalSettings::decimalPoint();
    if (isOtherSeparator(U',', settings))
        return calc::RegionalSettings::italian();
    return std::nullopt;
}

// The slips of `body`, a text with no unit: spaces between digits, the other separator, or
// both; nothing where they do not make it a number.
std::optional<NumberSlips> slipsOfNumber(
    std::string_view body, const calc::RegionalSettings& settings)
{
    NumberSlips slips;
    slips.number = withoutSpacesBetweenDigits(body, settings);
    slips.spacesBetweenDigits = slips.number.size() != body.size();
    const calc::NumberText numbers(settings);
    if (numbers.toNumber(slips.number))
        return slips;
    // Read as the other settings read it only where it holds their separator: "1,234,567" is
    // no Italian number, but it holds no decimal point either.
    const auto other = otherSettings(settings);
    if (other && slips.number.find(other->decimalSeparator) != std::string::npos) {
        if (const auto value = calc::NumberText(*other).toNumber(slips.number)) {
            slips.otherSeparator = other->decimalSeparator;
            slips.number = numbers.toText(*value);
            return slips;
        }
    }
    return std::nullopt;
}

} // namespace

bool isOtherSeparator(char32_t c, const calc::RegionalSettings& settings)
{
    if (c != U'.' && c != U',')
        return false;
    if (c == U'.' && calc::readsPointAsDecimal(settings))
        return false;
    return settings.decimalSeparator != std::string(1, static_cast<char>(c));
}

bool isSpaceBetweenDigits(
    std::string_view text, std::size_t offset, const calc::RegionalSettings& settings)
{
    const std::vector<Located> all = codePoints(text);
    const auto at = std::ranges::find(all, offset, &Located::offset);
    if (at == all.end() || at->codePoint != U' ')
        return false;
    std::size_t first = static_cast<std::size_t>(at - all.begin());
    while (first > 0 && all[first - 1].codePoint == U' ')
        --first;
    return standsBetweenDigits(all, first, spacesEnd(all, first), settings);
}

std::optional<NumberSlips> numberSlips(
    std::string_view text, std::optional<calc::Field> field, const calc::RegionalSettings& settings)
{
    const std::string_view whole = calc::detail::trimmed(text);
    // "W" is tried in "4 kW" as well: of all the spellings only one leaves a number.
    for (const Known& unit : knownUnits()) {
        if (whole.size() <= unit.spelling.size())
            continue;
        const std::string_view written = whole.substr(whole.size() - unit.spelling.size());
        if (!equalsIgnoringAsciiCase(written, unit.spelling))
            continue;
        const std::string_view body
            = calc::detail::trimmed(whole.substr(0, whole.size() - written.size()));
        if (body.empty())
            continue;
        if (auto slips = slipsOfNumber(body, settings)) {
            slips->unit = written;
            slips->unitIsFieldsOwn = !field || unit.field == field;
            return slips;
        }
    }
    return slipsOfNumber(whole, settings);
}

} // namespace design::detail
