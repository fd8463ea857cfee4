#include "ui/outline.h"

#include <QPainter>

namespace ui {

namespace {
constexpr qreal lineWidth = design::outlineWidth;
constexpr qreal cornerRadius = design::outlineCornerRadius;
} // namespace

Outline::Outline(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Outline::setLook(design::Corners corners, const QColor& lineColor)
{
    m_corners = corners;
    m_lineColor = lineColor;
    update();
}

void Outline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(m_lineColor, lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path: inset by half the line so all of it lies inside.
    const QRectF path
        = QRectF(rect()).adjusted(lineWidth / 2, lineWidth / 2, -lineWidth / 2, -lineWidth / 2);
    if (m_corners == design::Corners::Rounded) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(path, cornerRadius, cornerRadius);
    } else {
        painter.drawRect(path);
    }
}

} // namespace ui
