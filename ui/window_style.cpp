#include "ui/window_style.h"

#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace ui {

void keepFusionStyle(QWidget* window)
{
    // Made after the controls, so the window deletes it after them.
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    fusion->setParent(window);
    window->setStyle(fusion);
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (!widget->testAttribute(Qt::WA_SetStyle))
            widget->setStyle(fusion);
}

} // namespace ui
