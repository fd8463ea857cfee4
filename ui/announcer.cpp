#include "ui/announcer.h"

#include "design/bindings.h"
#include "ui/spoken_text.h"
#include "ui/utf8.h"

namespace ui {

namespace {

// Long enough for a screen reader to read the notification while it shows.
constexpr int shownMilliseconds = 1500;

} // namespace

Announcer::Announcer(QWidget* window)
    : QWidget(window)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    m_hide.setSingleShot(true);
    m_hide.setInterval(shownMilliseconds);
    connect(&m_hide, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void Announcer::announce(const QString& text)
{
    // Only a hidden widget tells screen readers that it shows.
    hide();
    setAccessibleName(text);
    show();
    m_hide.start();
    raiseSpokenText(this, text);
}

QString fieldAnnouncement(calc::Field field, const QString& text)
{
    const QString label = fromUtf8(design::fieldBox(field).label->caption);
    return text.isEmpty() ? label + QStringLiteral(" vuoto") : label + u' ' + text;
}

} // namespace ui
