/*
 * Paints a group box by hand: first the outline, then a patch of window colour that breaks its top
 * line, and the caption over that patch.
 */
#include "ui/frame.h"

#include "ui/look.h"

#include <QPainter>
#include <QStyle>

namespace ui {

namespace {
constexpr int titleLeft = 6;
constexpr int titlePadding = 2;
} // namespace

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The top line runs through the middle of the caption: a text height of 16 puts it at 8.
    const int lineY = metrics.height() / 2;
    painter.setPen(
        QPen(palette().color(qtRole(design::frameEdge.colour)), design::frameEdge.width));
    // QPainter draws the far edges at left plus width and top plus height, hence the one taken off
    // each.
    painter.drawRect(QRect(0, lineY, width() - 1, height() - lineY - 1));

    const QRect titleArea(
        titleLeft, 0, metrics.horizontalAdvance(title()) + 2 * titlePadding, metrics.height());
    painter.fillRect(titleArea, palette().color(QPalette::Window));
    style()->drawItemText(&painter, titleArea, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
        isEnabled(), title(), QPalette::WindowText);
}

} // namespace ui
