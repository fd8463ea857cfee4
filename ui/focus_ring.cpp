#include "ui/focus_ring.h"

#include "design/look.h"
#include "ui/look.h"

#include <QApplication>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace ui {

FocusRing::FocusRing(QWidget* window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    connect(qApp, &QApplication::focusChanged, this, &FocusRing::follow);
    follow();
}

QRect FocusRing::ringAround(const QWidget* control)
{
    QRect drawn = control->rect();
    if (const auto* option = qobject_cast<const QRadioButton*>(control)) {
        QStyleOptionButton styleOption;
        styleOption.initFrom(option);
        styleOption.text = option->text();
        const QStyle* style = option->style();
        const QRect indicator
            = style->subElementRect(QStyle::SE_RadioButtonIndicator, &styleOption, option);
        const QRect caption
            = style->subElementRect(QStyle::SE_RadioButtonFocusRect, &styleOption, option);
        // Around, not on, the circle and the caption, which would lose their edges under it.
        constexpr int gap = 1;
        const int outset = design::focusRingWidth + gap;
        drawn = indicator.united(caption).adjusted(-outset, -outset, outset, outset);
    }
    return { control->mapTo(control->window(), drawn.topLeft()), drawn.size() };
}

void FocusRing::follow()
{
    QWidget* window = parentWidget();
    QWidget* focused = window->focusWidget();
    if (!focused || focused == window || !focused->isEnabled()) {
        hide();
        return;
    }
    setGeometry(ringAround(focused));
    // Over a bubble or any other control that came up since.
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor colour = toQColor(design::focusRing);
    const int w = design::focusRingWidth;
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
    painter.fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), colour);
    painter.fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), colour);
}

} // namespace ui
