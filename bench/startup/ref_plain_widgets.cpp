// The floor for the calculator's controls: the design's controls as stock widgets of the same
// kinds at the same positions, with their captions, and nothing styled, drawn or loaded on top.
#include "calc/calc_state.h"
#include "design/bindings.h"
#include "design/controls.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>
#include <string_view>

namespace {

// A text of the design as Qt holds it.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The options that a new state selects.
bool selectedAtStart(const design::Control& option)
{
    const calc::CalcState start;
    return &option == &design::systemGroup.optionOf(start.systemKind)
        || &option == &design::voltageGroup.optionOf(start.voltageChoice)
        || &option == &design::powerFactorGroup.optionOf(start.powerFactorChoice);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(fromUtf8(design::windowTitle));
    window.setFixedSize(
        design::toPixels(design::clientArea.width), design::toPixels(design::clientArea.height));

    std::array<QWidget*, design::controls.size()> made {};
    for (const design::Control& control : design::controls) {
        const design::Control* container = design::containerOf(control);
        QWidget* parent = container ? made[design::indexOf(*container)] : &window;
        const QString text = fromUtf8(control.caption);
        QWidget* widget = nullptr;
        switch (control.kind) {
        case design::Kind::TextBox: widget = new QLineEdit(text, parent); break;
        case design::Kind::Label: widget = new QLabel(text, parent); break;
        case design::Kind::Button: widget = new QPushButton(text, parent); break;
        case design::Kind::Frame: widget = new QGroupBox(text, parent); break;
        case design::Kind::Option: {
            auto* radio = new QRadioButton(text, parent);
            radio->setChecked(selectedAtStart(control));
            widget = radio;
            break;
        }
        case design::Kind::Picture: widget = new QLabel(parent); break;
        // Outlines are the window's own drawing, which this floor leaves out.
        case design::Kind::Outline: continue;
        }
        const design::Twips& rect = control.rect;
        widget->setGeometry(design::toPixels(rect.left), design::toPixels(rect.top),
            design::toPixels(rect.width), design::toPixels(rect.height));
        made[design::indexOf(control)] = widget;
    }
    window.show();
    return app.exec();
}
