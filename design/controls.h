#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// The window as drawn, in no toolkit's terms: the desktop window and the web page are both built
// from this table.

namespace design {

/// What a control of the design is; each front end picks its widget or element from it.
enum class Kind { TextBox, Label, Button, Frame, Option, Outline, Picture };

/// A rectangle in twips (1440 to the inch, 15 to a pixel at 96 dpi).
struct Twips
{
    int left;
    int top;
    int width;
    int height;
};

/// One control of the window as drawn: its name (also its object name and its element's id),
/// kind, caption or initial text (UTF-8), rectangle relative to its container, container (empty
/// for the window) and tab index (-1 for none).
struct Control
{
    std::string_view name;
    Kind kind;
    std::string_view caption;
    Twips rect;
    std::string_view container;
    int tabIndex;
};

/// Pixels at 96 dpi, rounded to the nearest: 1000 twips -> 67, 7 -> 0, 8 -> 1.
constexpr int toPixels(int twips)
{
    return (twips + 7) / 15;
}

/// The window's client area.
inline constexpr Twips clientArea { 0, 0, 9705, 9240 };

/// The window's caption.
inline constexpr std::string_view windowTitle = "Vornalt";

// clang-format off
inline constexpr auto controls = std::to_array<Control>({
    { "Text3",     Kind::TextBox, "0",                 { 5160,  240, 1000,  375 }, "",        2 },
    { "Text2",     Kind::TextBox, "0",                 { 6360,  240, 1095,  405 }, "",        1 },
    { "Label2",    Kind::Label,   "Corrente Ampere",   { 5160,  600,  975,  495 }, "",        4 },
    { "Label1(0)", Kind::Label,   "Potenza Watt",      { 6360,  720, 1095,  495 }, "",        3 },
    { "Command3",  Kind::Button,  "Clear",             { 5160, 1080,  975,  375 }, "",        5 },
    { "Command5",  Kind::Button,  "Clear",             { 6480, 1080, 1000,  375 }, "",        6 },
    { "Frame2",    Kind::Frame,   "Tensione",          {  240,  360, 1335, 2535 }, "",       21 },
    { "Option10",  Kind::Option,  "400 V",             {  120,  360, 1095,  255 }, "Frame2", 22 },
    { "Option11",  Kind::Option,  "230 V",             {  120,  600, 1095,  375 }, "Frame2", 23 },
    { "Option12",  Kind::Option,  "110 V",             {  120,  960, 1095,  375 }, "Frame2", 24 },
    { "Option13",  Kind::Option,  "24 V",              {  120, 1320, 1095,  375 }, "Frame2", 25 },
    { "Option14",  Kind::Option,  "12 V",              {  120, 1680,  975,  375 }, "Frame2", 26 },
    { "Option3",   Kind::Option,  "Cosfi 1",           { 1920,  600,  855,  375 }, "",       11 },
    { "Option4",   Kind::Option,  "Cosfi 0,95",        { 1920,  960, 1215,  255 }, "",       12 },
    { "Option5",   Kind::Option,  "Cosfi 0,9",         { 1920, 1200, 1095,  255 }, "",       13 },
    { "Option6",   Kind::Option,  "Cosfi 0,85",        { 1920, 1440, 1095,  375 }, "",       14 },
    { "Option7",   Kind::Option,  "Cosfi 0,8",         { 1920, 1800, 1095,  255 }, "",       15 },
    { "Option8",   Kind::Option,  "Cosfi 0,7",         { 1920, 2040, 1215,  255 }, "",       16 },
    { "Option9",   Kind::Option,  "Cosfi 0,6",         { 1920, 2280, 1215,  255 }, "",       17 },
    { "Frame1",    Kind::Frame,   "Sistema",           { 3360, 1080, 1575, 1815 }, "",       18 },
    { "Option2",   Kind::Option,  "Trifase",           {  120,  360, 1335,  735 }, "Frame1", 20 },
    { "Option1",   Kind::Option,  "Monofase",          {  120, 1080, 1215,  375 }, "Frame1", 19 },
    { "Command1",  Kind::Button,  "Calcola Potenza",   {  360, 3120, 1125,  495 }, "",        0 },
    { "Command6",  Kind::Button,  "Calcola Corrente",  { 1800, 3120,  975,  495 }, "",        7 },
    { "Text4",     Kind::TextBox, "1",                 {  960, 4080, 1215,  375 }, "",       29 },
    { "Label3",    Kind::Label,   "Lunghezza linea",   { 2280, 4080, 1455,  375 }, "",       28 },
    { "Text5",     Kind::TextBox, "1",                 {  960, 4800, 1215,  375 }, "",        9 },
    { "Label6",    Kind::Label,   "Sezione linea mmq", { 2280, 4800, 1695,  375 }, "",       10 },
    { "Command2",  Kind::Button,  "Calcola CDT",       { 3720, 5520,  975,  495 }, "",       31 },
    { "Command7",  Kind::Button,  "Clear",             { 5160, 5520,  975,  495 }, "",        8 },
    { "Text1",     Kind::TextBox, "",                  { 3600, 6240, 1215,  375 }, "",       27 },
    { "Label4",    Kind::Label,   "CDT percentuale",   { 4920, 6240, 1575,  495 }, "",       30 },
    { "Shape1(1)", Kind::Outline, "",                  {    0,  120, 7815, 3735 }, "",       -1 },
    { "Shape1(0)", Kind::Outline, "",                  {  360, 3960, 6375, 3135 }, "",       -1 },
    { "Shape3",    Kind::Outline, "",                  { 1800,  480, 1455, 2415 }, "",       -1 },
    { "Image1",    Kind::Picture, "",                  {  240, 7320, 5610, 1725 }, "",       -1 },
});
// clang-format on

namespace detail {

// Where the control of that name stands in `controls`; controls.size() for none. Checks at
// compile time work with positions: GCC's -fsanitize=undefined lets no constant expression
// compare the address of a control with null.
constexpr std::size_t position(std::string_view name)
{
    return static_cast<std::size_t>(
        std::ranges::find(controls, name, &Control::name) - controls.begin());
}

} // namespace detail

/// The control of that name, or null: find("Option10")->container is "Frame2". In a constant
/// expression a name not in the design stops the build where its control is read.
constexpr const Control* find(std::string_view name)
{
    const std::size_t index = detail::position(name);
    return index < controls.size() ? &controls[index] : nullptr;
}

/// Where a control stands in `controls`, for arrays that run beside it.
constexpr std::size_t indexOf(const Control& control)
{
    return static_cast<std::size_t>(&control - controls.data());
}

namespace detail {

// Where each control's container stands in `controls`; controls.size() for the window.
inline constexpr auto containerIndices = [] {
    std::array<std::size_t, controls.size()> indices {};
    for (std::size_t i = 0; i < controls.size(); ++i)
        indices[i] = position(controls[i].container);
    return indices;
}();

} // namespace detail

/// The frame that holds a control, or null for a control on the window itself:
/// containerOf(*find("Option10")) is find("Frame2").
constexpr const Control* containerOf(const Control& control)
{
    const std::size_t index = detail::containerIndices[indexOf(control)];
    return index == controls.size() ? nullptr : &controls[index];
}

/// Whether a control takes the keyboard focus (and so a tab stop).
constexpr bool takesFocus(Kind kind)
{
    return kind == Kind::TextBox || kind == Kind::Button || kind == Kind::Option;
}

namespace detail {

constexpr bool wellFormed()
{
    for (const Control& control : controls) {
        if (std::ranges::count(controls, control.name, &Control::name) != 1)
            return false;
        if (!control.container.empty()) {
            const std::size_t container = position(control.container);
            // A container comes first, so a front end can make each control in table order.
            if (container >= indexOf(control) || controls[container].kind != Kind::Frame)
                return false;
        }
        if (takesFocus(control.kind) && control.tabIndex < 0)
            return false;
        if (control.tabIndex >= 0
            && std::ranges::count(controls, control.tabIndex, &Control::tabIndex) != 1)
            return false;
    }
    return true;
}

} // namespace detail

static_assert(detail::wellFormed(),
    "each name once; each container a frame listed before what it holds; a tab index of its own "
    "for each control that takes focus");

} // namespace design
