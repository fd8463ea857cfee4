#include "ui/button_keys.h"

#include <QKeyEvent>
#include <QPushButton>

namespace ui {

namespace {

// QPushButton clicks itself on Enter only when it is a default or auto-default button, which
// would also make it the window's Enter button in dialogs and draw it with a default frame.
class EnterPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (!key->isAutoRepeat())
            static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

} // namespace

void pressOnEnter(QWidget* window, const QList<QPushButton*>& buttons)
{
    auto* enter = new EnterPresses(window);
    for (QPushButton* button : buttons)
        button->installEventFilter(enter);
}

} // namespace ui
