// The floor for the calculator's controls: the same kinds and number of stock widgets at the
// calculator's positions, with its captions, and nothing styled, drawn or loaded on top.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

enum class Kind { LineEdit, Label, Button, Group, Radio };

struct Control
{
    Kind kind;
    const char* text;
    int left, top, width, height; // twips, relative to the parent
    int parent; // index of the group box in the table, or -1 for the window
    bool checked;
};

// clang-format off
constexpr Control controls[] = {
    { Kind::LineEdit, "0",                 5160,  240, 1000,  375, -1, false },
    { Kind::LineEdit, "0",                 6360,  240, 1095,  405, -1, false },
    { Kind::Label,    "Corrente Ampere",   5160,  600,  975,  495, -1, false },
    { Kind::Label,    "Potenza Watt",      6360,  720, 1095,  495, -1, false },
    { Kind::Button,   "Clear",             5160, 1080,  975,  375, -1, false },
    { Kind::Button,   "Clear",             6480, 1080, 1000,  375, -1, false },
    { Kind::Group,    "Tensione",           240,  360, 1335, 2535, -1, false },
    { Kind::Radio,    "400 V",              120,  360, 1095,  255,  6, false },
    { Kind::Radio,    "230 V",              120,  600, 1095,  375,  6, true  },
    { Kind::Radio,    "110 V",              120,  960, 1095,  375,  6, false },
    { Kind::Radio,    "24 V",               120, 1320, 1095,  375,  6, false },
    { Kind::Radio,    "12 V",               120, 1680,  975,  375,  6, false },
    { Kind::Radio,    "Cosfi 1",           1920,  600,  855,  375, -1, true  },
    { Kind::Radio,    "Cosfi 0,95",        1920,  960, 1215,  255, -1, false },
    { Kind::Radio,    "Cosfi 0,9",         1920, 1200, 1095,  255, -1, false },
    { Kind::Radio,    "Cosfi 0,85",        1920, 1440, 1095,  375, -1, false },
    { Kind::Radio,    "Cosfi 0,8",         1920, 1800, 1095,  255, -1, false },
    { Kind::Radio,    "Cosfi 0,7",         1920, 2040, 1215,  255, -1, false },
    { Kind::Radio,    "Cosfi 0,6",         1920, 2280, 1215,  255, -1, false },
    { Kind::Group,    "Sistema",           3360, 1080, 1575, 1815, -1, false },
    { Kind::Radio,    "Trifase",            120,  360, 1335,  735, 19, true  },
    { Kind::Radio,    "Monofase",           120, 1080, 1215,  375, 19, false },
    { Kind::Button,   "Calcola Potenza",    360, 3120, 1125,  495, -1, false },
    { Kind::Button,   "Calcola Corrente",  1800, 3120,  975,  495, -1, false },
    { Kind::LineEdit, "1",                  960, 4080, 1215,  375, -1, false },
    { Kind::Label,    "Lunghezza linea",   2280, 4080, 1455,  375, -1, false },
    { Kind::LineEdit, "1",                  960, 4800, 1215,  375, -1, false },
    { Kind::Label,    "Sezione linea mmq", 2280, 4800, 1695,  375, -1, false },
    { Kind::Button,   "Calcola CDT",       3720, 5520,  975,  495, -1, false },
    { Kind::Button,   "Clear",             5160, 5520,  975,  495, -1, false },
    { Kind::LineEdit, "",                  3600, 6240, 1215,  375, -1, false },
    { Kind::Label,    "CDT percentuale",   4920, 6240, 1575,  495, -1, false },
    { Kind::Label,    "",                   240, 7320, 5610, 1725, -1, false },
};
// clang-format on

constexpr int pixels(int twips)
{
    return twips / 15;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Vornalt"));
    window.setFixedSize(647, 616);

    QWidget* made[std::size(controls)] = {};
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        const Control& c = controls[i];
        QWidget* parent = c.parent < 0 ? &window : made[c.parent];
        const QString text = QString::fromUtf8(c.text);
        QWidget* widget = nullptr;
        switch (c.kind) {
        case Kind::LineEdit: widget = new QLineEdit(text, parent); break;
        case Kind::Label: widget = new QLabel(text, parent); break;
        case Kind::Button: widget = new QPushButton(text, parent); break;
        case Kind::Group: widget = new QGroupBox(text, parent); break;
        case Kind::Radio: {
            auto* radio = new QRadioButton(text, parent);
            radio->setChecked(c.checked);
            widget = radio;
            break;
        }
        }
        widget->setGeometry(pixels(c.left), pixels(c.top), pixels(c.width), pixels(c.height));
        made[i] = widget;
    }
    window.show();
    return app.exec();
}
