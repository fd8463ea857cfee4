#include "app/command_line.h"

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

std::optional<std::string> leftoverError(std::span<char* const> arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    const std::string_view first = arguments[1];
    const std::string what
        = first.starts_with('-') ? "opzione non riconosciuta" : "argomento non previsto";
    return "vornalt: " + what + " «" + std::string(first)
        + "»\nProvare «vornalt --help» per l'elenco delle opzioni.\n";
}

} // namespace app
