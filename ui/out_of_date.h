#pragma once

#include <QColor>
#include <QString>

class QLineEdit;

namespace ui {

/// The grey of an out-of-date result's text: 5.7 : 1 on a field's white, 5.0 : 1 on the power
/// field's light green (192, 255, 192).
inline constexpr QRgb outOfDateGrey = qRgb(102, 102, 102);

/// Shows a result field as out of date, its text in grey, or as current, in the window's text
/// colour; `toolTip` and `description` become its tooltip and accessible description. The text
/// itself stays as it is.
void showOutOfDate(
    QLineEdit* field, bool outOfDate, const QString& toolTip, const QString& description);

} // namespace ui
