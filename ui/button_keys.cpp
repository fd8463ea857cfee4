#include "ui/button_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace ui {

namespace {

// From a key's press that pressed a button to its release, swallows the key's auto-repeated
// presses wherever the focus has gone: the message box the button opened takes the focus and
// would be pressed by them, closed before it can be read.
class HeldKey : public QObject
{
public:
    HeldKey(int key, QObject* parent)
        : QObject(parent)
        , m_key(key)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != m_key)
            return false;
        if (key->isAutoRepeat())
            return event->type() == QEvent::KeyPress;
        // Released, or pressed anew after a release that went to another program.
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    int m_key;
};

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
        if (!key->isAutoRepeat()) {
            new HeldKey(key->key(), this);
            static_cast<QPushButton*>(watched)->click();
        }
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
