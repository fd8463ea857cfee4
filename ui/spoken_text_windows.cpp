/*
 * Sends the text as an accessibility event that lives for this call.
 */
#include "ui/spoken_text.h"

#include <QAccessible>
#include <QWidget>

namespace ui {

void raiseSpokenText(QWidget* widget, const QString& text)
{
    QAccessibleValueChangeEvent spoken(widget, text);
    QAccessible::updateAccessibility(&spoken);
}

} // namespace ui
