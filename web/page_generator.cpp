// Writes the web page's body, its look and its desktop geometry from the window's description, so
// that the page says, draws and places exactly what the window does: `vornalt_page html` writes
// index.html, `vornalt_page css` geometry.css, and `vornalt_page look` the description's look as
// JSON for the page's tests, each to standard output.

#include "calc/calc_state.h"
#include "calc/commands.h"
#include "calc/utf8.h"
#include "design/bindings.h"
#include "design/controls.h"
#include "design/look.h"
#include "design/texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using design::Control;
using design::Kind;

// Marks the decimal separators in a tooltip written a second time, to find where they stand.
constexpr std::string_view decimalMark = "\uE000";

std::string hex(design::Colour colour)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string out = "#";
    for (const int channel : { colour.red, colour.green, colour.blue })
        out += { digits[channel / 16], digits[channel % 16] };
    if (colour.alpha != 255)
        out += { digits[colour.alpha / 16], digits[colour.alpha % 16] };
    return out;
}

// A number as CSS and JSON write it: 8, 8.25.
std::string number(double value)
{
    std::array<char, 32> text {};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    return { text.data(), written.ptr };
}

std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\n': out += "&#10;"; break;
        default: out += c;
        }
    }
    return out;
}

// A tooltip as written under Italian settings, which the page reads before its script runs, and
// where its decimal separators stand, in UTF-16 code units as a script counts, for the script to
// write the user's own: toText takes nothing else from the settings, and a comma of the words is
// no separator ("k = 1,73 per Trifase, k = 1 per Monofase").
std::string titleOf(const Control& control)
{
    static const calc::NumberText italian(calc::RegionalSettings::italian());
    static const calc::NumberText marked(calc::RegionalSettings { std::string(decimalMark), "" });
    const std::string tip = design::toolTip(control, italian);
    if (tip.empty())
        return {};
    const std::string markedTip = design::toolTip(control, marked);
    std::string decimals;
    std::string unmarked;
    std::size_t units = 0;
    for (std::string_view rest = markedTip; !rest.empty();) {
        const calc::utf8::CodePoint c = calc::utf8::decode(rest);
        if (rest.starts_with(decimalMark)) {
            decimals += (decimals.empty() ? "" : " ") + std::to_string(units);
            unmarked += italian.settings().decimalSeparator;
        } else {
            unmarked += rest.substr(0, c.length);
        }
        units += c.value >= 0x10000 && c.value != calc::utf8::invalid ? 2 : 1;
        rest.remove_prefix(c.length);
    }
    if (unmarked != tip) {
        std::fprintf(stderr,
            "vornalt_page: the tooltip of %.*s differs by more than its decimal "
            "separators between settings\n",
            static_cast<int>(control.name.size()), control.name.data());
        std::exit(1);
    }
    return " title=\"" + escaped(tip) + "\""
        + (decimals.empty() ? "" : " data-decimals=\"" + decimals + "\"");
}

// A radio group: its legend, the name its radios share, whether a frame draws it, and its
// options from top to bottom, each with whether it is chosen at start.
struct Group
{
    std::string_view legend;
    const Control* frame;
    std::vector<std::pair<const Control*, bool>> options;
};

template <typename Choice, std::size_t size>
Group groupOf(const design::OptionGroup<Choice, size>& group, Choice initial)
{
    Group out { group.legend, group.frame, {} };
    for (const auto& option : group.options)
        out.options.emplace_back(option.control, option.choice == initial);
    return out;
}

// Where a group stands in the tab order: its frame's place, or its first option's.
int tabIndexOf(const Group& group)
{
    if (group.frame)
        return group.frame->tabIndex;
    int first = group.options.front().first->tabIndex;
    for (const auto& option : group.options)
        first = std::min(first, option.first->tabIndex);
    return first;
}

// The page has two layouts, each read, tabbed and seen in its own order: the window's drawing in
// the window's tab order, and the task layout, by the work, top to bottom. The page is written in
// the task order, each element that moves with its place in the drawing's, and the layout script
// (layout.js) puts the elements in the order of the layout it shows.
struct Ordered
{
    int drawn;
    std::vector<std::string> nodes;
};

// Puts an element's place in the drawing into its start tag: `<label ...` becomes
// `<label data-drawn="4" ...`.
std::string placed(const std::string& node, std::size_t drawn)
{
    const std::size_t name = node.find_first_of(" >");
    return node.substr(0, name) + " data-drawn=\"" + std::to_string(drawn) + "\""
        + node.substr(name);
}

// Writes `items`, given in the task order, in that order, each of their elements with its place
// in the drawing's order (by `drawn`).
std::string inBothOrders(const std::vector<Ordered>& items)
{
    std::vector<std::size_t> byDrawing(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        byDrawing[i] = i;
    // Items of one place in the drawing keep their order.
    std::ranges::sort(byDrawing, {}, [&](std::size_t i) { return std::pair(items[i].drawn, i); });
    std::vector<std::size_t> drawnPlace(items.size());
    std::size_t place = 0;
    for (const std::size_t i : byDrawing) {
        drawnPlace[i] = place;
        place += items[i].nodes.size();
    }
    std::string html;
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t n = 0; n < items[i].nodes.size(); ++n)
            html += placed(items[i].nodes[n], drawnPlace[i] + n);
    }
    return html;
}

// Where the keyboard's action key takes the focus from a field in the task layout: to the next
// thing the work needs, a field or the command that uses it, which it does not press; nowhere
// from the drop, the last result.
const Control* nextStep(calc::Field field)
{
    using calc::Command;
    using calc::Field;
    switch (field) {
    case Field::Text2: return design::commandButton(Command::Corrente).button;
    case Field::Text3: return design::fieldBox(Field::Text4).textBox;
    case Field::Text4: return design::fieldBox(Field::Text5).textBox;
    case Field::Text5: return design::commandButton(Command::Caduta).button;
    case Field::Text1: return nullptr;
    }
    return nullptr;
}

bool holdsResult(calc::Field field)
{
    return std::ranges::any_of(calc::commands, [&](const calc::CommandEntry& command) {
        return command.kind == calc::CommandKind::Computes && command.writes == field;
    });
}

// What the task layout says under a field whose meaning depends on the system: a line for each
// system that needs one, marked with its option, shown while that option is chosen (noteCss).
std::string systemNotes(calc::Field field, const std::string& name)
{
    std::string notes;
    for (const auto& option : design::systemGroup.options) {
        const std::string note = design::systemNote(field, option.choice);
        if (!note.empty())
            notes += R"(<p class="system-note" data-of=")" + name + R"(" data-when=")"
                + std::string(option.control->name) + "\">" + escaped(note) + "</p>\n";
    }
    return notes;
}

// At most 1024 characters, so that any text, four bytes a character at most in UTF-8, fits the
// core's exchange buffer of 4096 bytes. After it, hidden from screen readers, what the field
// shows while it has no focus and its text does not fit; then what the task layout says under
// it: what it takes under the system chosen, and for a result why it is out of date (which the
// field's own description already says to a screen reader).
Ordered textBox(calc::Field field)
{
    const design::FieldBox& box = design::fieldBox(field);
    const Control& control = *box.textBox;
    const std::string name(control.name);
    const Control* next = nextStep(field);
    std::vector<std::string> nodes { "<label for=\"" + name + "\" id=\""
            + std::string(box.label->name) + "\" data-unit=\"" + escaped(design::unitOf(field))
            + "\">" + escaped(box.label->caption) + "</label>\n",
        R"(<input type="text" id=")" + name + "\" value=\"" + escaped(control.caption)
            + "\" maxlength=\"1024\" inputmode=\"decimal\" autocomplete=\"off\" "
              "autocapitalize=\"off\" spellcheck=\"false\" "
            + (next ? R"(enterkeyhint="next" data-next=")" + std::string(next->name) + "\""
                    : std::string("enterkeyhint=\"done\""))
            + titleOf(control) + ">\n",
        "<span id=\"" + name + "-elided\" class=\"elided\" aria-hidden=\"true\" hidden></span>\n" };
    if (std::string notes = systemNotes(field, name); !notes.empty())
        nodes.push_back(std::move(notes));
    if (holdsResult(field))
        nodes.push_back(R"(<p class="out-of-date-note" data-of=")" + name
            + "\" aria-hidden=\"true\" hidden></p>\n");
    return { control.tabIndex, std::move(nodes) };
}

Ordered button(calc::Command command)
{
    const Control& control = *design::commandButton(command).button;
    // The first control in the tab order has the focus at start, as in the window.
    const std::string focus = control.tabIndex == 0 ? " autofocus" : "";
    return { control.tabIndex,
        { R"(<button type="button" id=")" + std::string(control.name) + "\"" + focus
            + titleOf(control) + ">" + escaped(control.caption) + "</button>\n" } };
}

// The options stand from top to bottom in the drawing and as segments in the window's tab order
// in the task layout ("Monofase" before "Trifase"). A caption that starts with its group's
// legend ("Cosfi 0,95") keeps it for screen readers, but a segment shows only the rest ("0,95").
Ordered radioGroup(const Group& group)
{
    std::vector<Ordered> options;
    for (const auto& [option, chosen] : group.options) {
        const std::string name(option->name);
        const std::string prefix = std::string(group.legend) + " ";
        std::string label = "<label for=\"" + name;
        label += R"("><input type="radio" id=")";
        label += name;
        label += "\" name=\"";
        label += escaped(group.legend);
        label += chosen ? "\" checked><span>" : "\"><span>";
        if (option->caption.starts_with(prefix)) {
            label += "<span class=\"prefix\">";
            label += escaped(prefix);
            label += "</span>";
            label += escaped(option->caption.substr(prefix.size()));
        } else {
            label += escaped(option->caption);
        }
        label += "</span></label>\n";
        options.push_back({ static_cast<int>(options.size()), { std::move(label) } });
    }
    // By tab index, options of one index in their order from top to bottom.
    std::vector<std::size_t> byTab(options.size());
    for (std::size_t i = 0; i < byTab.size(); ++i)
        byTab[i] = i;
    std::ranges::sort(
        byTab, {}, [&](std::size_t i) { return std::pair(group.options[i].first->tabIndex, i); });
    std::vector<Ordered> inTaskOrder;
    inTaskOrder.reserve(byTab.size());
    for (const std::size_t i : byTab)
        inTaskOrder.push_back(options[i]);

    std::string html = group.frame
        ? "<fieldset id=\"" + std::string(group.frame->name) + "\">\n<legend>"
        : std::string("<fieldset class=\"unframed\">\n<legend>");
    html += escaped(group.legend) + "</legend>\n" + inBothOrders(inTaskOrder);
    return { tabIndexOf(group), { html + "</fieldset>\n" } };
}

// The controls by the work they do: the supply, then power and current with the two commands
// between them and each field's Clear beside it, then the voltage drop from the line it is
// computed from. Outlines come first, as they lie beneath the other controls, and the banner last.
std::string controls()
{
    using calc::Command;
    using calc::Field;
    const calc::CalcState start;
    std::string html;
    for (const Control& control : design::controls) {
        if (control.kind == Kind::Outline)
            html += "<div id=\"" + std::string(control.name) + "\" class=\"outline\"></div>\n";
    }
    html += inBothOrders({ radioGroup(groupOf(design::systemGroup, start.systemKind)),
        radioGroup(groupOf(design::voltageGroup, start.voltageChoice)),
        radioGroup(groupOf(design::powerFactorGroup, start.powerFactorChoice)),
        textBox(Field::Text2), button(Command::ClearPower), button(Command::Corrente),
        button(Command::Ampere), textBox(Field::Text3), button(Command::ClearCurrent),
        textBox(Field::Text4), textBox(Field::Text5), button(Command::Caduta),
        textBox(Field::Text1), button(Command::ClearVoltageDrop) });
    for (const Control& control : design::controls) {
        if (control.kind == Kind::Picture)
            html += "<img id=\"" + std::string(control.name)
                + "\" src=\"banner.svg\" alt=\"\" width=\"782\" height=\"195\">\n";
    }
    return html;
}

// The head asks at once for all that the start needs, the module among it; core.js and
// number_forms.js run as soon as they arrive (async), so that the module compiles and the
// number forms are read while the rest downloads; layout.js and main.js run in order once the
// page is read.
void writeHtml()
{
    std::string html = R"head(<!DOCTYPE html>
<html lang="it">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; font-src 'self'; connect-src 'self'; manifest-src 'self'; worker-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'">
<meta name="color-scheme" content="only light">
<meta name="theme-color" media="(prefers-color-scheme: dark)" content="#15171b">
<meta name="theme-color" content=")head"
        + hex(design::colour(design::Role::Window)) + R"head(">
<meta name="description" content="Corrente, potenza e caduta di tensione per installatori elettrici">
<title>)head"
        + escaped(design::windowTitle) + R"(</title>
<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" href="vornalt.svg" type="image/svg+xml">
<link rel="apple-touch-icon" href="icon-192.png">
<link rel="preload" href="vornalt.wasm" as="fetch" type="application/wasm" crossorigin>
<link rel="stylesheet" href="vornalt.css">
<link rel="stylesheet" href="geometry.css">
<script type="module" async src="core.js"></script>
<script type="module" async src="number_forms.js"></script>
<link rel="modulepreload" href="view.js">
<script type="module" src="layout.js"></script>
<script type="module" src="main.js"></script>
</head>
<body>
<main id="Form1" data-width=")"
        + std::to_string(design::toPixels(design::clientArea.width)) + R"(">
<h1 class="visually-hidden">)"
        + escaped(design::windowTitle) + "</h1>\n" + controls() + R"(</main>
<p id="announcer" class="visually-hidden" aria-live="polite"></p>
<dialog id="failure" role="alertdialog" aria-labelledby="failure-title" aria-describedby="failure-message">
<h2 id="failure-title">)"
        + escaped(design::windowTitle) + R"(</h2>
<p id="failure-message"></p>
<button type="button" id="failure-close">OK</button>
</dialog>
</body>
</html>
)";
    std::fputs(html.c_str(), stdout);
}

// The selectors of a control's box in the drawing.
std::string selectorOf(const Control& control)
{
    const std::string drawing = "[data-layout=\"drawing\"] ";
    // An option's box is its label, which holds the radio and its caption.
    const std::string name(control.name);
    if (control.kind == Kind::Option)
        return drawing + "label[for=\"" + name + "\"]";
    // A field's shortened text is drawn over it, in its rectangle.
    if (control.kind == Kind::TextBox)
        return drawing + "[id=\"" + name + "\"], " + drawing + "[id=\"" + name + "-elided\"]";
    return drawing + "[id=\"" + name + "\"]";
}

// "WindowText" as a custom property's name: "window-text".
std::string kebab(std::string_view name)
{
    std::string out;
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z') {
            if (!out.empty())
                out += '-';
            out += static_cast<char>(c - 'A' + 'a');
        } else {
            out += c;
        }
    }
    return out;
}

std::string fontFamilies(const design::Font& font)
{
    std::string css;
    for (const std::string_view family : font.families)
        css += "\"" + std::string(family) + "\", ";
    return css + "sans-serif";
}

// The page's own face for the dialog font: the first installed of the families with Arial's
// widths, or else, downloaded only then, Liberation Sans cut to the page's characters
// (vornalt-sans.woff2, which the build makes).
constexpr std::string_view pageFace = "Vornalt Sans";

std::string pageFaceCss()
{
    std::string sources;
    for (std::size_t i = 0; i < design::arialWidthFamilies; ++i)
        sources += "local(\"" + std::string(design::dialogFont.families[i]) + "\"), ";
    return "@font-face {\n  font-family: \"" + std::string(pageFace) + "\";\n  src: " + sources
        + "url(\"vornalt-sans.woff2\") format(\"woff2\");\n}\n";
}

// The window's look as custom properties, for every width: the palette's roles, the fonts, the
// power field, the outlines and the frames' edges, each under its name in the description.
std::string lookCss()
{
    using design::toPixels;
    std::string css
        = "/* The window's look, from its description. */\n" + pageFaceCss() + ":root {\n";
    for (const design::RoleColour& entry : design::palette)
        css += "  --palette-" + kebab(entry.name) + ": " + hex(entry.colour) + ";\n";
    css += "  --font-family: \"" + std::string(pageFace) + "\", " + fontFamilies(design::dialogFont)
        + ";\n  --font-size: " + number(design::dialogFont.points)
        + "pt;\n  --current-label-font-family: " + fontFamilies(design::currentLabel.font)
        + ";\n  --current-label-font-size: " + number(design::currentLabel.font.points)
        + "pt;\n  --power-field: " + hex(design::powerField.background)
        + ";\n  --outline-width: " + std::to_string(design::outlineWidth)
        + "px;\n  --frame-edge: " + hex(design::colour(design::frameEdge.colour))
        + ";\n  --frame-edge-width: " + std::to_string(design::frameEdge.width)
        + "px;\n  --pressed-button: " + hex(design::pressedButton)
        + ";\n  --message-backdrop: " + hex(design::messageBackdrop)
        + ";\n  --out-of-date-text: " + hex(design::outOfDateText) + ";\n}\n";
    // A border's radius is its outer edge's; the window's arcs run along the line's middle.
    const double rounded = design::outlineCornerRadius + design::outlineWidth / 2.0;
    for (const design::OutlineLook& look : design::outlines)
        css += "[id=\"" + std::string(look.outline->name)
            + "\"] { --outline-color: " + hex(look.line) + "; --outline-radius: "
            + (look.corners == design::Corners::Rounded ? number(rounded) : "0") + "px; }\n";
    return css;
}

std::string geometryCss()
{
    using design::toPixels;
    std::string css = "/* The window's geometry, in CSS pixels at 96 dpi. */\n"
                      "[data-layout=\"drawing\"] #Form1 { width: "
        + std::to_string(toPixels(design::clientArea.width))
        + "px; height: " + std::to_string(toPixels(design::clientArea.height)) + "px; }\n";
    for (const Control& control : design::controls) {
        const design::Twips& r = control.rect;
        css += selectorOf(control) + " { left: " + std::to_string(toPixels(r.left)) + "px; top: "
            + std::to_string(toPixels(r.top)) + "px; width: " + std::to_string(toPixels(r.width))
            + "px; height: " + std::to_string(toPixels(r.height)) + "px; }\n";
    }
    return css;
}

// Of the lines said for each system, the one of the system chosen.
std::string noteCss()
{
    std::string css;
    for (const auto& option : design::systemGroup.options) {
        const std::string name(option.control->name);
        css += R"(#Form1:not(:has([id=")";
        css += name;
        css += R"("]:checked)) [data-when=")";
        css += name;
        css += "\"] { display: none; }\n";
    }
    return css;
}

void writeCss()
{
    std::fputs((lookCss() + geometryCss() + noteCss()).c_str(), stdout);
}

std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string jsonFont(const design::Font& font)
{
    std::string families;
    for (const std::string_view family : font.families)
        families += (families.empty() ? "" : ", ") + jsonString(family);
    return "{ \"families\": [" + families + "], \"points\": " + number(font.points) + " }";
}

// The description's look as it stands there, by its own names, for the tests to compare the
// page's drawing with.
void writeLook()
{
    std::string json = "{\n  \"palette\": {";
    for (const design::RoleColour& entry : design::palette)
        json += (&entry == design::palette.data() ? " " : ", ") + jsonString(entry.name) + ": "
            + jsonString(hex(entry.colour));
    json += " },\n  \"dialogFont\": " + jsonFont(design::dialogFont)
        + ",\n  \"pageFace\": " + jsonString(pageFace)
        + ",\n  \"currentLabel\": { \"id\": " + jsonString(design::currentLabel.label->name)
        + ", \"font\": " + jsonFont(design::currentLabel.font) + " },\n  \"powerField\": { \"id\": "
        + jsonString(design::powerField.field->name) + ", \"background\": "
        + jsonString(hex(design::powerField.background)) + " },\n  \"outlines\": [";
    for (const design::OutlineLook& look : design::outlines)
        json += std::string(&look == design::outlines.data() ? " " : ", ")
            + "{ \"id\": " + jsonString(look.outline->name)
            + ", \"rounded\": " + (look.corners == design::Corners::Rounded ? "true" : "false")
            + ", \"line\": " + jsonString(hex(look.line)) + " }";
    json += " ],\n  \"outlineWidth\": " + std::to_string(design::outlineWidth)
        + ",\n  \"outlineCornerRadius\": " + std::to_string(design::outlineCornerRadius)
        + ",\n  \"frameEdge\": { \"colour\": "
        + jsonString(hex(design::colour(design::frameEdge.colour)))
        + ", \"width\": " + std::to_string(design::frameEdge.width)
        + " },\n  \"pressedButton\": " + jsonString(hex(design::pressedButton))
        + ",\n  \"messageBackdrop\": " + jsonString(hex(design::messageBackdrop))
        + ",\n  \"outOfDateText\": " + jsonString(hex(design::outOfDateText)) + ",\n  \"width\": "
        + std::to_string(design::toPixels(design::clientArea.width)) + ",\n  \"height\": "
        + std::to_string(design::toPixels(design::clientArea.height)) + "\n}\n";
    std::fputs(json.c_str(), stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view what = argc == 2 ? argv[1] : "";
    if (what == "html")
        writeHtml();
    else if (what == "css")
        writeCss();
    else if (what == "look")
        writeLook();
    else {
        std::fputs("usage: vornalt_page html|css|look\n", stderr);
        return 2;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
