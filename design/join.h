#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace design::detail {

/// The parts one after the other, for sentences put together from captions.
inline std::string join(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (const std::string_view part : parts)
        text += part;
    return text;
}

} // namespace design::detail
