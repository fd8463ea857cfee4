#include "app/command_line.h"
#include "app/parent_console.h"
#include "ui/main_window.h"
#include "ui/toolkit_translation.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // Answered before the toolkit starts, so that they need no display.
    const std::span<char* const> arguments(argv, static_cast<std::size_t>(argc));
    if (const auto answer = app::printedAnswer(arguments)) {
        app::reachParentConsole();
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    // The toolkit would take the option as an unknown one.
    if (const auto error = app::missingValueError(arguments)) {
        app::reachParentConsole();
        std::fputs(error->c_str(), stderr);
        return 2;
    }
    // Before the look for a screen, so that a mistyped option is named wherever it is typed.
    if (const auto error = app::unknownArgumentError(arguments)) {
        app::reachParentConsole();
        std::fputs(error->c_str(), stderr);
        return 2;
    }
    // The toolkit would end the program with its own English message and a core dump.
    const auto environment = [](const char* name) -> const char* { return std::getenv(name); };
    if (const auto error = app::noScreenError(arguments, environment)) {
        std::fputs(error->c_str(), stderr);
        return 1;
    }
    QApplication application(argc, argv);
    // The toolkit has taken its own options out of argv; what is left is one that this platform
    // does not take.
    if (const auto error = app::leftoverError({ argv, static_cast<std::size_t>(argc) })) {
        app::reachParentConsole();
        std::fputs(error->c_str(), stderr);
        return 2;
    }
    // Lets Wayland compositors match the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vornalt.Vornalt"));
    // Without the file the toolkit's own texts stay English; the program runs all the same.
    ui::installToolkitTranslation();
    ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
