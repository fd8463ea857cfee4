#include "ui/main_window.h"

#include "ui/accessibility.h"
#include "ui/artwork.h"
#include "ui/build_controls.h"
#include "ui/design.h"
#include "ui/failure_message.h"
#include "ui/look.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

MainWindow::MainWindow(calc::RegionalSettings settings, QWidget* parent)
    : QWidget(parent)
    , m_numbers(std::move(settings))
{
    installAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vornalt"));
    setWindowIcon(vornaltIcon());
    setFixedSize(
        design::toPixels(design::clientArea.width), design::toPixels(design::clientArea.height));

    // A fixed light design: a dark desktop palette would put light texts on its white.
    setPalette(lightPalette());
    // The layout was drawn for a narrow 8-point dialog font; wider or larger ones would wrap
    // captions onto the controls below them.
    setFont(dialogFont(QApplication::font(this)));

    m_controls = buildControls(this);

    connect(m_controls.Command1, &QPushButton::clicked, this, &MainWindow::computePower);
    connect(m_controls.Command6, &QPushButton::clicked, this, &MainWindow::computeCurrent);
    connect(m_controls.Command2, &QPushButton::clicked, this, &MainWindow::computeVoltageDrop);
    connect(m_controls.Command3, &QPushButton::clicked, this, &MainWindow::clearCurrent);
    connect(m_controls.Command5, &QPushButton::clicked, this, &MainWindow::clearPower);
    connect(m_controls.Command7, &QPushButton::clicked, this, &MainWindow::clearVoltageDrop);

    // Toggled, not clicked: a screen reader's Toggle action and setChecked click nothing.
    // showState checks only the state's own choices, so it is safe.
    const auto follow = [this](QButtonGroup* group, void (MainWindow::*select)(int)) {
        connect(group, &QButtonGroup::idToggled, this, [this, select](int choice, bool checked) {
            if (checked)
                (this->*select)(choice);
        });
    };
    follow(m_controls.systemGroup, &MainWindow::selectSystem);
    follow(m_controls.voltageGroup, &MainWindow::selectVoltage);
    follow(m_controls.powerFactorGroup, &MainWindow::selectPowerFactor);

    const auto boxes = textBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto field = static_cast<calc::Field>(i);
        // textChanged, not textEdited: accessibility tools and on-screen keyboards set the text
        // without an edit signal. showState writes only the state's own texts, so it is safe.
        connect(boxes[i], &QLineEdit::textChanged, this,
            [this, field](const QString& text) { m_state.text(field) = text.toStdString(); });
        boxes[i]->installEventFilter(this);
    }

    showState();
    m_controls.Command1->setFocus();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers().testFlag(Qt::KeypadModifier)
            && (key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma)) {
            // The keypad's decimal key types the settings' separator, as in spreadsheets:
            // under Italian settings its point gives a comma.
            QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers() & ~Qt::KeypadModifier,
                QString::fromStdString(m_numbers.settings().decimalSeparator), key->isAutoRepeat());
            QCoreApplication::sendEvent(watched, &typed);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::computePower()
{
    run(calc::ampere);
}

void MainWindow::computeCurrent()
{
    run(calc::corrente);
}

void MainWindow::computeVoltageDrop()
{
    run(calc::caduta);
}

void MainWindow::clearCurrent()
{
    calc::clearCurrent(m_state);
    showState();
}

void MainWindow::clearPower()
{
    calc::clearPower(m_state);
    showState();
}

void MainWindow::clearVoltageDrop()
{
    calc::clearVoltageDrop(m_state);
    showState();
}

void MainWindow::selectSystem(int choice)
{
    m_state.systemKind = static_cast<calc::SystemKind>(choice);
}

void MainWindow::selectVoltage(int choice)
{
    m_state.voltageChoice = static_cast<calc::VoltageChoice>(choice);
}

void MainWindow::selectPowerFactor(int choice)
{
    m_state.powerFactorChoice = static_cast<calc::PowerFactorChoice>(choice);
}

void MainWindow::run(calc::CommandResult (*command)(calc::CalcState&, const calc::NumberText&))
{
    const calc::CommandResult result = command(m_state, m_numbers);
    // Shown also after a failure: corrente has emptied Text1 before it stopped.
    showState();
    if (!result)
        report(result.error());
}

void MainWindow::showState()
{
    const auto boxes = textBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QString text = QString::fromStdString(m_state.text(static_cast<calc::Field>(i)));
        if (boxes[i]->text() != text) {
            boxes[i]->setText(text);
            // setText leaves the caret at the end and scrolls a long result to its last digits.
            boxes[i]->home(false);
        }
    }
    m_controls.systemGroup->button(static_cast<int>(m_state.systemKind))->setChecked(true);
    m_controls.voltageGroup->button(static_cast<int>(m_state.voltageChoice))->setChecked(true);
    m_controls.powerFactorGroup->button(static_cast<int>(m_state.powerFactorChoice))
        ->setChecked(true);
}

void MainWindow::report(const calc::CalcError& error)
{
    QLineEdit* field = error.field ? textBoxes()[static_cast<std::size_t>(*error.field)] : nullptr;
    const QString message = failureMessage(error.kind, field ? field->accessibleName() : QString(),
        field ? field->text() : QString(), m_numbers.settings());
    QMessageBox::warning(this, QStringLiteral("Vornalt"), message);
    if (field) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}

std::array<QLineEdit*, 5> MainWindow::textBoxes() const
{
    // In the order of calc::Field.
    return { m_controls.Text1, m_controls.Text2, m_controls.Text3, m_controls.Text4,
        m_controls.Text5 };
}

} // namespace ui
