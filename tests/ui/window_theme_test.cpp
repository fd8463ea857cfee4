#include "tests/support/contrast.h"
#include "tests/support/window_driver.h"

#include "design/look.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMetaEnum>
#include <QRegion>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <map>

using support::contrast;
using support::control;

// The window is a fixed light design. A dark desktop palette, set before the window is built as
// a platform theme does, must not reach its texts; the window's message boxes still follow the
// desktop.
class WindowThemeTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void paletteIsTheDescriptions();
    void controlsDrawTheDescriptionsLook();
    void textsReadOnADarkDesktop();
    void selectedTextReadsAfterAFailure();
    void messageBoxesFollowTheDesktop();
    void fieldsKeepEveryBorderWhenAskedForTheWindowsStyle_data();
    void fieldsKeepEveryBorderWhenAskedForTheWindowsStyle();

private:
    QPalette m_desktop;
};

namespace {

// A dark theme as GTK's Adwaita dark gives it to Qt.
QPalette darkPalette()
{
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    for (const QPalette::ColorRole role :
        { QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText })
        dark.setColor(role, QColor(0xF3, 0xF3, 0xF3));
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::AlternateBase, QColor(60, 60, 60));
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    dark.setColor(QPalette::ToolTipBase, QColor(30, 30, 30));
    return dark;
}

struct Reading
{
    QRgb background;
    QRgb text;
    double ratio;
};

// Within `area`, the background is the colour most pixels have, and the text the pixel that
// stands out most from it: the core of a glyph's stroke.
Reading read(const QImage& image, const QRegion& area)
{
    std::map<QRgb, int> counts;
    for (const QRect& rect : area)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                ++counts[image.pixel(x, y) | 0xFF000000];
    Reading reading { 0, 0, 1 };
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            reading.background = colour;
        }
    }
    for (const auto& [colour, count] : counts) {
        if (const double ratio = contrast(colour, reading.background); ratio > reading.ratio) {
            reading.ratio = ratio;
            reading.text = colour;
        }
    }
    return reading;
}

// Where a control draws its text, in window coordinates.
QRect textArea(QWidget* widget)
{
    QRect area;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        area = label->fontMetrics().boundingRect(label->contentsRect(),
            static_cast<int>(Qt::TextWordWrap | label->alignment()), label->text());
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        // The title stands from 8 pixels in, over a gap in the frame's line.
        area = QRect(8, 0, frame->fontMetrics().horizontalAdvance(frame->title()),
            frame->fontMetrics().height());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const auto element = qobject_cast<QPushButton*>(button) ? QStyle::SE_PushButtonContents
                                                                : QStyle::SE_RadioButtonContents;
        area = button->style()->subElementRect(element, &option, button);
    } else {
        area = widget->rect().adjusted(3, 3, -3, -3);
    }
    area &= widget->rect();
    return { widget->mapTo(widget->window(), area.topLeft()), area.size() };
}

} // namespace

void WindowThemeTest::init()
{
    m_desktop = QApplication::palette();
    QApplication::setPalette(darkPalette());
}

void WindowThemeTest::cleanup()
{
    QApplication::setPalette(m_desktop);
}

// Each role by its name in the description, through Qt's own names for its roles, in every
// group, on the window and on a field that inherits it.
void WindowThemeTest::paletteIsTheDescriptions()
{
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    const QPalette shown = window->palette();
    const QPalette field = control<QLineEdit>(*window, "Text3")->palette();
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    const auto qt = [](design::Colour c) { return QColor(c.red, c.green, c.blue, c.alpha); };
    QStringList wrong;
    for (const design::RoleColour& entry : design::palette) {
        const QByteArray name(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
        bool known = false;
        const auto role = static_cast<QPalette::ColorRole>(roles.keyToValue(name, &known));
        QVERIFY2(known, name.constData());
        const auto disabled
            = std::ranges::find(design::disabledPalette, entry.name, &design::RoleColour::name);
        const QColor expected[] = { qt(entry.colour), qt(entry.colour),
            qt(disabled == design::disabledPalette.end() ? entry.colour : disabled->colour) };
        const QPalette::ColorGroup groups[]
            = { QPalette::Active, QPalette::Inactive, QPalette::Disabled };
        for (int g = 0; g < 3; ++g) {
            for (const QPalette* palette : { &shown, &field }) {
                if (palette->color(groups[g], role) != expected[g])
                    wrong << QString("%1, %2 group: %3, not %4")
                                 .arg(name.constData())
                                 .arg(QStringList { "Active", "Inactive", "Disabled" }[g])
                                 .arg(palette->color(groups[g], role).name(QColor::HexArgb),
                                     expected[g].name(QColor::HexArgb));
            }
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
}

// The power field's background, the outlines' colours, widths and corners, the frames' edges
// and the fonts, read from the window's picture and its widgets.
void WindowThemeTest::controlsDrawTheDescriptionsLook()
{
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    const QImage image = window->grab().toImage();
    const auto colourAt = [&](QPoint at) { return QColor(image.pixel(at)).name(QColor::HexRgb); };
    const auto name = [](design::Colour c) { return QColor(c.red, c.green, c.blue).name(); };
    const auto widget = [&](const design::Control* c) {
        return control<QWidget>(*window, support::fromUtf8(c->name));
    };

    // Its right end, where no text stands.
    const QRect power = widget(design::powerField.field)->geometry();
    QCOMPARE(
        colourAt({ power.right() - 4, power.center().y() }), name(design::powerField.background));

    for (const design::OutlineLook& look : design::outlines) {
        const QRect r = widget(look.outline)->geometry();
        const QString line = name(look.line);
        const int y = r.center().y();
        for (int i = 0; i < design::outlineWidth; ++i) {
            QCOMPARE(colourAt({ r.left() + i, y }), line);
            QCOMPARE(colourAt({ r.right() - i, y }), line);
        }
        QVERIFY(colourAt({ r.left() + design::outlineWidth, y }) != line);
        // A rounded corner leaves the rectangle's corner out; a square one draws it.
        QCOMPARE(colourAt(r.topLeft()) == line, look.corners == design::Corners::Square);
    }

    for (const char* frame : { "Frame1", "Frame2" }) {
        const auto* box = control<QWidget>(*window, frame);
        const QPoint left = box->mapTo(window.get(), QPoint(0, box->height() / 2));
        QCOMPARE(colourAt(left), name(design::colour(design::frameEdge.colour)));
        QVERIFY(colourAt(left + QPoint(design::frameEdge.width, 0))
            != name(design::colour(design::frameEdge.colour)));
    }

    // The dialog font is the first of the description's families that is installed.
    const QStringList installed = QFontDatabase::families();
    const auto first = std::ranges::find_if(design::dialogFont.families,
        [&](std::string_view family) { return installed.contains(support::fromUtf8(family)); });
    QVERIFY(first != design::dialogFont.families.end());
    for (const char* name : { "Text3", "Command1", "Label3", "Option1", "Frame1" }) {
        const QFont font = control<QWidget>(*window, name)->font();
        QCOMPARE(QFontInfo(font).family(), support::fromUtf8(*first));
        QCOMPARE(font.pointSizeF(), design::dialogFont.points);
    }
    const QFont current = widget(design::currentLabel.label)->font();
    QStringList families;
    for (const std::string_view family : design::currentLabel.font.families)
        families << support::fromUtf8(family);
    QCOMPARE(current.families(), families);
    QCOMPARE(current.pointSizeF(), design::currentLabel.font.points);
}

// WCAG AA asks 4.5:1 between a text and what lies behind it.
void WindowThemeTest::textsReadOnADarkDesktop()
{
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    support::typeInto(control<QLineEdit>(*window, "Text1"), "3");
    control<QWidget>(*window, "Command1")->setFocus(Qt::OtherFocusReason);
    const QImage image = window->grab().toImage();

    support::Controls controls(*window);
    // Labels lie beneath the other controls: what these cover of a label is not its text.
    QRegion above;
    for (QWidget* widget : controls.all)
        if (widget->parentWidget() == window.get() && !widget->inherits("QLabel")
            && !widget->inherits("ui::Outline"))
            above += widget->geometry();

    int measured = 0;
    QStringList faint;
    for (QWidget* widget : controls.all) {
        if (widget->objectName() == "Image1" || widget->inherits("ui::Outline"))
            continue;
        QRegion area = textArea(widget);
        if (widget->inherits("QLabel"))
            area -= above;
        const Reading reading = read(image, area);
        if (reading.ratio < 4.5)
            faint << QString("%1: %2 on %3, %4:1")
                         .arg(widget->objectName(), QColor(reading.text).name(),
                             QColor(reading.background).name())
                         .arg(reading.ratio, 0, 'f', 2);
        ++measured;
    }
    QCOMPARE(measured, 32); // 5 fields, 5 labels, 2 frames, 14 options, 6 buttons
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join("; ")));
}

// After a failure the faulty field's text is selected, for the user to type over: it must stay
// readable on the window's own blue, not the desktop's. White on that blue stands at 3.7:1, above
// the 3:1 that WCAG asks of a control's state.
void WindowThemeTest::selectedTextReadsAfterAFailure()
{
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    auto* power = control<QLineEdit>(*window, "Text2");
    support::typeInto(power, "WWWWWWWWWWWWWWWWWW");
    support::MessageBoxCloser boxes;
    QTest::mouseClick(control<QPushButton>(*window, "Command6"), Qt::LeftButton);
    QCOMPARE(boxes.closed().size(), 1);
    QCOMPARE(power->selectedText(), power->text());

    // The text is wider than the field, so the selection fills it from side to side; the band
    // across its middle crosses every letter.
    const QImage image = power->grab().toImage();
    const QRect band(4, power->height() / 2 - 2, power->width() - 8, 4);
    const Reading reading = read(image, QRegion(band));
    QCOMPARE(QColor(reading.background).name(), QColor(48, 140, 198).name());
    QVERIFY2(reading.ratio >= 3,
        qPrintable(QString("%1 on %2, %3:1")
                       .arg(QColor(reading.text).name(), QColor(reading.background).name())
                       .arg(reading.ratio, 0, 'f', 2)));
}

void WindowThemeTest::messageBoxesFollowTheDesktop()
{
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    QPalette shown;
    QTimer::singleShot(0, window.get(), [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->palette();
        box->reject();
    });
    support::typeInto(control<QLineEdit>(*window, "Text2"), "");
    QTest::mouseClick(control<QPushButton>(*window, "Command6"), Qt::LeftButton);

    QCOMPARE(shown.color(QPalette::Window), darkPalette().color(QPalette::Window));
    QCOMPARE(shown.color(QPalette::WindowText), darkPalette().color(QPalette::WindowText));
}

// The Windows style draws a field's bottom and right edges in the palette's Light and Window
// colours, which on the white window left them invisible; the window draws with Fusion all the
// same, which keeps them.
void WindowThemeTest::fieldsKeepEveryBorderWhenAskedForTheWindowsStyle_data()
{
    QTest::addColumn<QString>("field");
    for (const char* name : { "Text1", "Text2", "Text3", "Text4", "Text5" })
        QTest::newRow(name) << name;
}

void WindowThemeTest::fieldsKeepEveryBorderWhenAskedForTheWindowsStyle()
{
    QFETCH(QString, field);

    const QString desktopStyle = QApplication::style()->name();
    QApplication::setStyle(QStyleFactory::create("Windows"));
    const auto restore = qScopeGuard([&] { QApplication::setStyle(desktopStyle); });
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    auto* box = control<QLineEdit>(*window, field);
    QCOMPARE(QApplication::style()->name().toLower(), "windows");
    QCOMPARE(box->style()->name().toLower(), "fusion");
    const QImage image = box->grab().toImage();
    const QRgb white = qRgb(255, 255, 255);

    // Each edge's outer line, without the corners, must stand out from the window's white all
    // along: 1.2:1 is well above the 1:1 of a missing line, and below the faintest grey (227)
    // a classic 3D frame uses.
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    const std::pair<const char*, QLine> edges[] = { { "top", QLine(2, 0, right - 2, 0) },
        { "left", QLine(0, 2, 0, bottom - 2) }, { "bottom", QLine(2, bottom, right - 2, bottom) },
        { "right", QLine(right, 2, right, bottom - 2) } };
    QStringList faint;
    for (const auto& [name, line] : edges) {
        double weakest = 21;
        for (int x = line.x1(); x <= line.x2(); ++x)
            for (int y = line.y1(); y <= line.y2(); ++y)
                weakest = std::min(weakest, contrast(image.pixel(x, y), white));
        if (weakest < 1.2)
            faint << QString("%1 %2:1").arg(name).arg(weakest, 0, 'f', 2);
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(", ")));
}

QTEST_MAIN(WindowThemeTest)
#include "window_theme_test.moc"
