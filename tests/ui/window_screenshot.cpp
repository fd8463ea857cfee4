// Writes a PNG of the window as it opens: window_screenshot FILE.png
// Run it with QT_QPA_PLATFORM=offscreen; QT_SCALE_FACTOR=2 shows a high-density screen.

#include "ui/main_window.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: window_screenshot FILE.png\n", stderr);
        return 2;
    }
    ui::MainWindow window;
    window.show();
    window.activateWindow();
    // Active, so that the focus frame of the start button shows as a user sees it.
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fputs("window_screenshot: the window did not become active\n", stderr);
        return 1;
    }
    if (!window.grab().save(arguments.at(1), "PNG")) {
        std::fputs(qPrintable("window_screenshot: cannot write " + arguments.at(1) + '\n'), stderr);
        return 1;
    }
    return 0;
}
