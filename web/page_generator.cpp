// Writes the web page's body and its desktop geometry from the window's description, so that the
// page says and places exactly what the window does: `vornalt_page html` writes index.html,
// `vornalt_page css` writes geometry.css, both to standard output.

#include "calc/calc_state.h"
#include "design/bindings.h"
#include "design/controls.h"
#include "design/texts.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

using design::Control;
using design::Kind;

// Stands for the decimal separator in tooltips; the page puts the user's own in its place, as
// toText takes nothing else from the settings.
constexpr std::string_view decimalMark = "\uE000";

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

std::string titleOf(const Control& control)
{
    static const calc::NumberText numbers(calc::RegionalSettings { std::string(decimalMark), "" });
    const std::string tip = design::toolTip(control, numbers);
    return tip.empty() ? std::string() : " title=\"" + escaped(tip) + "\"";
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
    std::ranges::stable_sort(byDrawing, {}, [&](std::size_t i) { return items[i].drawn; });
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

// At most 1024 characters, so that any text, four bytes a character at most in UTF-8, fits the
// core's exchange buffer of 4096 bytes. After it, hidden from screen readers, what the field
// shows while it has no focus and its text does not fit.
Ordered textBox(calc::Field field)
{
    const design::FieldBox& box = design::fieldBox(field);
    const Control& control = *box.textBox;
    const std::string name(control.name);
    return { control.tabIndex,
        { "<label for=\"" + name + "\" id=\"" + std::string(box.label->name) + "\">"
                + escaped(box.label->caption) + "</label>\n",
            "<input type=\"text\" id=\"" + name + "\" value=\"" + escaped(control.caption)
                + "\" maxlength=\"1024\" inputmode=\"decimal\" autocomplete=\"off\" "
                  "autocapitalize=\"off\" spellcheck=\"false\" enterkeyhint=\"done\""
                + titleOf(control) + ">\n",
            "<span id=\"" + name
                + "-elided\" class=\"elided\" aria-hidden=\"true\" hidden></span>\n" } };
}

Ordered button(design::Command command)
{
    const Control& control = *design::commandButton(command).button;
    // The first control in the tab order has the focus at start, as in the window.
    const std::string focus = control.tabIndex == 0 ? " autofocus" : "";
    return { control.tabIndex,
        { "<button type=\"button\" id=\"" + std::string(control.name) + "\"" + focus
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
        std::string caption = escaped(option->caption);
        if (option->caption.starts_with(prefix))
            caption = "<span class=\"prefix\">" + escaped(prefix) + "</span>"
                + escaped(option->caption.substr(prefix.size()));
        caption = "<span>" + caption + "</span>";
        options.push_back({ static_cast<int>(options.size()),
            { "<label for=\"" + name + "\"><input type=\"radio\" id=\"" + name + "\" name=\""
                + escaped(group.legend) + "\"" + (chosen ? " checked" : "") + ">" + caption
                + "</label>\n" } });
    }
    std::vector<std::size_t> byTab(options.size());
    for (std::size_t i = 0; i < byTab.size(); ++i)
        byTab[i] = i;
    std::ranges::stable_sort(
        byTab, {}, [&](std::size_t i) { return group.options[i].first->tabIndex; });
    std::vector<Ordered> inTaskOrder;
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
    using calc::Field;
    using design::Command;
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
<meta name="theme-color" content="#ffffff">
<meta name="description" content="Corrente, potenza e caduta di tensione per installatori elettrici">
<title>)head"
        + escaped(design::windowTitle) + R"(</title>
<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" href="vornalt.svg" type="image/svg+xml">
<link rel="apple-touch-icon" href="icon-192.png">
<link rel="stylesheet" href="vornalt.css">
<link rel="stylesheet" href="geometry.css">
<link rel="modulepreload" href="core.js">
<link rel="modulepreload" href="number_forms.js">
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

// The window's geometry, for the page's drawing of it; layout.js shows the drawing where the page
// is at least as wide as the window (data-width on the form) and its captions fit.
void writeCss()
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
    std::fputs(css.c_str(), stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view what = argc == 2 ? argv[1] : "";
    if (what == "html")
        writeHtml();
    else if (what == "css")
        writeCss();
    else {
        std::fputs("usage: vornalt_page html|css\n", stderr);
        return 2;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
