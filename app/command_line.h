#pragma once

#include <optional>
#include <span>
#include <string>

namespace app {

/// What an option that is answered in place of the window prints: the help for -h and --help,
/// "vornalt 1.0.0" and a new line for -v and --version, wherever they stand in `arguments`
/// (the program's name first), the first of them answered; nothing when none is there.
std::optional<std::string> printedAnswer(std::span<char* const> arguments);

/// The message for a toolkit option that takes a value (-style NOME, -platform NOME, -display
/// SCHERMO…) standing last in `arguments`, where its value is missing: "vornalt: manca il valore
/// dell'opzione «-style»", then where to find the options; nothing when each has its value.
std::optional<std::string> missingValueError(std::span<char* const> arguments);

/// The message for the first argument that is neither one of the toolkit's options (with its
/// value, "-style Fusion", "-style=Fusion", "-reverse", on Linux "-display :0" and "-nograb")
/// nor answered by printedAnswer: for "--nome" it reads "vornalt: opzione non riconosciuta
/// «--nome»", for "conti.txt" "vornalt: argomento non previsto «conti.txt»", then where to find
/// the options; nothing when every argument is known. It needs no display.
std::optional<std::string> unknownArgumentError(std::span<char* const> arguments);

/// The message for a start where no screen can be reached, as from an ssh session or a launcher
/// that passes no display on: no platform needing none is named (-platform or QT_QPA_PLATFORM,
/// "offscreen" for example), and neither DISPLAY, -display nor WAYLAND_DISPLAY names a display.
/// `environment` reads a variable, null when unset. Nothing on Windows, which always has its
/// desktop.
std::optional<std::string> noScreenError(
    std::span<char* const> arguments, const char* (*environment)(const char*));

/// The message for what is left of `arguments` once the toolkit has taken its own options out
/// of them, as unknownArgumentError words it: an option of the X11 platform given to another
/// platform ("-display :0 -platform offscreen") is left; nothing when only the program's name is
/// left.
std::optional<std::string> leftoverError(std::span<char* const> arguments);

} // namespace app
