#pragma once

#include "calc/calc_state.h"
#include "calc/calculations.h"
#include "calc/number_text.h"
#include "ui/regional_settings.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {

class Outline;

/// The controls of the window, by their names in the design; the window owns them all.
struct Form1Controls
{
    // Fields of the calculator's state.
    QLineEdit* Text1; // voltage drop, %
    QLineEdit* Text2; // power, W
    QLineEdit* Text3; // current, A
    QLineEdit* Text4; // line length, m
    QLineEdit* Text5; // cross-section, mm²

    QPushButton* Command1; // Calcola Potenza
    QPushButton* Command6; // Calcola Corrente
    QPushButton* Command2; // Calcola CDT
    QPushButton* Command3; // Clear of the current field
    QPushButton* Command5; // Clear of the power field
    QPushButton* Command7; // Clear of the voltage-drop field

    QGroupBox* Frame1; // Sistema
    QRadioButton* Option2; // Trifase
    QRadioButton* Option1; // Monofase

    QGroupBox* Frame2; // Tensione
    QRadioButton* Option10; // 400 V
    QRadioButton* Option11; // 230 V
    QRadioButton* Option12; // 110 V
    QRadioButton* Option13; // 24 V
    QRadioButton* Option14; // 12 V

    // Power factor, standing on the window inside Shape3.
    QRadioButton* Option3; // Cosfi 1
    QRadioButton* Option4; // Cosfi 0,95
    QRadioButton* Option5; // Cosfi 0,9
    QRadioButton* Option6; // Cosfi 0,85
    QRadioButton* Option7; // Cosfi 0,8
    QRadioButton* Option8; // Cosfi 0,7
    QRadioButton* Option9; // Cosfi 0,6

    QLabel* Label1_0; // Potenza Watt
    QLabel* Label2; // Corrente Ampere
    QLabel* Label3; // Lunghezza linea
    QLabel* Label4; // CDT percentuale
    QLabel* Label6; // Sezione linea mmq

    Outline* Shape1_1; // around the power and current area
    Outline* Shape1_0; // around the voltage-drop area
    Outline* Shape3; // around the power-factor options
    QLabel* Image1; // banner

    // The option groups, with the ids of the calc choices they select.
    QButtonGroup* systemGroup;
    QButtonGroup* voltageGroup;
    QButtonGroup* powerFactorGroup;
};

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
    void computePower();
    void computeCurrent();
    void computeVoltageDrop();
    void clearCurrent();
    void clearPower();
    void clearVoltageDrop();

    void selectSystem(int choice);
    void selectVoltage(int choice);
    void selectPowerFactor(int choice);

    void run(calc::CommandResult (*command)(calc::CalcState&, const calc::NumberText&));
    void showState();
    void report(const calc::CalcError& error);
    std::array<QLineEdit*, 5> textBoxes() const;

    calc::CalcState m_state;
    calc::NumberText m_numbers;
    Form1Controls m_controls;
};

} // namespace ui
