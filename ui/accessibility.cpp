#include "ui/accessibility.h"

#include "ui/announcer.h"
#include "ui/focus_ring.h"
#include "ui/main_window.h"
#include "ui/outline.h"
#include "ui/text_bubble.h"

#include <QAccessibleWidget>

namespace ui {

namespace {

// Qt reports a plain QWidget, even a top-level one, in the client role, which AT-SPI names a
// filler. Its children are the window's own, but for the outlines, the fields' bubbles and the
// focus ring: the fields themselves give the bubbles' texts.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = children();
        return index >= 0 && index < shown.size()
            ? QAccessible::queryAccessibleInterface(shown[index])
            : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? static_cast<int>(children().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget*> children() const
    {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !qobject_cast<Outline*>(child)
                && !qobject_cast<TextBubble*>(child) && !qobject_cast<FocusRing*>(child))
                shown.push_back(child);
        }
        return shown;
    }
};

// Reached only by asking for an outline, a bubble or the focus ring itself: it says it is not there
// to be seen.
class UnseenAccessible : public QAccessibleWidget
{
public:
    explicit UnseenAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::NoRole)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// Orca speaks a notification's name when it shows, and nothing of a text that changes away
// from the focus.
class NotificationAccessible : public QAccessibleWidget
{
public:
    explicit NotificationAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (className == QLatin1String(MainWindow::staticMetaObject.className()))
        return new WindowAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String(Outline::staticMetaObject.className())
        || className == QLatin1String(TextBubble::staticMetaObject.className())
        || className == QLatin1String(FocusRing::staticMetaObject.className()))
        return new UnseenAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new NotificationAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(accessibleFor);
}

} // namespace ui
