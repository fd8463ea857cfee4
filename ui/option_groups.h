#pragma once

#include <QList>

class QButtonGroup;
class QRadioButton;
class QWidget;

namespace ui {

/// An exclusive group of the options, owned by the window. Tab stops at its selected option only.
QButtonGroup* optionGroup(QWidget* window, const QList<QRadioButton*>& options);

/// Gives the window's options their keys and look: Left and Right move like Up and Down in
/// their columns, and they are drawn by Fusion with the caption closer to the indicator than its
/// default, so that "Cosfi 0,85" fits its narrow control.
void styleOptions(QWidget* window, const QList<QRadioButton*>& options);

} // namespace ui
