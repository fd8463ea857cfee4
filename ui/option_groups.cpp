#include "ui/option_groups.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>

namespace ui {

namespace {

// The options stand in columns of unequal widths, where Qt's search by position would take
// Right from "12 V" up to the wider "24 V" above it. In a column, Right means Down.
class ColumnArrowKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right)
            return false;
        QKeyEvent vertical(QEvent::KeyPress, key->key() == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down,
            key->modifiers());
        QCoreApplication::sendEvent(watched, &vertical);
        return true;
    }
};

class OptionStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(
        PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_RadioButtonLabelSpacing)
            return 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

QButtonGroup* optionGroup(QWidget* window, const QList<QRadioButton*>& options)
{
    auto* group = new QButtonGroup(window);
    for (QRadioButton* option : options)
        group->addButton(option);
    // Qt moves the tab stop when an option takes the focus, which a selection made by the
    // program does not do.
    QObject::connect(group, &QButtonGroup::buttonToggled, group,
        [group](QAbstractButton* toggled, bool checked) {
            if (!checked)
                return;
            for (QAbstractButton* option : group->buttons())
                option->setFocusPolicy(option == toggled ? Qt::StrongFocus : Qt::ClickFocus);
        });
    return group;
}

void styleOptions(QWidget* window, const QList<QRadioButton*>& options)
{
    auto* arrowKeys = new ColumnArrowKeys(window);
    // A child made after the options, so the window deletes it after them.
    auto* style = new OptionStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    style->setParent(window);
    for (QRadioButton* option : options) {
        option->installEventFilter(arrowKeys);
        option->setStyle(style);
    }
}

} // namespace ui
