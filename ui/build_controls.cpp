#include "ui/build_controls.h"

#include "ui/artwork.h"
#include "ui/button_keys.h"
#include "ui/design.h"
#include "ui/eliding_line_edit.h"
#include "ui/frame.h"
#include "ui/option_groups.h"
#include "ui/outline.h"
#include "ui/wrapping_push_button.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

using design::Kind;

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect pixels(const design::Twips& twips)
{
    return { design::toPixels(twips.left), design::toPixels(twips.top),
        design::toPixels(twips.width), design::toPixels(twips.height) };
}

QWidget* createControl(const design::Control& control, QWidget* parent)
{
    const QString caption = fromUtf8(control.caption);
    QWidget* widget = nullptr;
    switch (control.kind) {
    case Kind::TextBox: widget = new ElidingLineEdit(caption, parent); break;
    case Kind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = label;
        break;
    }
    case Kind::Button: {
        auto* button = new WrappingPushButton(caption, parent);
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
        picture->setScaledContents(true);
        widget = picture;
        break;
    }
    }
    widget->setObjectName(fromUtf8(control.name));
    widget->setGeometry(pixels(control.rect));
    return widget;
}

template <typename T> T* child(QWidget* window, std::string_view name)
{
    auto* widget = window->findChild<T*>(fromUtf8(name));
    Q_ASSERT(widget);
    return widget;
}

void setTabOrder(QWidget* window)
{
    std::vector<const design::Control*> stops;
    for (const design::Control& control : design::controls)
        if (control.kind == Kind::TextBox || control.kind == Kind::Button
            || control.kind == Kind::Option)
            stops.push_back(&control);
    std::ranges::sort(stops, {}, &design::Control::tabIndex);
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(
            child<QWidget>(window, stops[i - 1]->name), child<QWidget>(window, stops[i]->name));
}

void describe(Form1Controls& c, QWidget* window)
{
    for (const design::TextBoxLabel& pair : design::textBoxLabels) {
        auto* textBox = child<QLineEdit>(window, pair.textBox);
        auto* label = child<QLabel>(window, pair.label);
        label->setBuddy(textBox);
        textBox->setAccessibleName(label->text());
    }

    const QString systemFactor = QStringLiteral("k = 1,73 per Trifase, k = 1 per Monofase");
    c.Command1->setToolTip(
        QStringLiteral("Potenza Watt = Tensione × Corrente Ampere × Cosfi × k\n") + systemFactor);
    c.Command6->setToolTip(
        QStringLiteral("Corrente Ampere = Potenza Watt ÷ (Tensione × k × Cosfi)\n") + systemFactor);
    c.Command2->setToolTip(
        QStringLiteral("CDT percentuale = 100 × k × Corrente Ampere × R ÷ Tensione\n"
                       "R = 0,022 Ω·mm²/m × Lunghezza linea ÷ Sezione linea mmq\n")
        + systemFactor + QStringLiteral("; il Cosfi non entra nel calcolo"));
    const QString length = QStringLiteral(
        "Lunghezza della linea in metri, contata una volta sola.\n"
        "In Monofase (k = 1) inserire l'intera lunghezza del conduttore, andata e ritorno.");
    c.Label3->setToolTip(length);
    c.Text4->setToolTip(length);

    // Three buttons read "Clear": the tooltip and the description name the field each resets.
    for (const auto& [clear, resets] :
        { std::pair { c.Command3, QStringLiteral("Riporta a 0 Corrente Ampere") },
            std::pair { c.Command5, QStringLiteral("Riporta a 0 Potenza Watt") },
            std::pair { c.Command7, QStringLiteral("Svuota CDT percentuale") } }) {
        clear->setToolTip(resets);
        clear->setAccessibleDescription(resets);
    }
}

} // namespace

Form1Controls buildControls(QWidget* window)
{
    // Creation order is stacking order: outlines, picture and labels lie beneath the rest.
    // Frames come before the options they hold.
    for (const Kind kind : { Kind::Outline, Kind::Picture, Kind::Label, Kind::Frame, Kind::Option,
             Kind::TextBox, Kind::Button }) {
        for (const design::Control& control : design::controls) {
            if (control.kind != kind)
                continue;
            QWidget* parent
                = control.container.empty() ? window : child<QWidget>(window, control.container);
            createControl(control, parent);
        }
    }

    Form1Controls c {};
    c.Text1 = child<QLineEdit>(window, "Text1");
    c.Text2 = child<QLineEdit>(window, "Text2");
    c.Text3 = child<QLineEdit>(window, "Text3");
    c.Text4 = child<QLineEdit>(window, "Text4");
    c.Text5 = child<QLineEdit>(window, "Text5");
    c.Command1 = child<QPushButton>(window, "Command1");
    c.Command6 = child<QPushButton>(window, "Command6");
    c.Command2 = child<QPushButton>(window, "Command2");
    c.Command3 = child<QPushButton>(window, "Command3");
    c.Command5 = child<QPushButton>(window, "Command5");
    c.Command7 = child<QPushButton>(window, "Command7");
    c.Frame1 = child<QGroupBox>(window, "Frame1");
    c.Option2 = child<QRadioButton>(window, "Option2");
    c.Option1 = child<QRadioButton>(window, "Option1");
    c.Frame2 = child<QGroupBox>(window, "Frame2");
    c.Option10 = child<QRadioButton>(window, "Option10");
    c.Option11 = child<QRadioButton>(window, "Option11");
    c.Option12 = child<QRadioButton>(window, "Option12");
    c.Option13 = child<QRadioButton>(window, "Option13");
    c.Option14 = child<QRadioButton>(window, "Option14");
    c.Option3 = child<QRadioButton>(window, "Option3");
    c.Option4 = child<QRadioButton>(window, "Option4");
    c.Option5 = child<QRadioButton>(window, "Option5");
    c.Option6 = child<QRadioButton>(window, "Option6");
    c.Option7 = child<QRadioButton>(window, "Option7");
    c.Option8 = child<QRadioButton>(window, "Option8");
    c.Option9 = child<QRadioButton>(window, "Option9");
    c.Label1_0 = child<QLabel>(window, "Label1(0)");
    c.Label2 = child<QLabel>(window, "Label2");
    c.Label3 = child<QLabel>(window, "Label3");
    c.Label4 = child<QLabel>(window, "Label4");
    c.Label6 = child<QLabel>(window, "Label6");
    c.Shape1_1 = child<Outline>(window, "Shape1(1)");
    c.Shape1_0 = child<Outline>(window, "Shape1(0)");
    c.Shape3 = child<Outline>(window, "Shape3");
    c.Image1 = child<QLabel>(window, "Image1");

    // In the order of calc::SystemKind, calc::VoltageChoice and calc::PowerFactorChoice.
    c.systemGroup = optionGroup(window, { c.Option2, c.Option1 });
    c.voltageGroup
        = optionGroup(window, { c.Option10, c.Option11, c.Option12, c.Option13, c.Option14 });
    c.powerFactorGroup = optionGroup(
        window, { c.Option3, c.Option4, c.Option5, c.Option6, c.Option7, c.Option8, c.Option9 });
    styleOptions(window, window->findChildren<QRadioButton*>());
    pressOnEnter(window, window->findChildren<QPushButton*>());

    QPalette powerPalette = c.Text2->palette();
    powerPalette.setColor(QPalette::Base, QColor(192, 255, 192));
    c.Text2->setPalette(powerPalette);

    QFont verdana(QStringLiteral("Verdana"));
    verdana.setStyleHint(QFont::SansSerif);
    verdana.setPointSizeF(8.25);
    c.Label2->setFont(verdana);
    c.Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    const QColor magenta(255, 0, 255);
    c.Shape1_1->setLook(Outline::Corners::Rounded, magenta);
    c.Shape1_0->setLook(Outline::Corners::Rounded, magenta);
    // QPalette has no window-border role; Mid is the grey that frames use for their edges.
    c.Shape3->setLook(Outline::Corners::Square, window->palette().color(QPalette::Mid));

    c.Image1->setPixmap(bannerPixmap(window->devicePixelRatioF()));
    c.Image1->setAccessibleName(
        QStringLiteral("Vornalt — Corrente · Potenza · Caduta di tensione"));

    setTabOrder(window);
    describe(c, window);
    return c;
}

} // namespace ui
