#include "tests/support/contrast.h"
#include "tests/support/window_driver.h"

#include "design/controls.h"

#include <QImage>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

using support::fromUtf8;

// The control with the focus must show it from the first paint on, with no key pressed yet:
// the pixels that change when it takes the focus must stand out at least 3 : 1 from what they
// replace and go all round the control (an option's caption), at least 2 pixels wide on every
// side.
class WindowFocusTest : public QObject
{
    Q_OBJECT

private slots:
    void focusShows_data();
    void focusShows();
    void startFocusShows();
};

namespace {

constexpr double leastContrast = 3;
constexpr int leastWidth = 2;
// How far outside a control its indicator is looked for.
constexpr int margin = 6;
// The corners of a ring may be rounded: a side is measured between them.
constexpr int corner = 3;

QRect inWindow(const QWidget* widget)
{
    return { widget->mapTo(widget->window(), QPoint(0, 0)), widget->size() };
}

// The pixels of `area` where two pictures differ.
QRect differences(const QImage& a, const QImage& b, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// What the indicator must go round, in the unfocused window `unfocused`: the whole of what a
// button or a field draws, an option's caption (its circle stands 2 pixels from the next
// option's, too close for a ring).
QRect mustEnclose(QWidget* control, const QImage& unfocused)
{
    const QRect area = inWindow(control);
    if (auto* option = qobject_cast<QRadioButton*>(control)) {
        const QString caption = option->text();
        option->setText(QString());
        const QImage withoutCaption = control->window()->grab().toImage();
        option->setText(caption);
        return differences(unfocused, withoutCaption, area);
    }
    QImage blank(unfocused.size(), unfocused.format());
    blank.fill(Qt::white);
    return differences(unfocused, blank, area);
}

struct Indicator
{
    int width = 0; // the thinnest the changed pixels stand along a side, from the outside in
    double weakest = 0; // the lowest contrast among the pixels of that outer band
    QRect box; // the changed pixels' bounds
    QRect drawn; // what it must go round
    QString thinnest; // the side where the width was found
};

// Compares the window grabbed with the control focused and with no focus.
Indicator measure(const QImage& focused, const QImage& unfocused, QWidget* control)
{
    Indicator found;
    const QRect controlRect = inWindow(control);
    const QRect area = controlRect.adjusted(-margin, -margin, margin, margin) & focused.rect();
    const auto strong = [&](int x, int y) {
        return area.contains(x, y)
            && support::contrast(focused.pixel(x, y), unfocused.pixel(x, y)) >= leastContrast;
    };
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (strong(x, y))
                found.box |= QRect(x, y, 1, 1);
    found.drawn = mustEnclose(control, unfocused);
    if (found.box.isEmpty())
        return found;

    const QRect& b = found.box;
    struct Side
    {
        const char* name;
        QPoint start; // the first outer pixel of the side, past its corner
        QPoint along;
        QPoint inward;
        int length;
    };
    const Side sides[] = {
        { "top", { b.left() + corner, b.top() }, { 1, 0 }, { 0, 1 }, b.width() - 2 * corner },
        { "bottom", { b.left() + corner, b.bottom() }, { 1, 0 }, { 0, -1 },
            b.width() - 2 * corner },
        { "left", { b.left(), b.top() + corner }, { 0, 1 }, { 1, 0 }, b.height() - 2 * corner },
        { "right", { b.right(), b.top() + corner }, { 0, 1 }, { -1, 0 }, b.height() - 2 * corner },
    };
    found.width = std::min(b.width(), b.height());
    found.weakest = 21;
    for (const Side& side : sides) {
        for (int i = 0; i < side.length; ++i) {
            const QPoint outer = side.start + side.along * i;
            int run = 0;
            while (run < found.width
                && strong(outer.x() + side.inward.x() * run, outer.y() + side.inward.y() * run))
                ++run;
            if (run < found.width) {
                found.width = run;
                found.thinnest
                    = QString("%1 at %2,%3").arg(side.name).arg(outer.x()).arg(outer.y());
            }
            for (int depth = 0; depth < leastWidth; ++depth) {
                const QPoint p = outer + side.inward * depth;
                found.weakest = std::min(
                    found.weakest, support::contrast(focused.pixel(p), unfocused.pixel(p)));
            }
        }
    }
    return found;
}

void check(const Indicator& indicator, const QString& name)
{
    qInfo("%s: %d px wide, %.1f : 1 at the weakest of its outer %d px, around %d,%d %dx%d",
        qPrintable(name), indicator.width, indicator.weakest, leastWidth, indicator.box.x(),
        indicator.box.y(), indicator.box.width(), indicator.box.height());
    QVERIFY2(!indicator.box.isEmpty(), qPrintable(name + ": nothing changes 3 : 1 with the focus"));
    QVERIFY2(indicator.box.contains(indicator.drawn),
        qPrintable(QString("%1: the indicator %2,%3 %4x%5 does not go round the control's %6,%7 "
                           "%8x%9")
                       .arg(name)
                       .arg(indicator.box.x())
                       .arg(indicator.box.y())
                       .arg(indicator.box.width())
                       .arg(indicator.box.height())
                       .arg(indicator.drawn.x())
                       .arg(indicator.drawn.y())
                       .arg(indicator.drawn.width())
                       .arg(indicator.drawn.height())));
    QVERIFY2(indicator.width >= leastWidth,
        qPrintable(
            QString("%1: %2 px wide (%3)").arg(name).arg(indicator.width).arg(indicator.thinnest)));
}

QImage withoutFocus(QWidget& window)
{
    if (QWidget* focused = window.focusWidget())
        focused->clearFocus();
    return window.grab().toImage();
}

} // namespace

void WindowFocusTest::focusShows_data()
{
    QTest::addColumn<QString>("name");
    for (const design::Control& control : design::controls)
        if (design::takesFocus(control.kind))
            QTest::newRow(qPrintable(fromUtf8(control.name))) << fromUtf8(control.name);
}

// Focused as a click or the program focuses it, with no key pressed: some styles draw their
// focus frame only after the keyboard moved the focus.
void WindowFocusTest::focusShows()
{
    QFETCH(QString, name);
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    auto* widget = support::control<QWidget>(*window, name);
    QVERIFY(widget);
    const QImage unfocused = withoutFocus(*window);
    widget->setFocus(Qt::OtherFocusReason);
    QVERIFY(widget->hasFocus());
    const QImage focused = window->grab().toImage();
    check(measure(focused, unfocused, widget), name);
}

// The start button has the focus before the window first shows.
void WindowFocusTest::startFocusShows()
{
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    auto* start = support::control<QWidget>(*window, "Command1");
    QVERIFY(start->hasFocus());
    const QImage atStart = window->grab().toImage();
    check(measure(atStart, withoutFocus(*window), start), "Command1 at the start");
}

QTEST_MAIN(WindowFocusTest)
#include "window_focus_test.moc"
