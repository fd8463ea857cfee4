/*
 * Turns the design's table of controls into widgets and returns typed pointers to them. The
 * widgets sit in an array with the same indexes as design::controls, so later steps find a widget
 * through its table entry and not by its object name. All widgets are made first; filling the
 * inventory, grouping, special looks, tab order and descriptions then read that array. The array
 * holds plain QWidget pointers, and the casts back rely on each control's kind deciding its widget
 * class in createControl.
 */
#include "ui/build_controls.h"

#include "design/texts.h"
#include "ui/artwork.h"
#include "ui/button_keys.h"
#include "ui/eliding_line_edit.h"
#include "ui/field_history.h"
#include "ui/frame.h"
#include "ui/look.h"
#include "ui/option_groups.h"
#include "ui/outline.h"
#include "ui/utf8.h"
#include "ui/wrapping_push_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

using design::Kind;

// The widgets made for the design's controls, beside design::controls.
using Made = std::array<QWidget*, design::controls.size()>;

// A member of the inventory and the control of the design it holds.
template <typename Widget> struct Place
{
    // Read by holdKind while compiling, where following a null pointer is an error, so a table
    // entry without a control stops the build.
    const design::Control* control;
    Widget* Form1Controls::*member;
};

// clang-format off
constexpr auto textBoxPlaces = std::to_array<Place<QLineEdit>>({
    { design::fieldBox(calc::Field::Text1).textBox, &Form1Controls::Text1 },
    { design::fieldBox(calc::Field::Text2).textBox, &Form1Controls::Text2 },
    { design::fieldBox(calc::Field::Text3).textBox, &Form1Controls::Text3 },
    { design::fieldBox(calc::Field::Text4).textBox, &Form1Controls::Text4 },
    { design::fieldBox(calc::Field::Text5).textBox, &Form1Controls::Text5 },
});
constexpr auto picturePlaces = std::to_array<Place<QLabel>>({
    { design::find("Image1"), &Form1Controls::Image1 },
});
// clang-format on

template <typename Widget, std::size_t size>
constexpr bool holdKind(const std::array<Place<Widget>, size>& table, Kind kind)
{
    return std::ranges::all_of(
        table, [kind](const Place<Widget>& place) { return place.control->kind == kind; });
}
static_assert(holdKind(textBoxPlaces, Kind::TextBox) && holdKind(picturePlaces, Kind::Picture),
    "each member of the inventory holds a control of the design of the kind it was made for");

QRect pixels(const design::Twips& twips)
{
    return { design::toPixels(twips.left), design::toPixels(twips.top),
        design::toPixels(twips.width), design::toPixels(twips.height) };
}

// Qt takes the geometry relative to `parent`, so the control's container has to be passed here,
// not just any ancestor.
QWidget* createControl(const design::Control& control, QWidget* parent)
{
    const QString caption = fromUtf8(control.caption);
    // Used without a null check after the switch: a kind added to the design needs a case of its
    // own.
    QWidget* widget = nullptr;
    switch (control.kind) {
    case Kind::TextBox: {
        auto* field = new ElidingLineEdit(caption, parent);
        redoWithEitherKey(field);
        widget = field;
        break;
    }
    case Kind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = label;
        break;
    }
    case Kind::Button: {
        auto* button = new WrappingPushButton(caption, parent);
        // Inside a QDialog a push button starts as auto-default. Enter is left to the filter that
        // pressOnEnter installs.
        button->setAutoDefault(false);
        button->setDefault(false);
        widget = button;
        break;
    }
    case Kind::Frame: widget = new Frame(caption, parent); break;
    case Kind::Option: widget = new QRadioButton(caption, parent); break;
    case Kind::Outline: widget = new Outline(parent); break;
    case Kind::Picture: {
        auto* picture = new QLabel(parent);
        // The label stretches its pixmap to its own rectangle, so either banner fills the same
        // area.
        picture->setScaledContents(true);
        widget = picture;
        break;
    }
    }
    widget->setObjectName(fromUtf8(control.name));
    widget->setGeometry(pixels(control.rect));
    return widget;
}

// The widget made for a control whose kind, checked in the design, makes it a Widget.
template <typename Widget> Widget* madeFor(const Made& made, const design::Control& control)
{
    // Nothing is checked at run time: Widget must be the class createControl makes for this kind,
    // or a base of it, as QLineEdit is for ElidingLineEdit.
    return static_cast<Widget*>(made[design::indexOf(control)]);
}

template <typename Widget, std::size_t size>
void fill(Form1Controls& c, const std::array<Place<Widget>, size>& table, const Made& made)
{
    for (const Place<Widget>& place : table)
        c.*place.member = madeFor<Widget>(made, *place.control);
}

// The shared `size` parameter makes a group with more or fewer options than the inventory has room
// for a compile error.
template <typename Choice, std::size_t size>
void fill(OptionButtons<Choice, size>& buttons, const design::OptionGroup<Choice, size>& group,
    const Made& made)
{
    for (std::size_t i = 0; i < size; ++i)
        buttons[i]
            = { madeFor<QRadioButton>(made, *group.options[i].control), group.options[i].choice };
}

template <typename Choice, std::size_t size>
void makeGroup(QWidget* window, const OptionButtons<Choice, size>& options)
{
    QList<QRadioButton*> buttons;
    for (const OptionButton<Choice>& option : options)
        buttons << option.button;
    optionGroup(window, buttons);
}

void setTabOrder(const Made& made)
{
    std::vector<const design::Control*> stops;
    for (const design::Control& control : design::controls)
        if (design::takesFocus(control.kind))
            stops.push_back(&control);
    // The sort is not stable, so two controls with the same tabIndex could come out in either
    // order.
    std::ranges::sort(stops, {}, &design::Control::tabIndex);
    // Links neighbours in ascending order: stops A, B, C give the calls (A, B) and (B, C). With no
    // stop or just one, nothing is called.
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(
            made[design::indexOf(*stops[i - 1])], made[design::indexOf(*stops[i])]);
}

void describe(const Made& made, const calc::NumberText& numbers)
{
    for (const design::Control& control : design::controls) {
        QWidget* widget = made[design::indexOf(control)];
        // The numbers are written into the tooltip text here, once; a later change of number
        // format does not reach it.
        widget->setToolTip(fromUtf8(design::toolTip(control, numbers)));
        widget->setAccessibleDescription(fromUtf8(design::accessibleDescription(control)));
        // A picture has no text from which Qt could take a name, as it does for a button or a
        // label.
        if (control.kind == design::Kind::Picture)
            widget->setAccessibleName(fromUtf8(design::accessibleName(control)));
    }
    for (const design::FieldBox& box : design::fieldBoxes) {
        auto* textBox = madeFor<QLineEdit>(made, *box.textBox);
        madeFor<QLabel>(made, *box.label)->setBuddy(textBox);
        textBox->setAccessibleName(fromUtf8(design::accessibleName(*box.textBox)));
    }
}

} // namespace

Form1Controls buildControls(QWidget* window, const calc::NumberText& numbers)
{
    // Starts with null entries. Each kind has to appear in the list below, since describe uses the
    // widget of every control.
    Made made {};
    QList<QRadioButton*> options;
    QList<QPushButton*> buttons;
    // Creation order is stacking order: outlines, picture and labels lie beneath the rest.
    // Frames come before the options they hold.
    for (const Kind kind : { Kind::Outline, Kind::Picture, Kind::Label, Kind::Frame, Kind::Option,
             Kind::TextBox, Kind::Button }) {
        for (const design::Control& control : design::controls) {
            if (control.kind != kind)
                continue;
            // An option's frame is already in `made`, as frames have an earlier pass; in the
            // reverse order the parent would be null and the option a window of its own.
            const design::Control* container = design::containerOf(control);
            QWidget* widget
                = createControl(control, container ? made[design::indexOf(*container)] : window);
            made[design::indexOf(control)] = widget;
            if (kind == Kind::Option)
                options << static_cast<QRadioButton*>(widget);
            else if (kind == Kind::Button)
                buttons << static_cast<QPushButton*>(widget);
        }
    }

    Form1Controls c {};
    fill(c, textBoxPlaces, made);
    fill(c, picturePlaces, made);
    fill(c.voltageOptions, design::voltageGroup, made);
    fill(c.powerFactorOptions, design::powerFactorGroup, made);
    fill(c.systemOptions, design::systemGroup, made);
    for (std::size_t i = 0; i < design::commandButtons.size(); ++i)
        c.commandButtons[i] = { madeFor<QPushButton>(made, *design::commandButtons[i].button),
            design::commandButtons[i].command };

    makeGroup(window, c.voltageOptions);
    makeGroup(window, c.powerFactorOptions);
    makeGroup(window, c.systemOptions);
    styleOptions(window, options);
    pressOnEnter(window, buttons);

    auto* powerField = madeFor<QLineEdit>(made, *design::powerField.field);
    // Changes a copy of the field's palette, so the colours other than Base stay as they were.
    QPalette powerPalette = powerField->palette();
    powerPalette.setColor(QPalette::Base, toQColor(design::powerField.background));
    powerField->setPalette(powerPalette);

    auto* currentLabel = madeFor<QLabel>(made, *design::currentLabel.label);
    currentLabel->setFont(toQFont(design::currentLabel.font));
    // Replaces the left alignment createControl gives every label, and so has to come after it.
    currentLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    for (const design::OutlineLook& look : design::outlines)
        madeFor<Outline>(made, *look.outline)->setLook(look.corners, toQColor(look.line));

    c.Image1->setPixmap(bannerPixmap(window->devicePixelRatioF()));

    setTabOrder(made);
    describe(made, numbers);
    // The inventory only points to the widgets. The window owns them through their parents, so the
    // pointers are valid no longer than it lives.
    return c;
}

} // namespace ui
