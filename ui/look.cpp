/*
 * Turns the design's look into Qt's colours, palette and fonts. lightPalette passes each entry of
 * the design's palette through qtRole and toQColor. The two font functions choose a family by
 * different means: dialogFont tests which ones are installed, while toQFont hands the whole list
 * to Qt.
 */
#include "ui/look.h"

#include "ui/utf8.h"

#include <QFontDatabase>

namespace ui {

QColor toQColor(design::Colour colour)
{
    return { colour.red, colour.green, colour.blue, colour.alpha };
}

QPalette::ColorRole qtRole(design::Role role)
{
    using design::Role;
    switch (role) {
    case Role::Window: return QPalette::Window;
    case Role::WindowText: return QPalette::WindowText;
    case Role::Base: return QPalette::Base;
    case Role::AlternateBase: return QPalette::AlternateBase;
    case Role::ToolTipBase: return QPalette::ToolTipBase;
    case Role::ToolTipText: return QPalette::ToolTipText;
    case Role::PlaceholderText: return QPalette::PlaceholderText;
    case Role::Text: return QPalette::Text;
    case Role::Button: return QPalette::Button;
    case Role::ButtonText: return QPalette::ButtonText;
    case Role::BrightText: return QPalette::BrightText;
    case Role::Light: return QPalette::Light;
    case Role::Midlight: return QPalette::Midlight;
    case Role::Dark: return QPalette::Dark;
    case Role::Mid: return QPalette::Mid;
    case Role::Shadow: return QPalette::Shadow;
    case Role::Highlight: return QPalette::Highlight;
    case Role::HighlightedText: return QPalette::HighlightedText;
    case Role::Link: return QPalette::Link;
    case Role::LinkVisited: return QPalette::LinkVisited;
    }
    // Reached only by a value outside the listed roles; with no default label, a compiler can warn
    // about a role left out of the switch.
    return QPalette::NoRole;
}

QPalette lightPalette()
{
    QPalette palette;
    for (const design::RoleColour& entry : design::palette) {
        palette.setColor(QPalette::Active, qtRole(entry.role), toQColor(entry.colour));
        palette.setColor(QPalette::Inactive, qtRole(entry.role), toQColor(entry.colour));
        // The disabled colour is looked up by role and does not come from the entry's own colour.
        palette.setColor(
            QPalette::Disabled, qtRole(entry.role), toQColor(design::disabledColour(entry.role)));
    }
    return palette;
}

QFont dialogFont(const QFont& desktop)
{
    // The copy keeps the desktop font's other attributes, such as weight; only family and size are
    // replaced.
    QFont font = desktop;
    const QStringList installed = QFontDatabase::families();
    // The order of the list is the order of preference, so the search stops at the first installed
    // family.
    for (const std::string_view family : design::dialogFont.families) {
        if (installed.contains(fromUtf8(family))) {
            font.setFamily(fromUtf8(family));
            break;
        }
    }
    font.setPointSizeF(design::dialogFont.points);
    return font;
}

QFont toQFont(const design::Font& font)
{
    QStringList families;
    for (const std::string_view family : font.families)
        families << fromUtf8(family);
    QFont made;
    made.setFamilies(families);
    // Guides Qt's choice of a substitute when none of the families is found.
    made.setStyleHint(QFont::SansSerif);
    made.setPointSizeF(font.points);
    return made;
}

} // namespace ui
