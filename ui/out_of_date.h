#pragma once

#include "design/look.h"

#include <QColor>
#include <QString>

class QLineEdit;

namespace ui {

/// The grey of an out-of-date result's text, the description's.
inline constexpr QRgb outOfDateGrey
    = qRgb(design::outOfDateText.red, design::outOfDateText.green, design::outOfDateText.blue);

/// Shows a result field as out of date, its text in grey, or as current, in the window's text
/// colour; `toolTip` and `description` become its tooltip and accessible description. The text
/// itself stays as it is.
void showOutOfDate(
    QLineEdit* field, bool outOfDate, const QString& toolTip, const QString& description);

} // namespace ui
