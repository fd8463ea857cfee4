#include "ui/main_window.h"

#include "calc/calculations.h"
#include "design/bindings.h"
#include "design/controls.h"
#include "design/failure_message.h"
#include "design/texts.h"
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/artwork.h"
#include "ui/build_controls.h"
#include "ui/focus_ring.h"
#include "ui/look.h"
#include "ui/out_of_date.h"
#include "ui/utf8.h"
#include "ui/window_frame.h"
#include "ui/window_style.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

namespace {

// Checks the option of the state's choice. The others of its group follow; unchecking one
// directly would leave a group with none.
template <typename Choice, std::size_t size>
void check(const OptionButtons<Choice, size>& options, Choice selected)
{
    for (const OptionButton<Choice>& option : options)
        if (option.choice == selected)
            option.button->setChecked(true);
}

} // namespace

MainWindow::MainWindow(calc::RegionalSettings settings, QWidget* parent)
    : QWidget(parent)
    , m_numbers(std::move(settings))
{
    installAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(fromUtf8(design::windowTitle));
    setWindowIcon(vornaltIcon());
    keepFixedFrame(this);
    setFixedSize(
        design::toPixels(design::clientArea.width), design::toPixels(design::clientArea.height));

    // A fixed light design: a dark desktop palette would put light texts on its white.
    setPalette(lightPalette());
    // The layout was drawn for a narrow 8-point dialog font; wider or larger ones would wrap
    // captions onto the controls below them.
    setFont(dialogFont(QApplication::font(this)));

    m_controls = buildControls(this, m_numbers);
    // Whatever style the desktop or -style asks for: Fusion draws with the palette above and
    // fits the captions in the design's sizes. Adwaita-Dark paints its own dark buttons under
    // their black captions, Adwaita's indicators are taller than the design's options, and the
    // Windows styles' bevel leaves "Calcola CDT" too little room for one line.
    keepFusionStyle(this);

    // Which button runs which command is the design's, as in the page.
    for (const auto& [button, command] : m_controls.commandButtons)
        connect(button, &QPushButton::clicked, this, runs(command));

    // Toggled, not clicked: a screen reader's Toggle action and setChecked click nothing.
    // showState checks only the state's own choices, so it is safe.
    const auto follow = [this](const auto& options, auto selection) {
        for (const auto& [button, choice] : options) {
            connect(button, &QRadioButton::toggled, this, [this, selection, choice](bool checked) {
                if (checked) {
                    m_state.*selection = choice;
                    showOrigins();
                }
            });
        }
    };
    follow(m_controls.systemOptions, &calc::CalcState::systemKind);
    follow(m_controls.voltageOptions, &calc::CalcState::voltageChoice);
    follow(m_controls.powerFactorOptions, &calc::CalcState::powerFactorChoice);

    for (const design::FieldBox& box : design::fieldBoxes) {
        QLineEdit* textBox = m_controls.textBox(box.field);
        // textChanged, not textEdited: accessibility tools and on-screen keyboards set the text
        // without an edit signal. showState writes only the state's own texts, so a text that
        // differs from the state's is the user's, over any result the field held.
        connect(
            textBox, &QLineEdit::textChanged, this, [this, field = box.field](const QString& text) {
                std::string typed = text.toStdString();
                if (typed == m_state.text(field))
                    return;
                m_state.text(field) = std::move(typed);
                m_origins.replaced(field);
                showOrigins();
            });
        textBox->installEventFilter(this);
    }

    showState();
    m_controls.button(design::Command::Ampere)->setFocus(); // Command1, first in the tab order
    new FocusRing(this);
    m_announcer = new Announcer(this);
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

MainWindow::Run MainWindow::runs(design::Command command)
{
    using design::Command;
    switch (command) {
    case Command::Ampere: return &MainWindow::computePower;
    case Command::Corrente: return &MainWindow::computeCurrent;
    case Command::Caduta: return &MainWindow::computeVoltageDrop;
    case Command::ClearCurrent: return &MainWindow::clearCurrent;
    case Command::ClearPower: return &MainWindow::clearPower;
    case Command::ClearVoltageDrop: return &MainWindow::clearVoltageDrop;
    }
    return nullptr;
}

void MainWindow::computePower()
{
    finish(calc::Operation::Ampere);
}

void MainWindow::computeCurrent()
{
    finish(calc::Operation::Corrente);
}

void MainWindow::computeVoltageDrop()
{
    finish(calc::Operation::Caduta);
}

void MainWindow::clearCurrent()
{
    calc::clearCurrent(m_state);
    m_origins.replaced(calc::Field::Text3);
    showState();
    announce(calc::Field::Text3);
}

void MainWindow::clearPower()
{
    calc::clearPower(m_state);
    m_origins.replaced(calc::Field::Text2);
    showState();
    announce(calc::Field::Text2);
}

void MainWindow::clearVoltageDrop()
{
    calc::clearVoltageDrop(m_state);
    m_origins.replaced(calc::Field::Text1);
    showState();
    announce(calc::Field::Text1);
}

void MainWindow::finish(calc::Operation operation)
{
    const calc::CommandResult result = calc::run(operation, m_state, m_numbers);
    m_origins.ran(operation, m_state, result);
    // Shown also after a failure: corrente has emptied Text1 before it stopped.
    showState();
    if (result)
        announce(calc::resultField(operation));
    else
        report(result.error());
}

void MainWindow::showState()
{
    for (const design::FieldBox& box : design::fieldBoxes) {
        QLineEdit* textBox = m_controls.textBox(box.field);
        const QString text = QString::fromStdString(m_state.text(box.field));
        // A field the command left alone keeps its undo history and its caret.
        if (textBox->text() != text) {
            textBox->setText(text);
            // setText leaves the caret at the end and scrolls a long result to its last digits.
            textBox->home(false);
        }
    }
    check(m_controls.systemOptions, m_state.systemKind);
    check(m_controls.voltageOptions, m_state.voltageChoice);
    check(m_controls.powerFactorOptions, m_state.powerFactorChoice);
    showOrigins();
}

void MainWindow::showOrigins()
{
    for (const calc::Operation operation :
        { calc::Operation::Corrente, calc::Operation::Ampere, calc::Operation::Caduta }) {
        const calc::Field field = calc::resultField(operation);
        const design::Control& textBox = *design::fieldBox(field).textBox;
        const bool outOfDate = m_origins.outOfDate(field, m_state);
        const QString says = fromUtf8(design::outOfDateDescription(operation));
        showOutOfDate(m_controls.textBox(field), outOfDate,
            outOfDate ? says : fromUtf8(design::toolTip(textBox, m_numbers)),
            outOfDate ? says : fromUtf8(design::accessibleDescription(textBox)));
    }
}

void MainWindow::announce(calc::Field field)
{
    m_announcer->announce(fieldAnnouncement(field, QString::fromStdString(m_state.text(field))));
}

void MainWindow::report(const calc::CalcError& error)
{
    QLineEdit* field = error.field ? m_controls.textBox(*error.field) : nullptr;
    const QString message = fromUtf8(design::failureMessage(
        error, field ? field->text().toStdString() : std::string(), m_numbers.settings()));
    QMessageBox::warning(this, windowTitle(), message);
    if (field) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}

} // namespace ui
