#pragma once

#include <QFont>
#include <QPalette>

namespace ui {

/// The window's own colours: white behind black texts, light grey buttons, a blue selection,
/// with every role of every group set, so that no role of the desktop's palette shows through.
QPalette lightPalette();

/// The font the layout was drawn for: 8 points of the first installed of Liberation Sans,
/// Tahoma and Segoe UI, families as narrow as Arial; `desktop`'s family at 8 points when none is
/// installed.
QFont dialogFont(const QFont& desktop);

} // namespace ui
