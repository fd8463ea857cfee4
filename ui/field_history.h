#pragma once

class QLineEdit;
class QString;

namespace ui {

/// Writes `text` over the whole of `field`'s text as one step of the field's undo history, as
/// typing over it is: Ctrl+Z brings back the text it replaced, empty or not, and the typing
/// before and after it stays a step of its own. textChanged reports the new text once. The caret
/// then stands at the start, so that a long text shows from its first character.
void writeUndoably(QLineEdit* field, const QString& text);

/// Makes both Ctrl+Shift+Z and Ctrl+Y redo in `field`, as users of either habit expect: the
/// toolkit gives each desktop only its own (no Ctrl+Y on X11 and GNOME).
void redoWithEitherKey(QLineEdit* field);

} // namespace ui
