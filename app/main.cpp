#include "ui/main_window.h"
#include "ui/toolkit_translation.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Lets Wayland compositors match the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vornalt.Vornalt"));
    // Without the file the toolkit's own texts stay English; the program runs all the same.
    ui::installToolkitTranslation();
    ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
