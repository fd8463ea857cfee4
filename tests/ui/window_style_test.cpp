#include "tests/support/contrast.h"
#include "tests/support/window_driver.h"

#include "ui/wrapping_push_button.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRegion>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

using support::control;

// A user may ask any Qt program for another style (QT_STYLE_OVERRIDE, as some desktops set for
// every Qt program, or -style), which becomes the application's style before the window is
// built. Under each style installed here, and under the ones Debian ships whether installed or
// not, the window's texts must read at 4.5:1 (WCAG AA) against what lies behind them, and its
// captions must stand whole on the lines the design gives them.
class WindowStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textsRead_data();
    void textsRead();
    void captionsFit_data();
    void captionsFit();

private:
    QString m_startStyle;
};

namespace {

// Qt's own styles and adwaita-qt6's, which Debian ships.
constexpr const char* debianStyles[] = { "Fusion", "Windows", "Adwaita", "Adwaita-Dark" };

void addStyleRows()
{
    QTest::addColumn<QString>("style");
    QStringList styles;
    for (const char* style : debianStyles)
        styles << style;
    for (const QString& key : QStyleFactory::keys())
        if (!styles.contains(key, Qt::CaseInsensitive))
            styles << key;
    for (const QString& style : styles)
        QTest::newRow(qPrintable(style)) << style;
}

// Makes `style` the application's, as QT_STYLE_OVERRIDE or -style would; false when Qt finds no
// such style here.
bool askFor(const QString& style)
{
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        return false;
    QApplication::setStyle(QStyleFactory::create(style));
    return QApplication::style()->name().compare(style, Qt::CaseInsensitive) == 0;
}

#define ASK_FOR_STYLE(style)                                                                       \
    do {                                                                                           \
        if (!askFor(style))                                                                        \
            QSKIP(qPrintable(QStringLiteral("the style %1 is not installed here (Debian's "        \
                                            "adwaita-qt6 brings Adwaita and Adwaita-Dark)")        \
                                 .arg(style)));                                                    \
    } while (false)

// The controls that show a text: every named one but the banner and the outlines.
QList<QWidget*> textControls(QWidget& window)
{
    QList<QWidget*> shown;
    for (QWidget* widget : support::Controls(window).all)
        if (widget->objectName() != "Image1" && !widget->inherits("ui::Outline"))
            shown << widget;
    return shown;
}

QString caption(QWidget* widget)
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        return frame->title();
    return {};
}

void setCaption(QWidget* widget, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(widget))
        frame->setTitle(text);
}

// What of a control the window shows, in window coordinates: its rectangle less its children
// and the controls stacked above it.
QRegion shownArea(QWidget* widget)
{
    QWidget* window = widget->window();
    const auto inWindow
        = [window](QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    QRegion area = inWindow(widget);
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        area -= inWindow(child);
    const QObjectList& siblings = widget->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i)
        if (auto* above = qobject_cast<QWidget*>(siblings[i]); above && above->isVisible())
            area -= inWindow(above);
    return area;
}

struct Reading
{
    int textPixels = 0;
    double ratio = 0; // of the text pixel that stands out most from what lies behind it
    QRgb text = 0;
    QRgb background = 0;
};

// The text's pixels are those that change when the text is taken away; each is measured against
// the same pixel without the text.
Reading read(const QImage& withText, const QImage& without, const QRegion& area)
{
    Reading reading;
    for (const QRect& rect : area) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb text = withText.pixel(x, y);
                const QRgb background = without.pixel(x, y);
                if (text == background)
                    continue;
                ++reading.textPixels;
                if (const double ratio = support::contrast(text, background); ratio > reading.ratio)
                    reading = { reading.textPixels, ratio, text, background };
            }
        }
    }
    return reading;
}

// How a caption is laid out in the rectangle its control gives it.
struct Fit
{
    QRect area; // where the control draws it, in the control's coordinates
    QRect needed; // what the caption takes there, wrapped at words where the control wraps
    int lines = 1;
};

Fit fitOf(QWidget* widget)
{
    const QFontMetrics metrics = widget->fontMetrics();
    const QString text = caption(widget);
    const auto wrapped = [&](const QRect& area, int alignment) {
        const QRect needed = metrics.boundingRect(
            QRect(area.topLeft(), QSize(area.width(), 10000)), alignment | Qt::TextWordWrap, text);
        return Fit { area, needed, qRound(needed.height() / double(metrics.lineSpacing())) };
    };
    if (auto* button = qobject_cast<ui::WrappingPushButton*>(widget))
        return wrapped(button->captionArea(), Qt::AlignHCenter | Qt::AlignTop);
    if (auto* label = qobject_cast<QLabel*>(widget))
        return wrapped(label->contentsRect(), static_cast<int>(label->alignment()));
    if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        QStyleOptionButton styleOption;
        styleOption.initFrom(option);
        styleOption.text = text;
        const QRect contents
            = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, option);
        // The style centres the line in its contents.
        const QRect line(
            contents.left(), contents.center().y() - metrics.height() / 2, 0, metrics.height());
        return { contents, line.adjusted(0, 0, metrics.horizontalAdvance(text), 0) };
    }
    if (qobject_cast<QGroupBox*>(widget)) {
        // ui::Frame sets its title into the top line, 6 pixels in and 2 on either side.
        const QRect title(8, 0, metrics.horizontalAdvance(text), metrics.height());
        return { widget->rect().adjusted(8, 0, -2, 0), title };
    }
    return {};
}

} // namespace

void WindowStyleTest::initTestCase()
{
    m_startStyle = QApplication::style()->name();
}

void WindowStyleTest::cleanupTestCase()
{
    QApplication::setStyle(m_startStyle);
}

void WindowStyleTest::textsRead_data()
{
    addStyleRows();
}

void WindowStyleTest::textsRead()
{
    QFETCH(QString, style);
    ASK_FOR_STYLE(style);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    support::typeInto(control<QLineEdit>(*window, "Text1"), "2,5");
    // No focus frame nor caret: they would count as text.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    const QList<QWidget*> controls = textControls(*window);
    const QImage withText = window->grab().toImage();
    QStringList captions;
    for (QWidget* widget : controls) {
        captions << caption(widget);
        setCaption(widget, QString());
    }
    const QImage without = window->grab().toImage();
    for (qsizetype i = 0; i < controls.size(); ++i)
        setCaption(controls[i], captions[i]);

    QStringList faint;
    QString weakest;
    double lowest = 21;
    for (QWidget* widget : controls) {
        const Reading reading = read(withText, without, shownArea(widget));
        const QString figure = QString("%1: %2 on %3, %4:1")
                                   .arg(widget->objectName(), QColor(reading.text).name(),
                                       QColor(reading.background).name())
                                   .arg(reading.ratio, 0, 'f', 2);
        if (reading.textPixels == 0)
            faint << widget->objectName() + ": no text drawn";
        else if (reading.ratio < 4.5)
            faint << figure;
        if (reading.textPixels > 0 && reading.ratio < lowest) {
            lowest = reading.ratio;
            weakest = figure;
        }
    }
    QCOMPARE(controls.size(), 32); // 5 fields, 5 labels, 2 frames, 14 options, 6 buttons
    qInfo("%s: the faintest text is %s", qPrintable(style), qPrintable(weakest));
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join("; ")));
}

void WindowStyleTest::captionsFit_data()
{
    addStyleRows();
}

void WindowStyleTest::captionsFit()
{
    QFETCH(QString, style);
    ASK_FOR_STYLE(style);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    const QStringList twoLines { "Calcola Potenza", "Calcola Corrente", "Corrente Ampere" };
    QStringList cut;
    QString tightest;
    int leastRoom = 1000;
    int captions = 0;
    for (QWidget* widget : textControls(*window)) {
        if (qobject_cast<QLineEdit*>(widget))
            continue;
        ++captions;
        const QString text = caption(widget);
        const Fit fit = fitOf(widget);
        const int lines = twoLines.contains(text) ? 2 : 1;
        const QString where
            = QString("%1 «%2» needs %3 in %4")
                  .arg(widget->objectName(), text,
                      QString("%1x%2").arg(fit.needed.width()).arg(fit.needed.height()),
                      QString("%1x%2").arg(fit.area.width()).arg(fit.area.height()));
        if (fit.lines != lines)
            cut << QString("%1: on %2 lines, not %3").arg(where).arg(fit.lines).arg(lines);
        else if (!fit.area.contains(fit.needed) || !widget->rect().contains(fit.area))
            cut << where + ": cut";
        const int room = std::min(
            fit.area.right() - fit.needed.right(), fit.area.bottom() - fit.needed.bottom());
        if (room < leastRoom) {
            leastRoom = room;
            tightest = where;
        }
        if (auto* option = qobject_cast<QRadioButton*>(widget)) {
            QStyleOptionButton styleOption;
            styleOption.initFrom(option);
            const QRect indicator = option->style()->subElementRect(
                QStyle::SE_RadioButtonIndicator, &styleOption, option);
            if (!option->rect().contains(indicator) || indicator.right() >= fit.area.left())
                cut << QString("%1: the indicator %2,%3 %4x%5 stands over the caption or out of "
                               "the control")
                           .arg(option->objectName())
                           .arg(indicator.x())
                           .arg(indicator.y())
                           .arg(indicator.width())
                           .arg(indicator.height());
        }
    }
    QCOMPARE(captions, 27); // 5 labels, 2 frames, 14 options, 6 buttons
    qInfo("%s: the tightest caption is %s (%d px to spare)", qPrintable(style),
        qPrintable(tightest), leastRoom);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
}

QTEST_MAIN(WindowStyleTest)
#include "window_style_test.moc"
