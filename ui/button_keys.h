#pragma once

#include <QList>

class QPushButton;
class QWidget;

namespace ui {

/// Return and the keypad's Enter press the focused one of `buttons`, as Space does; a held key
/// presses it once, and its auto-repeat presses nothing else either, not the message box the
/// button opened. None becomes a default button: Enter elsewhere still presses nothing.
void pressOnEnter(QWidget* window, const QList<QPushButton*>& buttons);

} // namespace ui
