#include "tests/support/window_driver.h"

#include <QTest>

#include <windows.h>

// The window's own style bits, which Windows reads for its frame and its title bar's boxes: a
// dialog border that does not resize, minimise and close without maximise.
class WindowFrameStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void fixedFrame();
};

void WindowFrameStyleTest::fixedFrame()
{
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    const auto handle = reinterpret_cast<HWND>(window->winId());
    const auto style = static_cast<unsigned long>(GetWindowLongPtrW(handle, GWL_STYLE));
    qInfo("style 0x%08lx, extended style 0x%08lx", style,
        static_cast<unsigned long>(GetWindowLongPtrW(handle, GWL_EXSTYLE)));

    struct Bit
    {
        const char* name;
        unsigned long bit;
        bool wanted;
    };
    const Bit bits[] = {
        { "WS_CAPTION", WS_CAPTION, true },
        { "WS_SYSMENU", WS_SYSMENU, true },
        { "WS_MINIMIZEBOX", WS_MINIMIZEBOX, true },
        { "WS_THICKFRAME", WS_THICKFRAME, false },
        { "WS_MAXIMIZEBOX", WS_MAXIMIZEBOX, false },
    };
    QStringList wrong;
    for (const Bit& bit : bits)
        if (((style & bit.bit) == bit.bit) != bit.wanted)
            wrong << QString("%1 %2").arg(bit.name, bit.wanted ? "missing" : "set");
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
}

QTEST_MAIN(WindowFrameStyleTest)
#include "window_frame_style_test.moc"
