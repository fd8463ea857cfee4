#include "ui/eliding_line_edit.h"

#include "ui/text_bubble.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>

namespace ui {

namespace {

// QLineEdit's own margins around its text line, inside the style's contents rectangle.
constexpr int horizontalMargin = 2;

} // namespace

ElidingLineEdit::ElidingLineEdit(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
    connect(this, &QLineEdit::textChanged, this, &ElidingLineEdit::updateBubble);
    connect(this, &QLineEdit::selectionChanged, this, &ElidingLineEdit::updateBubble);
}

ElidingLineEdit::~ElidingLineEdit()
{
    delete m_bubble;
}

QString ElidingLineEdit::unfocusedText() const
{
    const QString whole = text();
    const int width = lineArea().width();
    if (m_shortened.whole == whole && m_shortened.width == width && m_shortened.font == font())
        return m_shortened.shown;

    // A text of more characters than the line has pixels cannot fit, and needs no laying out:
    // a pasted text may be thousands of characters long.
    QString shown = whole;
    if (whole.size() > width || !fits(whole)) {
        // A trailing exponent stays whole: without it the digits read as another number.
        static const QRegularExpression exponent(QStringLiteral("[Ee][+\\-\\x{2212}]?\\d+$"));
        const QRegularExpressionMatch match = exponent.match(whole);
        const qsizetype end = match.hasMatch() ? match.capturedStart() : whole.size();
        const QString tail = QStringLiteral("…") + whole.mid(end);
        const auto shortened = [&](qsizetype kept) {
            if (kept > 0 && whole.at(kept - 1).isHighSurrogate())
                --kept;
            return whole.left(kept) + tail;
        };
        // The longest start that fits, found by halving: a longer start is never narrower.
        qsizetype fitting = 0;
        qsizetype tooLong = std::min<qsizetype>(end, width) + 1;
        while (tooLong - fitting > 1) {
            const qsizetype middle = (fitting + tooLong) / 2;
            (fits(shortened(middle)) ? fitting : tooLong) = middle;
        }
        shown = shortened(fitting);
    }
    m_shortened = { whole, width, font(), shown };
    return shown;
}

bool ElidingLineEdit::showsWholeText() const
{
    // A selection is kept when the window loses the focus: the field is still being edited.
    return hasFocus() || hasSelectedText();
}

void ElidingLineEdit::updateBubble()
{
    // Whenever the field draws its whole text cut by its edges, and so as another number, the
    // bubble shows all of it.
    if (!isVisible() || !showsWholeText() || unfocusedText() == text()) {
        if (m_bubble)
            m_bubble->hide();
        return;
    }
    QWidget* owner = window();
    if (owner == this)
        return;
    if (!m_bubble)
        m_bubble = new TextBubble(owner);
    const QPoint origin = mapTo(owner, QPoint(0, 0));
    m_bubble->showFor(QRect(origin, size()), origin.x() + lineArea().x(), text(), font());
}

void ElidingLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    updateBubble();
}

void ElidingLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    updateBubble();
}

void ElidingLineEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    updateBubble();
}

void ElidingLineEdit::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    updateBubble();
}

void ElidingLineEdit::showEvent(QShowEvent* event)
{
    QLineEdit::showEvent(event);
    updateBubble();
}

void ElidingLineEdit::hideEvent(QHideEvent* event)
{
    QLineEdit::hideEvent(event);
    if (m_bubble)
        m_bubble->hide();
}

void ElidingLineEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    switch (event->type()) {
    case QEvent::ParentChange:
        // The bubble belongs to the window the field was in.
        delete m_bubble;
        updateBubble();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
    case QEvent::LayoutDirectionChange: updateBubble(); break;
    default: break;
    }
}

void ElidingLineEdit::paintEvent(QPaintEvent* event)
{
    const QString shown = showsWholeText() ? text() : unfocusedText();
    if (shown == text()) {
        QLineEdit::paintEvent(event);
        return;
    }

    // The panel and the text as QLineEdit draws them, with the shortened text in place of its
    // own, which fits and so is not scrolled.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(contentsArea());
    painter.setPen(palette().text().color());

    QTextLayout layout(shown, font());
    layOut(layout);
    const QRect line = lineArea();
    const int width = qRound(layout.lineAt(0).naturalTextWidth()) + 1 + cursorWidth();
    int scroll = 0;
    const Qt::Alignment horizontal
        = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignRight)
        scroll = width - line.width() + 1;
    else if (horizontal & Qt::AlignHCenter)
        scroll = (width - line.width()) / 2;
    const int ascentShift = qRound(layout.lineAt(0).ascent()) - fontMetrics().ascent();
    layout.draw(&painter, line.topLeft() - QPoint(scroll, ascentShift));
}

QRect ElidingLineEdit::contentsArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
        .marginsRemoved(textMargins());
}

QRect ElidingLineEdit::lineArea() const
{
    const QRect contents = contentsArea();
    const int height = fontMetrics().height();
    int top = contents.y() + (contents.height() - height + 1) / 2;
    if (alignment() & Qt::AlignTop)
        top = contents.y() + 1;
    else if (alignment() & Qt::AlignBottom)
        top = contents.y() + contents.height() - height - 1;
    return { contents.x() + horizontalMargin, top, contents.width() - 2 * horizontalMargin,
        height };
}

bool ElidingLineEdit::fits(const QString& text) const
{
    QTextLayout layout(text, font());
    layOut(layout);
    // QLineEdit's own measure, with room for its cursor: a text it scrolls does not fit.
    return qRound(layout.lineAt(0).naturalTextWidth()) + 1 + cursorWidth() <= lineArea().width();
}

int ElidingLineEdit::cursorWidth() const
{
    return style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
}

void ElidingLineEdit::layOut(QTextLayout& layout) const
{
    QTextOption option = layout.textOption();
    option.setTextDirection(layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

} // namespace ui
