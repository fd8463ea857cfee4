#pragma once

// What the window tests share: opening a window under given settings, typing into a field as a
// user does, and answering the message boxes the window opens.

#include "ui/main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace support {

/// A shown, active window under the given settings, with the focus where it starts.
inline std::unique_ptr<ui::MainWindow> openWindow(calc::RegionalSettings settings)
{
    auto window = std::make_unique<ui::MainWindow>(std::move(settings));
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the window did not become active");
    return window;
}

/// The window's control of that object name and class, or null.
template <typename T> T* control(QWidget& window, const QString& name)
{
    return window.findChild<T*>(name);
}

/// The names of the options checked in the window, sorted.
inline QStringList checkedOptions(QWidget& window)
{
    QStringList names;
    for (QRadioButton* option : window.findChildren<QRadioButton*>())
        if (option->isChecked())
            names << option->objectName();
    names.sort();
    return names;
}

/// The names of the options standing for a state's three selections, sorted.
inline QStringList optionsOf(const calc::CalcState& state)
{
    const QStringList systems { "Option2", "Option1" };
    const QStringList voltages { "Option10", "Option11", "Option12", "Option13", "Option14" };
    const QStringList factors { "Option3", "Option4", "Option5", "Option6", "Option7", "Option8",
        "Option9" };
    QStringList names { systems.at(static_cast<int>(state.systemKind)),
        voltages.at(static_cast<int>(state.voltageChoice)),
        factors.at(static_cast<int>(state.powerFactorChoice)) };
    names.sort();
    return names;
}

/// Replaces a field's text by keyboard: click into it, select all, then type (or delete).
inline void typeInto(QLineEdit* field, const QString& text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

/// Watches for modal message boxes from its creation on; it keeps what each one said and
/// closes it with the Return key, as a user would.
class MessageBoxAnswerer : public QObject
{
public:
    MessageBoxAnswerer() { watch(); }

    int count = 0;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

private:
    void watch()
    {
        QTimer::singleShot(0, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++count;
                title = box->windowTitle();
                text = box->text();
                icon = box->icon();
                QTest::keyClick(box, Qt::Key_Return);
            }
            watch();
        });
    }
};

} // namespace support
