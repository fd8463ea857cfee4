#include "ui/out_of_date.h"

#include <QLineEdit>

namespace ui {

void showOutOfDate(
    QLineEdit* field, bool outOfDate, const QString& toolTip, const QString& description)
{
    // Only the text's colour changes: the power field keeps the green it was given.
    QPalette palette = field->palette();
    const QPalette& window = field->parentWidget()->palette();
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        palette.setColor(group, QPalette::Text,
            outOfDate ? QColor(outOfDateGrey) : window.color(group, QPalette::Text));
    }
    if (palette != field->palette())
        field->setPalette(palette);
    // Each change of the description is an event to assistive technology.
    if (field->toolTip() != toolTip)
        field->setToolTip(toolTip);
    if (field->accessibleDescription() != description)
        field->setAccessibleDescription(description);
}

} // namespace ui
