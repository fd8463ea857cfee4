#include "ui/look.h"

#include <QFontDatabase>

namespace ui {

QPalette lightPalette()
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor button(239, 239, 239);
    // Window text, button, light, dark, mid, text, bright text, base, window: the constructor
    // sets every role of the three groups, the ones not named derived from these. Light is a
    // grey, not white: the Windows style draws the bottom and right edges of a field in Light
    // and Window, which on the white window would leave them out.
    QPalette palette(black, button, QColor(227, 227, 227), QColor(159, 159, 159),
        QColor(184, 184, 184), black, white, white, white);
    palette.setColor(QPalette::Midlight, QColor(233, 233, 233));
    palette.setColor(QPalette::Shadow, QColor(118, 118, 118));
    palette.setColor(QPalette::ButtonText, black);
    palette.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    palette.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, black);
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));

    const QColor disabledText(120, 120, 120);
    for (const QPalette::ColorRole role :
        { QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText })
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, button);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}

QFont dialogFont(const QFont& desktop)
{
    QFont font = desktop;
    const QStringList installed = QFontDatabase::families();
    for (const char* family : { "Liberation Sans", "Tahoma", "Segoe UI" }) {
        if (installed.contains(QLatin1String(family))) {
            font.setFamily(QString::fromLatin1(family));
            break;
        }
    }
    font.setPointSizeF(8);
    return font;
}

} // namespace ui
