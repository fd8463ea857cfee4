#include "ui/outline.h"

#include <QPainter>

namespace ui {

namespace {
constexpr qreal lineWidth = 2;
constexpr qreal cornerRadius = 10;
} // namespace

Outline::Outline(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Outline::setLook(Corners corners, const QColor& lineColor)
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
    if (m_corners == Corners::Rounded) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(path, cornerRadius, cornerRadius);
    } else {
        painter.drawRect(path);
    }
}

} // namespace ui
