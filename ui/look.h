#pragma once

#include <QPalette>

namespace ui {

/// The window's own colours: white behind black texts, light grey buttons, a blue selection,
/// with every role of every group set, so that no role of the desktop's palette shows through.
QPalette lightPalette();

} // namespace ui
