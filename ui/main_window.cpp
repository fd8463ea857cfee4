#include "ui/main_window.h"

#include "design/bindings.h"
#include "design/controls.h"
#include "design/failure_message.h"
#include "design/texts.h"
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/artwork.h"
#include "ui/build_controls.h"
#include "ui/field_history.h"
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
    , m_calculator(std::move(settings))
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

    m_controls = buildControls(this, m_calculator.numbers());
    // Whatever style the desktop or -style asks for: Fusion draws with the palette above and
    // fits the captions in the design's sizes. Adwaita-Dark paints its own dark buttons under
    // their black captions, Adwaita's indicators are taller than the design's options, and the
    // Windows styles' bevel leaves "Calcola CDT" too little room for one line.
    keepFusionStyle(this);

    // Which button runs which command is the design's, as in the page.
    for (const auto& [button, command] : m_controls.commandButtons)
        connect(button, &QPushButton::clicked, this, [this, command = command] { press(command); });

    // Toggled, not clicked: a screen reader's Toggle action and setChecked click nothing.
    // showState checks only the state's own choices, so it is safe.
    const auto follow = [this](const auto& options) {
        for (const auto& [button, choice] : options) {
            connect(button, &QRadioButton::toggled, this, [this, choice = choice](bool checked) {
                if (checked) {
                    m_calculator.select(choice);
                    showOrigins();
                }
            });
        }
    };
    follow(m_controls.systemOptions);
    follow(m_controls.voltageOptions);
    follow(m_controls.powerFactorOptions);

    for (const design::FieldBox& box : design::fieldBoxes) {
        QLineEdit* textBox = m_controls.textBox(box.field);
        // textChanged, not textEdited: accessibility tools and on-screen keyboards set the text
        // without an edit signal. showState writes the calculator's own texts, which it takes
        // as no edit.
        connect(
            textBox, &QLineEdit::textChanged, this, [this, field = box.field](const QString& text) {
                if (m_calculator.setText(field, text.toStdString()))
                    showOrigins();
            });
        textBox->installEventFilter(this);
    }

    showState();
    m_controls.button(calc::Command::Ampere)->setFocus(); // Command1, first in the tab order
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
                QString::fromStdString(m_calculator.numbers().settings().decimalSeparator),
                key->isAutoRepeat());
            QCoreApplication::sendEvent(watched, &typed);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::press(calc::Command command)
{
    const calc::CommandResult result = m_calculator.run(command);
    // Shown also after a failure: corrente has emptied Text1 before it stopped.
    showState();
    if (result)
        announce(calc::entry(command).writes);
    else
        report(result.error());
}

void MainWindow::showState()
{
    for (const design::FieldBox& box : design::fieldBoxes)
        showField(box.field);
    const calc::CalcState& state = m_calculator.state();
    check(m_controls.systemOptions, state.systemKind);
    check(m_controls.voltageOptions, state.voltageChoice);
    check(m_controls.powerFactorOptions, state.powerFactorChoice);
    showOrigins();
}

void MainWindow::showField(calc::Field field)
{
    QLineEdit* textBox = m_controls.textBox(field);
    const QString text = QString::fromStdString(m_calculator.text(field));
    // A field the command left alone keeps its caret; one it wrote over keeps what it held in
    // its undo history, a step that Ctrl+Z undoes. The undo is the user's edit then.
    if (textBox->text() != text)
        writeUndoably(textBox, text);
}

void MainWindow::showOrigins()
{
    for (const calc::CommandEntry& command : calc::commands) {
        if (command.kind != calc::CommandKind::Computes)
            continue;
        const calc::Field field = command.writes;
        const design::Control& textBox = *design::fieldBox(field).textBox;
        const QString says = fromUtf8(design::outOfDateDescription(m_calculator.toRunAgain(field)));
        const bool outOfDate = !says.isEmpty();
        showOutOfDate(m_controls.textBox(field), outOfDate,
            outOfDate ? says : fromUtf8(design::toolTip(textBox, m_calculator.numbers())),
            outOfDate ? says : fromUtf8(design::accessibleDescription(textBox)));
    }
}

void MainWindow::announce(calc::Field field)
{
    m_announcer->announce(
        fieldAnnouncement(field, QString::fromStdString(m_calculator.text(field))));
}

void MainWindow::report(const calc::CalcError& error)
{
    QLineEdit* field = error.field ? m_controls.textBox(*error.field) : nullptr;
    const QString message = fromUtf8(design::failureMessage(error,
        field ? field->text().toStdString() : std::string(), m_calculator.numbers().settings()));
    QMessageBox::warning(this, windowTitle(), message);
    if (field) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}

} // namespace ui
