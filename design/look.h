#pragma once

#include "calc/calc_state.h"
#include "design/bindings.h"
#include "design/controls.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The window's look in no toolkit's terms: its colours, fonts and the drawing of its outlines
// and frames. The desktop window builds its palette and styles from these, and the web page its
// style sheet's custom properties.

namespace design {

/// A colour in sRGB, with its opacity (255 opaque).
struct Colour
{
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha = 255;

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

/// What a colour of the palette is for, by the names the common toolkits give the roles.
enum class Role {
    Window,
    WindowText,
    Base,
    AlternateBase,
    ToolTipBase,
    ToolTipText,
    PlaceholderText,
    Text,
    Button,
    ButtonText,
    BrightText,
    Light,
    Midlight,
    Dark,
    Mid,
    Shadow,
    Highlight,
    HighlightedText,
    Link,
    LinkVisited,
};

/// A role of the palette, its name and its colour.
struct RoleColour
{
    Role role;
    std::string_view name;
    Colour colour;
};

// clang-format off
/// The window's fixed light palette, for an active and an inactive window alike: white behind
/// black texts, light grey buttons, a blue selection. Light is a grey, not white: a classic 3D
/// style draws the bottom and right edges of a field in Light and Window, which on the white
/// window would leave them out.
inline constexpr auto palette = std::to_array<RoleColour>({
    { Role::Window,          "Window",          { 255, 255, 255 } },
    { Role::WindowText,      "WindowText",      {   0,   0,   0 } },
    { Role::Base,            "Base",            { 255, 255, 255 } },
    { Role::AlternateBase,   "AlternateBase",   { 247, 247, 247 } },
    { Role::ToolTipBase,     "ToolTipBase",     { 255, 255, 220 } },
    { Role::ToolTipText,     "ToolTipText",     {   0,   0,   0 } },
    { Role::PlaceholderText, "PlaceholderText", {   0,   0,   0, 128 } },
    { Role::Text,            "Text",            {   0,   0,   0 } },
    { Role::Button,          "Button",          { 239, 239, 239 } },
    { Role::ButtonText,      "ButtonText",      {   0,   0,   0 } },
    { Role::BrightText,      "BrightText",      { 255, 255, 255 } },
    { Role::Light,           "Light",           { 227, 227, 227 } },
    { Role::Midlight,        "Midlight",        { 233, 233, 233 } },
    { Role::Dark,            "Dark",            { 159, 159, 159 } },
    { Role::Mid,             "Mid",             { 184, 184, 184 } },
    { Role::Shadow,          "Shadow",          { 118, 118, 118 } },
    { Role::Highlight,       "Highlight",       {  48, 140, 198 } },
    { Role::HighlightedText, "HighlightedText", { 255, 255, 255 } },
    { Role::Link,            "Link",            {   0,   0, 255 } },
    { Role::LinkVisited,     "LinkVisited",     { 255,   0, 255 } },
});

/// Where a disabled control's colours differ from the palette's: grey texts, a field's base
/// in the buttons' grey, a grey selection.
inline constexpr auto disabledPalette = std::to_array<RoleColour>({
    { Role::WindowText,      "WindowText",      { 120, 120, 120 } },
    { Role::Text,            "Text",            { 120, 120, 120 } },
    { Role::ButtonText,      "ButtonText",      { 120, 120, 120 } },
    { Role::PlaceholderText, "PlaceholderText", { 120, 120, 120 } },
    { Role::Base,            "Base",            { 239, 239, 239 } },
    { Role::Highlight,       "Highlight",       { 145, 145, 145 } },
});
// clang-format on

/// The colour of a role in the palette: colour(Role::Highlight) is 48, 140, 198.
constexpr Colour colour(Role role)
{
    return std::ranges::find(palette, role, &RoleColour::role)->colour;
}

/// The colour of a role for a disabled control.
constexpr Colour disabledColour(Role role)
{
    const auto found = std::ranges::find(disabledPalette, role, &RoleColour::role);
    return found == disabledPalette.end() ? colour(role) : found->colour;
}

/// A font: its families in order of preference, the first installed being used, all of them
/// sans-serif, and its size in points.
struct Font
{
    std::span<const std::string_view> families;
    double points;
};

/// Faces with the widths of Arial, which the layout was drawn for, then those as narrow where
/// they are missing (Tahoma, Segoe UI on Windows). DejaVu Sans, the usual fallback on Linux, is
/// about 15 % wider and wraps "Potenza Watt" onto the Clear button under it.
inline constexpr auto dialogFamilies = std::to_array<std::string_view>(
    { "Liberation Sans", "Arimo", "Arial", "Helvetica", "Tahoma", "Segoe UI" });

/// How many of the first dialog families share Arial's widths, which the layout was drawn with.
inline constexpr std::size_t arialWidthFamilies = 4;

/// The font of every control but the current's label, whatever the desktop's size: the
/// controls keep their drawn sizes, and a larger font would not fit them.
inline constexpr Font dialogFont { dialogFamilies, 8 };

/// Verdana, or DejaVu Sans, which has its widths, where it is missing.
inline constexpr auto currentLabelFamilies
    = std::to_array<std::string_view>({ "Verdana", "DejaVu Sans" });

/// A label drawn in a font of its own.
struct LabelLook
{
    const Control* label;
    Font font;
};

inline constexpr LabelLook currentLabel { fieldBox(calc::Field::Text3).label,
    { currentLabelFamilies, 8.25 } };

/// A field drawn on a background of its own.
struct FieldLook
{
    const Control* field;
    Colour background;
};

inline constexpr FieldLook powerField { fieldBox(calc::Field::Text2).textBox, { 192, 255, 192 } };

enum class Corners { Square, Rounded };

/// An outline: its corners and its line's colour.
struct OutlineLook
{
    const Control* outline;
    Corners corners;
    Colour line;
};

/// An outline's line lies inside its rectangle, `outlineWidth` pixels wide; rounded corners are
/// arcs of `outlineCornerRadius` pixels along the middle of the line.
inline constexpr int outlineWidth = 2;
inline constexpr int outlineCornerRadius = 10;

// The system's active window border, which the design asks around the power factors, has no
// colour in a toolkit's palette: its outline takes the frames' grey.
inline constexpr auto outlines = std::to_array<OutlineLook>({
    { find("Shape1(1)"), Corners::Rounded, { 255, 0, 255 } },
    { find("Shape1(0)"), Corners::Rounded, { 255, 0, 255 } },
    { find("Shape3"), Corners::Square, colour(Role::Mid) },
});

/// A frame's edge: a line of this role's colour and width, its caption set into the top line.
struct EdgeLook
{
    Role colour;
    int width;
};

inline constexpr EdgeLook frameEdge { Role::Mid, 1 };

/// Drawn by the page alone: the window's style draws its own pressed button, and its message
/// boxes, the desktop's, darken nothing behind them.
inline constexpr Colour pressedButton { 202, 202, 202 };
inline constexpr Colour messageBackdrop { 0, 0, 0, 51 };

/// The text of a result worked out for other data than the fields and options now hold: 5.7 : 1
/// on a field's white, 5.0 : 1 on the power field's light green.
inline constexpr Colour outOfDateText { 102, 102, 102 };

/// The ring around the control with the focus: a line `focusRingWidth` pixels wide, in a navy
/// that stands out at least 3 : 1 from everything it covers, the magenta outlines (5.1 : 1) and
/// the grey edges (6.0 : 1 on the darkest) among them.
inline constexpr Colour focusRing { 0, 0, 128 };
inline constexpr int focusRingWidth = 2;

namespace detail {

template <std::size_t size> constexpr bool eachRoleOnce(const std::array<RoleColour, size>& roles)
{
    return eachOnce(roles, &RoleColour::role) && eachOnce(roles, &RoleColour::name);
}

} // namespace detail

static_assert(arialWidthFamilies <= dialogFamilies.size());

static_assert(detail::eachRoleOnce(palette)
        && palette.size() == static_cast<std::size_t>(Role::LinkVisited) + 1
        && detail::eachRoleOnce(disabledPalette),
    "every role of the palette once, and each change of a disabled control once");
static_assert(detail::is(currentLabel.label, Kind::Label)
        && detail::is(powerField.field, Kind::TextBox)
        && detail::eachOnce(outlines, &OutlineLook::outline)
        && std::ranges::all_of(outlines,
            [](const OutlineLook& look) { return detail::is(look.outline, Kind::Outline); })
        && static_cast<std::size_t>(std::ranges::count(controls, Kind::Outline, &Control::kind))
            == outlines.size(),
    "the looks name controls of their kinds, and every outline has one");

} // namespace design
