#pragma once

#include "calc/calc_error.h"
#include "calc/calc_state.h"
#include "calc/number_text.h"
#include "calc/result_origin.h"
#include "design/bindings.h"
#include "ui/form1_controls.h"
#include "ui/regional_settings.h"

#include <QWidget>

namespace ui {

class Announcer;

/// The calculator's window ("Form1"): a view of one CalcState that runs the commands of its
/// buttons on it and reports their failures.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    /// A window in the initial state, reading and writing numbers under the given settings.
    explicit MainWindow(
        calc::RegionalSettings settings = systemRegionalSettings(), QWidget* parent = nullptr);

    const calc::CalcState& state() const { return m_state; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Run = void (MainWindow::*)();

    /// The member function that runs a command of the design.
    static Run runs(design::Command command);

    void computePower();
    void computeCurrent();
    void computeVoltageDrop();
    void clearCurrent();
    void clearPower();
    void clearVoltageDrop();

    void finish(calc::Operation operation);
    void showState();
    void showOrigins();
    /// Has screen readers say the field and the text a command left in it.
    void announce(calc::Field field);
    void report(const calc::CalcError& error);

    calc::CalcState m_state;
    calc::ResultOrigins m_origins;
    calc::NumberText m_numbers;
    Form1Controls m_controls;
    Announcer* m_announcer = nullptr;
};

} // namespace ui
