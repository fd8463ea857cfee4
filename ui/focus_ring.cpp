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
        // Around the caption, as the common styles draw an option's focus: the options stand
        // 16 pixels apart, where a ring round their 14-pixel circles would run over the circles
        // above and below. Around, not on, the caption's ink, which would lose its edges under
        // it; the ink, not the line's height, leaves room above and below.
        QStyleOptionButton styleOption;
        styleOption.initFrom(option);
        styleOption.text = option->text();
        const QRect contents
            = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, option);
        const QFontMetrics metrics = option->fontMetrics();
        const int baseline
            = contents.top() + (contents.height() - metrics.height()) / 2 + metrics.ascent();
        constexpr int gap = 1;
        const int outset = design::focusRingWidth + gap;
        drawn = metrics.tightBoundingRect(option->text())
                    .translated(contents.left(), baseline)
                    .adjusted(-outset, -outset, outset, outset);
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
