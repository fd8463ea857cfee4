#pragma once

#include "calc/number_text.h"
#include "ui/form1_controls.h"

class QWidget;

namespace ui {

/// Creates the controls of the design on the window: their kinds, names, captions, positions,
/// stacking, option groups, tab order, tooltips with numbers written as `numbers` writes them,
/// accessible names, and the settings each control has beyond the table.
Form1Controls buildControls(QWidget* window, const calc::NumberText& numbers);

} // namespace ui
