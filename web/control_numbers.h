#pragma once

#include "design/bindings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

// How the module and the page number the design's controls, each from 0 by its place in the
// design's tables: a field by its place in design::fieldBoxes, an option in design::options, a
// command in design::commandButtons. The page generator writes these numbers into the page, so
// that its scripts know no control of their own.

namespace web {

namespace detail {

template <typename Entry>
constexpr const Entry* numbered(std::span<const Entry> table, std::int32_t number)
{
    return number >= 0 && static_cast<std::size_t>(number) < table.size()
        ? &table[static_cast<std::size_t>(number)]
        : nullptr;
}

template <typename Entry, typename Key, typename Projection>
constexpr std::int32_t placeOf(std::span<const Entry> table, const Key& key, Projection projection)
{
    return static_cast<std::int32_t>(std::ranges::find(table, key, projection) - table.begin());
}

} // namespace detail

/// The field box numbered `number`, or null: fieldNumbered(1)->textBox->name is "Text2".
constexpr const design::FieldBox* fieldNumbered(std::int32_t number)
{
    return detail::numbered<design::FieldBox>(design::fieldBoxes, number);
}

/// A field's number: numberOf(calc::Field::Text2) is 1.
constexpr std::int32_t numberOf(calc::Field field)
{
    return detail::placeOf<design::FieldBox>(design::fieldBoxes, field, &design::FieldBox::field);
}

/// The option numbered `number`, or null: optionNumbered(0)->name is "Option2", "Trifase".
constexpr const design::Control* optionNumbered(std::int32_t number)
{
    const auto* option = detail::numbered<const design::Control*>(design::options, number);
    return option ? *option : nullptr;
}

/// An option's number: optionNumber(*design::find("Option10")) is 2; design::options.size() for a
/// control that is no option.
constexpr std::int32_t optionNumber(const design::Control& option)
{
    return detail::placeOf<const design::Control*>(design::options, &option, std::identity());
}

/// The button numbered `number` and its command, or null: commandNumbered(1)->button->name is
/// "Command6", "Calcola Corrente".
constexpr const design::CommandButton* commandNumbered(std::int32_t number)
{
    return detail::numbered<design::CommandButton>(design::commandButtons, number);
}

/// A command's number: numberOf(calc::Command::Corrente) is 1.
constexpr std::int32_t numberOf(calc::Command command)
{
    return detail::placeOf<design::CommandButton>(
        design::commandButtons, command, &design::CommandButton::command);
}

} // namespace web
