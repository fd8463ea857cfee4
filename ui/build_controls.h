#pragma once

#include "ui/main_window.h"

namespace ui {

/// Creates the controls of the design on the window: their kinds, names, captions, positions,
/// stacking, option groups, tab order, and the settings each control has beyond the table.
Form1Controls buildControls(QWidget* window);

} // namespace ui
