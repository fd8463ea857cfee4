#pragma once

class QWidget;

namespace ui {

/// Gives the top-level `window` a frame that neither resizes nor maximises: a title with the
/// system menu, minimise and close, and on Windows a fixed dialog border instead of a sizing
/// one. Call it before the window is first shown.
void keepFixedFrame(QWidget* window);

} // namespace ui
