#pragma once

#include "calc/calc_state.h"

#include <QTimer>
#include <QWidget>

namespace ui {

/// Has screen readers say a short text that the user did not move to, such as a result written
/// into a field without the focus: Qt has no call for that. To AT-SPI (Orca) it is a
/// notification that shows with the text as its name; to UI Automation (NVDA, Narrator) the
/// same text comes as a notification event (see raiseSpokenText). It draws
/// nothing, takes no focus and stays out of the Tab order.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    /// Says `text` now, once, even when it is the text said last.
    void announce(const QString& text);

private:
    QTimer m_hide;
};

/// What is said of a field and the text a command left in it: its label and the text,
/// «Corrente Ampere 20», or that it is empty.
QString fieldAnnouncement(calc::Field field, const QString& text);

} // namespace ui
