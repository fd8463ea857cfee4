#pragma once

#include "calc/calc_error.h"
#include "calc/calc_state.h"
#include "calc/calculator.h"
#include "calc/commands.h"
#include "ui/form1_controls.h"
#include "ui/regional_settings.h"

#include <QWidget>

namespace ui {

class Announcer;

/// The calculator's window ("Form1"): a view of one calculator that hands it what the user
/// types, selects and presses, shows what it says, and reports failures.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    /// A window in the initial state, reading and writing numbers under the given settings.
    explicit MainWindow(
        calc::RegionalSettings settings = systemRegionalSettings(), QWidget* parent = nullptr);

    const calc::CalcState& state() const { return m_calculator.state(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Runs a button's command and shows its outcome.
    void press(calc::Command command);
    void showState();
    void showField(calc::Field field);
    void showOrigins();
    /// Has screen readers say the field and the text a command left in it.
    void announce(calc::Field field);
    void report(const calc::CalcError& error);

    calc::Calculator m_calculator;
    Form1Controls m_controls;
    Announcer* m_announcer = nullptr;
};

} // namespace ui
