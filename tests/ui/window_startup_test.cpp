#include "ui/main_window.h"

#include <QFile>
#include <QTest>

// Showing the window loads nothing beyond Qt's own libraries and the platform plugin: no
// image-format plugin (among them the SVG one, which brings all of Qt SVG).
class WindowStartupTest : public QObject
{
    Q_OBJECT

private slots:
    void showingLoadsNoImagePlugin();
};

void WindowStartupTest::showingLoadsNoImagePlugin()
{
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
        QSKIP("needs /proc/self/maps to list the loaded libraries");
    QVERIFY(!maps.readAll().contains("/imageformats/"));

    ui::MainWindow window(calc::RegionalSettings::italian());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grab(); // paints every control

    maps.seek(0);
    QByteArrayList plugins;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/"))
            plugins << line.mid(line.indexOf('/'));
    QVERIFY2(plugins.isEmpty(), plugins.join(' ').constData());
}

QTEST_MAIN(WindowStartupTest)
#include "window_startup_test.moc"
