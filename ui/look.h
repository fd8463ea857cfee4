#pragma once

#include "design/look.h"

#include <QColor>
#include <QFont>
#include <QPalette>

namespace ui {

QColor toQColor(design::Colour colour);

/// Qt's role for a role of the design's palette.
QPalette::ColorRole qtRole(design::Role role);

/// The design's palette, with every role of every group set, so that no role of the desktop's
/// palette shows through.
QPalette lightPalette();

/// The design's dialog font: its size, and the first of its families that is installed;
/// `desktop`'s family when none is.
QFont dialogFont(const QFont& desktop);

/// A font of the design: its families, the first of them found being used, at its size.
QFont toQFont(const design::Font& font);

} // namespace ui
