/*
 * Shows a text in a small framed box inside the window, next to a field. showFor stores and
 * measures the text, then sizes and places the box; paintEvent draws it with the same insets and
 * flags, so that the lines wrap as they were measured.
 */
#include "ui/text_bubble.h"

#include <QPainter>

#include <algorithm>

namespace ui {

namespace {

// The frame's line and the room between it and the text.
constexpr int border = 1;
constexpr QMargins padding(2, 1, 2, 1);
constexpr QMargins insets = padding + QMargins(border, border, border, border);
// Kept clear between the bubble and the window's edges.
constexpr int windowMargin = 2;
constexpr int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;

} // namespace

TextBubble::TextBubble(QWidget* window)
    : QWidget(window)
{
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TextBubble::showFor(const QRect& field, int textLeft, const QString& text, const QFont& font)
{
    m_text = text;
    setFont(font);
    const QRect window = parentWidget()->rect().marginsRemoved(
        QMargins(windowMargin, windowMargin, windowMargin, windowMargin));
    // The insets are 3 on each side, so a window 400 wide leaves 396 within its margins and 390
    // for the text.
    const int room = window.width() - insets.left() - insets.right();
    const QSize textSize = fontMetrics().boundingRect(QRect(0, 0, room, 0), textFlags, text).size();
    const QSize size(std::min(textSize.width(), room) + insets.left() + insets.right(),
        std::min(textSize.height() + insets.top() + insets.bottom(), window.height()));

    // Lines the bubble's text up with textLeft where the window has room. The inner max keeps the
    // upper bound from falling below the lower one, which std::clamp does not allow.
    const int left = std::clamp(textLeft - insets.left(), window.left(),
        std::max(window.left(), window.right() + 1 - size.width()));
    // Below the field first, above it if that does not fit, and failing both as low as the window
    // allows.
    int top = field.bottom() + 1;
    if (top + size.height() > window.bottom() + 1)
        top = field.top() - size.height();
    if (top < window.top())
        top = std::max(window.top(), window.bottom() + 1 - size.height());
    setGeometry({ QPoint(left, top), size });
    raise();
    show();
    // A new text with the same size and place changes no geometry, so the repaint is asked for
    // here.
    update();
}

void TextBubble::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().toolTipBase());
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setClipRect(rect().marginsRemoved(QMargins(border, border, border, border)));
    painter.drawText(rect().marginsRemoved(insets), textFlags, m_text);
}

} // namespace ui
