#include "ui/field_history.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

namespace {

bool isRedoKey(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Y && modifiers == Qt::ControlModifier)
        || (key.key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
}

class RedoKeys : public QObject
{
public:
    explicit RedoKeys(QLineEdit* field)
        : QObject(field)
        , m_field(field)
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool key
            = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
        if (watched != m_field || !key || m_field->isReadOnly()
            || !isRedoKey(*static_cast<QKeyEvent*>(event)))
            return false;
        // Accepted as an override, the key comes to the field as a press instead of being
        // looked up among the window's shortcuts.
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        else
            m_field->redo();
        return true;
    }

private:
    QLineEdit* m_field;
};

} // namespace

void writeUndoably(QLineEdit* field, const QString& text)
{
    // The field's history opens a new step at a change only where something marked the end of
    // the last one: taking out a selection does, and so does clear(), which on an empty field
    // changes nothing else. Without it a write into an empty field, or the typing after a write
    // that emptied it, would join the step before.
    if (field->text().isEmpty())
        field->clear();
    if (text.isEmpty()) {
        field->clear();
        return;
    }
    field->selectAll();
    field->insert(text);
    // Marks the end of the step too, as a move of the caret does.
    field->home(false);
}

void redoWithEitherKey(QLineEdit* field)
{
    new RedoKeys(field);
}

} // namespace ui
