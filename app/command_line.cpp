#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace app {

namespace {

constexpr std::string_view help = R"(Uso: vornalt [opzioni]
Calcolatrice della corrente, della potenza e della caduta di tensione di una linea
elettrica, per installatori. Apre la sua finestra; non legge né scrive file.

Opzioni:
  -h, --help       mostra questo aiuto ed esce
  -v, --version    mostra la versione ed esce

Sono accettate anche le opzioni standard di Qt, come -style NOME e -platform NOME.
)";

constexpr std::string_view seeHelp = "Provare «vornalt --help» per l'elenco delle opzioni.\n";

// The toolkit's options that take the next argument as their value, without their leading "-".
// The toolkit also takes each with a doubled "--".
constexpr auto valueOptions = std::to_array<std::string_view>({
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "session",
    "style",
    "stylesheet",
    "qmljsdebugger",
#ifndef _WIN32
    // The X11 platform's own, and its short names for the window's geometry, title and icon.
    "display",
    "name",
    "visual",
    "geometry",
    "title",
    "icon",
#endif
});

// The toolkit's options that stand alone, without their leading "-", also taken with "--".
constexpr auto flagOptions = std::to_array<std::string_view>({
    "reverse",
    "testability",
    "widgetcount",
    // Taken and ignored, from older versions of the toolkit.
    "qdevel",
    "qdebug",
#ifndef _WIN32
    // The X11 platform's: whether a popup may grab the mouse and keyboard.
    "nograb",
    "dograb",
#endif
});

// The toolkit's options that also take their value after "=" in the same argument
// ("-style=Fusion").
constexpr auto joinedValueOptions = std::to_array<std::string_view>({
    "style",
    "stylesheet",
    "qmljsdebugger",
});

// An option's name without its leading dashes, empty when `argument` is not an option.
std::string_view optionName(std::string_view argument)
{
    if (argument.starts_with("--"))
        argument.remove_prefix(1);
    if (!argument.starts_with('-'))
        return {};
    return argument.substr(1);
}

bool takesValue(std::string_view argument)
{
    const std::string_view name = optionName(argument);
    return !name.empty() && std::ranges::find(valueOptions, name) != valueOptions.end();
}

// Whether the toolkit takes `argument` whole, as a flag or with its value after "=".
bool isToolkitOptionAlone(std::string_view argument)
{
    const std::string_view name = optionName(argument);
    if (name.empty())
        return false;
    if (std::ranges::find(flagOptions, name) != flagOptions.end())
        return true;
    const std::size_t equals = name.find('=');
    return equals != std::string_view::npos
        && std::ranges::find(joinedValueOptions, name.substr(0, equals))
        != joinedValueOptions.end();
}

std::string refusal(std::string_view argument)
{
    const std::string what
        = argument.starts_with('-') ? "opzione non riconosciuta" : "argomento non previsto";
    return "vornalt: " + what + " «" + std::string(argument) + "»\n" + std::string(seeHelp);
}

#ifndef _WIN32
// The value given to the toolkit's option `name` (the last one given wins), or null.
const char* valueOf(std::span<char* const> arguments, std::string_view name)
{
    const char* value = nullptr;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (!takesValue(arguments[i]))
            continue;
        if (i + 1 < arguments.size() && optionName(arguments[i]) == name)
            value = arguments[i + 1];
        ++i;
    }
    return value;
}

bool isSet(const char* value)
{
    return value != nullptr && *value != '\0';
}

// Whether one of the platforms in a list such as "wayland;xcb" (each with its own options after
// a colon) draws without a display: offscreen, minimal, linuxfb, vnc and the like. Only the X11
// and the Wayland ones need one.
bool namesDisplaylessPlatform(std::string_view platforms)
{
    while (!platforms.empty()) {
        const std::size_t end = std::min(platforms.find(';'), platforms.size());
        std::string_view platform = platforms.substr(0, end);
        platform = platform.substr(0, platform.find(':'));
        if (!platform.empty() && platform != "xcb" && !platform.starts_with("wayland"))
            return true;
        platforms.remove_prefix(std::min(end + 1, platforms.size()));
    }
    return false;
}
#endif

} // namespace

std::optional<std::string> printedAnswer(std::span<char* const> arguments)
{
    for (const std::string_view argument : arguments.subspan(arguments.empty() ? 0 : 1)) {
        if (argument == "-h" || argument == "--help")
            return std::string(help);
        if (argument == "-v" || argument == "--version")
            return "vornalt " VORNALT_VERSION "\n";
    }
    return std::nullopt;
}

std::optional<std::string> unknownArgumentError(std::span<char* const> arguments)
{
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (takesValue(arguments[i]))
            ++i;
        else if (!isToolkitOptionAlone(arguments[i]))
            return refusal(arguments[i]);
    }
    return std::nullopt;
}

std::optional<std::string> leftoverError(std::span<char* const> arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    return refusal(arguments[1]);
}

std::optional<std::string> missingValueError(std::span<char* const> arguments)
{
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (!takesValue(arguments[i]))
            continue;
        if (i + 1 == arguments.size())
            return "vornalt: manca il valore dell'opzione «" + std::string(arguments[i]) + "»\n"
                + std::string(seeHelp);
        ++i;
    }
    return std::nullopt;
}

std::optional<std::string> noScreenError([[maybe_unused]] std::span<char* const> arguments,
    [[maybe_unused]] const char* (*environment)(const char*))
{
#ifndef _WIN32
    const char* platform = valueOf(arguments, "platform");
    if (platform == nullptr)
        platform = environment("QT_QPA_PLATFORM");
    if ((isSet(platform) && namesDisplaylessPlatform(platform)) || isSet(environment("DISPLAY"))
        || isSet(valueOf(arguments, "display")) || isSet(environment("WAYLAND_DISPLAY")))
        return std::nullopt;
    return "vornalt: nessuno schermo disponibile: avviare Vornalt da una sessione grafica "
           "(DISPLAY o WAYLAND_DISPLAY).\n";
#else
    return std::nullopt;
#endif
}

} // namespace app
