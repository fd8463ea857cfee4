#pragma once

#include <QList>

#include <initializer_list>

class QButtonGroup;
class QRadioButton;
class QWidget;

namespace ui {

/// An exclusive group of the options, with ids 0, 1, ... in the order given. Tab stops at
/// its selected option only.
QButtonGroup* optionGroup(QWidget* window, std::initializer_list<QRadioButton*> options);

/// Gives the window's options their keys and look: Left and Right move like Up and Down in
/// their columns, and the caption stands closer to the indicator than the style's default, so
/// that "Cosfi 0,85" fits its narrow control.
void styleOptions(QWidget* window, const QList<QRadioButton*>& options);

} // namespace ui
