#pragma once

#include <QIcon>
#include <QPixmap>

namespace ui {

/// The window's icon, at 32, 64 and 128 pixels.
QIcon vornaltIcon();

/// The banner at the size of its rectangle, 374 x 115 pixels, or twice that for screens of a
/// higher density.
QPixmap bannerPixmap(qreal devicePixelRatio);

} // namespace ui
