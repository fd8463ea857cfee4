#pragma once

#include <optional>
#include <span>
#include <string>

namespace app {

/// What an option that is answered in place of the window prints: the help for -h and --help,
/// "vornalt 1.0.0" and a new line for -v and --version, wherever they stand in `arguments`
/// (the program's name first), the first of them answered; nothing when none is there.
std::optional<std::string> printedAnswer(std::span<char* const> arguments);

/// The message for what is left of `arguments` once the toolkit has taken its own options
/// (-style, -platform and the like) out of them: for "--nome" it reads "vornalt: opzione non
/// riconosciuta «--nome»", then where to find the options; nothing when only the program's name
/// is left.
std::optional<std::string> leftoverError(std::span<char* const> arguments);

} // namespace app
