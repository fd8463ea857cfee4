#pragma once

class QWidget;

namespace ui {

/// Draws `window` and every widget in it that has no style of its own with Qt's Fusion style,
/// owned by the window, whatever style the application was given. Call it once the window holds
/// its controls; a widget added to it later takes the application's style unless it is given
/// the window's. The windows it opens (message boxes, menus, tooltips) keep the application's.
void keepFusionStyle(QWidget* window);

} // namespace ui
