/*
 * Paints a push button in two passes: the style draws the button without its text, then the
 * caption is drawn over it, wrapped and centred in captionArea, with the style's pressed offset
 * added.
 */
#include "ui/wrapping_push_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace ui {

void WrappingPushButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the bevel and the focus frame; the caption is drawn here, wrapped.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect area = captionArea();
    // The style was given an empty text, so the shift of a pressed or checked button's caption has
    // to be applied here.
    if (isDown() || isChecked())
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
            style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
        isEnabled(), caption, QPalette::ButtonText);
}

QRect WrappingPushButton::captionArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // With a bevel of 2, a 33-pixel-high button leaves 29 pixels inside.
    const int bevel = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QRect inside = rect().adjusted(bevel, bevel, -bevel, -bevel);
    return { contents.left(), std::min(contents.top(), inside.top()), contents.width(),
        std::max(contents.height(), inside.height()) };
}

} // namespace ui
