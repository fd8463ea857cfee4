#include "ui/window_frame.h"

#include <QWidget>

namespace ui {

void keepFixedFrame(QWidget* window)
{
    // Without CustomizeWindowHint Qt adds the maximise button to every top-level window, which a
    // window manager then draws even where the fixed size makes it do nothing. The fixed dialog
    // hint is read on Windows alone, where it replaces the sizing border; X11 ignores it, its
    // window manager being held by the minimum and maximum sizes the fixed size sets.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
}

} // namespace ui
