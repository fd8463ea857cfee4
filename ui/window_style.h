#pragma once

class QWidget;

namespace ui {

/// Draws `window` and every widget in it that has no style of its own with Qt's Fusion style,
/// owned by the window, whatever style the application was given. Call it once the window holds
/// its controls; the windows it opens (message boxes, menus, tooltips) keep the application's.
void keepFusionStyle(QWidget* window);

} // namespace ui
