#include "tests/support/window_driver.h"

#include "ui/wrapping_push_button.h"

#include <QAccessible>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

using support::control;

// Tooltips by object name.
using ToolTips = QMap<QString, QString>;

class WindowLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void design_data();
    void design();
    void noOtherControls();
    void window();
    void toolTips_data();
    void toolTips();
    void drawing();
    void stacking();
    void captionsFit();
    void optionCaptionsStandCloseToTheirCircles();
    void labelsStayClearOfOtherControls();
};

namespace {

// What the length field's tooltip and description say it takes: the whole conductor, out and
// back, where the drop counts the length once.
const QString lengthRule
    = "Lunghezza in metri del conduttore su cui cade la tensione:\nin Monofase l'intera "
      "lunghezza del conduttore, andata e ritorno (il doppio del percorso della linea);\nin "
      "Trifase la lunghezza della linea.";

// Twips to pixels at 96 dpi, to the nearest.
int px(int twips)
{
    return qRound(twips / 15.0);
}

// Colours as #rrggbb, compared at 8 bits a channel as the picture holds them.
QString pixel(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y)).name();
}

} // namespace

// The design's table, written out here once more: a typo in either copy shows.
void WindowLayoutTest::design_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips");

    const auto row = [](const char* name, const char* kind, const char* caption,
                         const char* container, int left, int top, int width, int height) {
        QTest::newRow(name) << kind << caption << container << QRect(left, top, width, height);
    };
    row("Text3", "QLineEdit", "0", "Form1", 5160, 240, 1000, 375);
    row("Text2", "QLineEdit", "0", "Form1", 6360, 240, 1095, 405);
    row("Label2", "QLabel", "Corrente Ampere", "Form1", 5160, 600, 975, 495);
    row("Label1(0)", "QLabel", "Potenza Watt", "Form1", 6360, 720, 1095, 495);
    row("Command3", "QPushButton", "Clear", "Form1", 5160, 1080, 975, 375);
    row("Command5", "QPushButton", "Clear", "Form1", 6480, 1080, 1000, 375);
    row("Frame2", "QGroupBox", "Tensione", "Form1", 240, 360, 1335, 2535);
    row("Option10", "QRadioButton", "400 V", "Frame2", 120, 360, 1095, 255);
    row("Option11", "QRadioButton", "230 V", "Frame2", 120, 600, 1095, 375);
    row("Option12", "QRadioButton", "110 V", "Frame2", 120, 960, 1095, 375);
    row("Option13", "QRadioButton", "24 V", "Frame2", 120, 1320, 1095, 375);
    row("Option14", "QRadioButton", "12 V", "Frame2", 120, 1680, 975, 375);
    row("Option3", "QRadioButton", "Cosfi 1", "Form1", 1920, 600, 855, 375);
    row("Option4", "QRadioButton", "Cosfi 0,95", "Form1", 1920, 960, 1215, 255);
    row("Option5", "QRadioButton", "Cosfi 0,9", "Form1", 1920, 1200, 1095, 255);
    row("Option6", "QRadioButton", "Cosfi 0,85", "Form1", 1920, 1440, 1095, 375);
    row("Option7", "QRadioButton", "Cosfi 0,8", "Form1", 1920, 1800, 1095, 255);
    row("Option8", "QRadioButton", "Cosfi 0,7", "Form1", 1920, 2040, 1215, 255);
    row("Option9", "QRadioButton", "Cosfi 0,6", "Form1", 1920, 2280, 1215, 255);
    row("Frame1", "QGroupBox", "Sistema", "Form1", 3360, 1080, 1575, 1815);
    row("Option2", "QRadioButton", "Trifase", "Frame1", 120, 360, 1335, 735);
    row("Option1", "QRadioButton", "Monofase", "Frame1", 120, 1080, 1215, 375);
    row("Command1", "QPushButton", "Calcola Potenza", "Form1", 360, 3120, 1125, 495);
    row("Command6", "QPushButton", "Calcola Corrente", "Form1", 1800, 3120, 975, 495);
    row("Text4", "QLineEdit", "1", "Form1", 960, 4080, 1215, 375);
    row("Label3", "QLabel", "Lunghezza linea", "Form1", 2280, 4080, 1455, 375);
    row("Text5", "QLineEdit", "1", "Form1", 960, 4800, 1215, 375);
    row("Label6", "QLabel", "Sezione linea mmq", "Form1", 2280, 4800, 1695, 375);
    row("Command2", "QPushButton", "Calcola CDT", "Form1", 3720, 5520, 975, 495);
    row("Command7", "QPushButton", "Clear", "Form1", 5160, 5520, 975, 495);
    row("Text1", "QLineEdit", "", "Form1", 3600, 6240, 1215, 375);
    row("Label4", "QLabel", "CDT percentuale", "Form1", 4920, 6240, 1575, 495);
    row("Shape1(1)", "ui::Outline", "", "Form1", 0, 120, 7815, 3735);
    row("Shape1(0)", "ui::Outline", "", "Form1", 360, 3960, 6375, 3135);
    row("Shape3", "ui::Outline", "", "Form1", 1800, 480, 1455, 2415);
    row("Image1", "QLabel", "", "Form1", 240, 7320, 5610, 1725);
}

void WindowLayoutTest::design()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, container);
    QFETCH(QRect, twips);

    ui::MainWindow window(calc::RegionalSettings::italian());
    auto* widget = control<QWidget>(window, QTest::currentDataTag());
    QVERIFY(widget);
    QVERIFY2(widget->inherits(qPrintable(kind)), widget->metaObject()->className());
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(widget->geometry(),
        QRect(px(twips.left()), px(twips.top()), px(twips.width()), px(twips.height())));

    QString shown;
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        shown = edit->text();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        shown = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        shown = button->text();
    else if (auto* frame = qobject_cast<QGroupBox*>(widget))
        shown = frame->title();
    QCOMPARE(shown, caption);

    // None is the window's default button (Enter), nor an auto-default one that would become
    // it; Return and Enter press a focused button all the same.
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void WindowLayoutTest::noOtherControls()
{
    ui::MainWindow window(calc::RegionalSettings::italian());
    QStringList named;
    // The focus ring and the screen readers' announcer are the window's, drawn over or beside
    // the design's controls.
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (!widget->objectName().startsWith("qt_") && !widget->inherits("ui::FocusRing")
            && !widget->inherits("ui::Announcer"))
            named << widget->objectName();
    QCOMPARE(named.size(), 36);
    named.removeDuplicates();
    QCOMPARE(named.size(), 36);
}

void WindowLayoutTest::window()
{
    ui::MainWindow window(calc::RegionalSettings::italian());

    QCOMPARE(window.objectName(), "Form1");
    QCOMPARE(window.windowTitle(), "Vornalt");
    QCOMPARE(window.size(), QSize(647, 616));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const QList<QSize> iconSizes = window.windowIcon().availableSizes();
    for (const QSize size : { QSize(32, 32), QSize(64, 64), QSize(128, 128) })
        QVERIFY2(iconSizes.contains(size), qPrintable(QString::number(size.width())));
    QVERIFY(!control<QLabel>(window, "Image1")->pixmap().isNull());

    QCOMPARE(window.font().pointSizeF(), 8.0);
    auto* current = control<QLabel>(window, "Label2");
    QCOMPARE(current->font().family(), "Verdana");
    QCOMPARE(current->font().pointSizeF(), 8.25);
    QCOMPARE(current->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    for (const char* label : { "Label1(0)", "Label3", "Label4", "Label6" })
        QVERIFY2(control<QLabel>(window, label)->wordWrap(), label);

    // Screen readers announce a text box by the label beside it.
    for (const auto& [name, label] : { std::pair { "Text1", "CDT percentuale" },
             std::pair { "Text2", "Potenza Watt" }, std::pair { "Text3", "Corrente Ampere" },
             std::pair { "Text4", "Lunghezza linea" }, std::pair { "Text5", "Sezione linea mmq" } })
        QCOMPARE(control<QLineEdit>(window, name)->accessibleName(), label);

    // The three Clear buttons are told apart by the field each resets, aloud as in their
    // tooltips; the length field says what length it takes.
    for (const auto& [name, resets] :
        { std::pair<const char*, QString> { "Command3", "Riporta a 0 Corrente Ampere" },
            { "Command5", "Riporta a 0 Potenza Watt" }, { "Command7", "Svuota CDT percentuale" },
            { "Text4", lengthRule } }) {
        auto* clear = control<QWidget>(window, name);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(clear)->text(QAccessible::Description), resets);
    }
}

// The tooltips carry the formulas, with their fixed numbers written as the settings write
// results, and the length's meaning; no other control has one.
void WindowLayoutTest::toolTips_data()
{
    QTest::addColumn<calc::RegionalSettings>("settings");
    QTest::addColumn<ToolTips>("toolTips");

    const auto toolTips = [](const QString& point) {
        const QString k = "k = 1" + point + "73 per Trifase, k = 1 per Monofase";
        const QString length = lengthRule;
        return ToolTips {
            { "Command1", "Potenza Watt = Tensione × Corrente Ampere × Cosfi × k\n" + k },
            { "Command6", "Corrente Ampere = Potenza Watt ÷ (Tensione × k × Cosfi)\n" + k },
            { "Command2",
                "CDT percentuale = 100 × k × Corrente Ampere × R ÷ Tensione\nR = 0" + point
                    + "022 Ω·mm²/m × Lunghezza linea ÷ Sezione linea mmq\n" + k
                    + "; il Cosfi non entra nel calcolo" },
            { "Command3", "Riporta a 0 Corrente Ampere" },
            { "Command5", "Riporta a 0 Potenza Watt" },
            { "Command7", "Svuota CDT percentuale" },
            { "Label3", length },
            { "Text4", length },
        };
    };
    QTest::newRow("it") << calc::RegionalSettings::italian() << toolTips(",");
    QTest::newRow("en") << calc::RegionalSettings::decimalPoint() << toolTips(".");
}

void WindowLayoutTest::toolTips()
{
    QFETCH(calc::RegionalSettings, settings);
    QFETCH(ToolTips, toolTips);

    ui::MainWindow window(settings);
    ToolTips shown;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (!widget->toolTip().isEmpty())
            shown[widget->objectName()] = widget->toolTip();
    QCOMPARE(shown, toolTips);
}

// What the window looks like where its colours and outlines are set, read from its picture.
void WindowLayoutTest::drawing()
{
    ui::MainWindow window(calc::RegionalSettings::italian());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    const QString white = "#ffffff";
    const QString magenta = "#ff00ff";

    QCOMPARE(pixel(image, 600, 300), white); // a bare spot of the window
    QCOMPARE(pixel(image, 470, 19), QColor(192, 255, 192).name()); // inside the power field
    QCOMPARE(pixel(image, 380, 19), window.palette().color(QPalette::Base).name()); // current

    // Shape1(1), 0,8 521x249: a 2-pixel line inside the rectangle, then white.
    QCOMPARE(pixel(image, 0, 130), magenta);
    QCOMPARE(pixel(image, 1, 130), magenta);
    QCOMPARE(pixel(image, 2, 130), white);
    QCOMPARE(pixel(image, 520, 130), magenta);
    QCOMPARE(pixel(image, 300, 256), magenta);
    QCOMPARE(pixel(image, 300, 257), white);
    QCOMPARE(pixel(image, 0, 8), white); // rounded: the corner itself stays white
    // The arcs have a radius of 10 pixels along the line's middle, 1 pixel in: the left edge's
    // outer column is the full magenta from 11 pixels under the outline's top on, not before.
    const auto firstFullRow = [&](int x, int top) {
        for (int y = top; y < top + 40; ++y)
            if (pixel(image, x, y) == magenta)
                return y - top;
        return -1;
    };
    QCOMPARE(firstFullRow(0, 8), 1 + 10);
    QCOMPARE(firstFullRow(24, 264), 1 + 10);
    // Shape1(0), 24,264 425x209.
    QCOMPARE(pixel(image, 24, 360), magenta);
    QCOMPARE(pixel(image, 25, 360), magenta);
    QCOMPARE(pixel(image, 26, 360), white);
    // Shape3, 120,32 97x161, square. Qt has no active-border colour: its line is the grey
    // that frames draw their edges in (the palette's Mid), 2 pixels wide just inside the
    // rectangle on every side, with its corners drawn too.
    const QString border = pixel(image, 120, 100);
    QCOMPARE(border, window.palette().color(QPalette::Mid).name());
    QVERIFY2(border != white && border != magenta, qPrintable(border));
    const auto across = [&](QPoint outside, QPoint inward) {
        QStringList colours;
        for (int i = 0; i < 4; ++i)
            colours << pixel(image, outside.x() + i * inward.x(), outside.y() + i * inward.y());
        return colours;
    };
    const QStringList edge { white, border, border, white };
    QCOMPARE(across({ 119, 100 }, { 1, 0 }), edge); // left
    QCOMPARE(across({ 217, 100 }, { -1, 0 }), edge); // right
    QCOMPARE(across({ 170, 31 }, { 0, 1 }), edge); // top
    QCOMPARE(across({ 170, 193 }, { 0, -1 }), edge); // bottom
    for (const QPoint corner :
        { QPoint(120, 32), QPoint(216, 32), QPoint(120, 192), QPoint(216, 192) })
        QCOMPARE(pixel(image, corner.x(), corner.y()), border);

    // The banner fills Image1, 16,488 374x115: its wordmark is dark.
    int dark = 0;
    for (int y = 488; y < 603; ++y)
        for (int x = 16; x < 390; ++x)
            dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    QVERIFY2(dark > 1000, qPrintable(QString::number(dark)));
}

// Outlines, labels and the picture lie beneath the other controls, as the labels under the
// Clear buttons need.
void WindowLayoutTest::stacking()
{
    ui::MainWindow window(calc::RegionalSettings::italian());
    int highestBeneath = -1;
    int lowestAbove = INT_MAX;
    const QObjectList& children = window.children();
    for (int i = 0; i < children.size(); ++i) {
        const auto* widget = qobject_cast<QWidget*>(children[i]);
        if (!widget)
            continue;
        if (widget->inherits("ui::Outline") || widget->inherits("QLabel"))
            highestBeneath = std::max(highestBeneath, i);
        else
            lowestAbove = std::min(lowestAbove, i);
    }
    QVERIFY(highestBeneath >= 0);
    QVERIFY(highestBeneath < lowestAbove);
}

// At 96 dpi with the window's own fonts, no caption is wider than its control, and a wrapped
// caption has the height it needs.
void WindowLayoutTest::captionsFit()
{
    ui::MainWindow window(calc::RegionalSettings::italian());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (auto* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(),
            static_cast<int>(Qt::TextWordWrap | label->alignment()), label->text());
        QVERIFY2(label->contentsRect().contains(needed),
            qPrintable(label->objectName()
                + QString(" needs %1x%2").arg(needed.width()).arg(needed.height())));
    }
    for (auto* pushButton : window.findChildren<QPushButton*>()) {
        auto* button = qobject_cast<ui::WrappingPushButton*>(pushButton);
        QVERIFY2(button, qPrintable(pushButton->objectName() + " does not wrap its caption"));
        const QRect area = button->captionArea();
        const QRect needed = button->fontMetrics().boundingRect(
            area, Qt::AlignCenter | Qt::TextWordWrap, button->text());
        QVERIFY2(area.contains(needed),
            qPrintable(button->objectName()
                + QString(" needs %1x%2 in %3x%4")
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(area.width())
                      .arg(area.height())));
    }
    // An option's caption is cut at the control's edge: its ink must end before it.
    for (auto* option : window.findChildren<QRadioButton*>()) {
        QStyleOptionButton style;
        style.initFrom(option);
        style.text = option->text();
        const QRect area
            = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
        const int inkEnd
            = area.left() + option->fontMetrics().tightBoundingRect(option->text()).right();
        QVERIFY2(inkEnd < option->width() && option->fontMetrics().height() <= option->height(),
            qPrintable(option->objectName()
                + QString(" ends at %1 of %2").arg(inkEnd).arg(option->width())));
    }
    for (auto* frame : window.findChildren<QGroupBox*>())
        QVERIFY2(
            frame->minimumSizeHint().width() <= frame->width(), qPrintable(frame->objectName()));
}

// A label lies beneath the controls around it (the power field's under its Clear button): its
// text, wrapped at its width in the window's own font, must end before any of them begins.
// The options keep a spacing of their own between circle and caption, narrower than the style's,
// which the longest captions need: the blank columns between the two, read off each option.
void WindowLayoutTest::optionCaptionsStandCloseToTheirCircles()
{
    ui::MainWindow window(calc::RegionalSettings::italian());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QRadioButton* option : window.findChildren<QRadioButton*>()) {
        // Checked, the circle is drawn whole; an unchecked one fades into the white at its edge.
        option->setChecked(true);
        const QImage image = option->grab().toImage();
        QList<bool> inked;
        for (int x = 0; x < image.width(); ++x) {
            bool ink = false;
            for (int y = 0; y < image.height() && !ink; ++y)
                ink = qGray(image.pixel(x, y)) < 200;
            inked << ink;
        }
        const qsizetype circleEnd = inked.indexOf(false, inked.indexOf(true));
        const qsizetype caption = inked.indexOf(true, circleEnd);
        QVERIFY2(circleEnd > 0 && caption > circleEnd, qPrintable(option->objectName()));
        // 3 pixels of spacing less the glyphs' side bearings; the style's own 6 leave 6 blank.
        QVERIFY2(caption - circleEnd <= 4,
            qPrintable(QString("%1: %2 blank columns")
                           .arg(option->objectName())
                           .arg(caption - circleEnd)));
    }
}

void WindowLayoutTest::labelsStayClearOfOtherControls()
{
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    const support::Controls controls(*window);

    for (auto* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QRect contents = label->contentsRect();
        const QRect lines = label->fontMetrics().boundingRect(
            QRect(contents.topLeft(), QSize(contents.width(), 10 * contents.height())),
            static_cast<int>(Qt::TextWordWrap | label->alignment()), label->text());
        // From the ink of the first line's tallest letter, where the design puts it, to the foot
        // of the last line, the room of its descenders included.
        const QFontMetrics metrics = label->fontMetrics();
        QRect text = lines.translated(label->pos());
        text.setTop(text.top() + metrics.ascent() + metrics.tightBoundingRect(label->text()).top());
        for (QWidget* other : controls.all) {
            if (other->inherits("QLabel") || other->inherits("ui::Outline"))
                continue;
            const QRect area(other->mapTo(window.get(), QPoint(0, 0)), other->size());
            QVERIFY2(!text.intersects(area),
                qPrintable(QString("%1 (%2, %3 lines in %4) reaches into %5")
                               .arg(label->objectName(), label->text())
                               .arg(lines.height() / metrics.lineSpacing())
                               .arg(QFontInfo(label->font()).family(), other->objectName())));
        }
    }
}

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
