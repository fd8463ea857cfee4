#include "tests/support/window_driver.h"

#include "ui/out_of_date.h"

#include <QKeySequence>
#include <QTest>

using support::control;

// Texts by text box name ("Text3" -> "2").
using Texts = QMap<QString, QString>;

// What a Clear or a command writes over is one step of the field's undo history, as typing
// over it is: Ctrl+Z brings it back, Ctrl+Shift+Z and Ctrl+Y write it again, and either is
// the user's edit, which the state and the results' out-of-date marks follow.
class WindowUndoTest : public QObject
{
    Q_OBJECT

private slots:
    void undoAndRedo_data();
    void undoAndRedo();
};

namespace {

const QStringList resultFields { "Text1", "Text2", "Text3" };

// A user's step: "Text2=460" types over a field's text, "Text2+5" types at its caret,
// "Text2:Ctrl+Z" presses the keys in the field, and "Command6" or "Option1" clicks that control.
void act(QWidget& window, const QString& step)
{
    if (const qsizetype equals = step.indexOf('='); equals >= 0) {
        support::typeInto(control<QLineEdit>(window, step.left(equals)), step.mid(equals + 1));
    } else if (const qsizetype colon = step.indexOf(':'); colon >= 0) {
        auto* field = control<QLineEdit>(window, step.left(colon));
        // As the keyboard reaches it: the focus moves no caret and selects nothing.
        field->setFocus(Qt::OtherFocusReason);
        QTest::keySequence(field, QKeySequence(step.mid(colon + 1)));
    } else if (const qsizetype plus = step.indexOf('+'); plus >= 0) {
        auto* field = control<QLineEdit>(window, step.left(plus));
        field->setFocus(Qt::OtherFocusReason);
        support::typeText(field, step.mid(plus + 1));
    } else {
        support::click(control<QWidget>(window, step));
    }
}

} // namespace

// Steps, then the fields' texts and the results out of date, each with the button it names.
void WindowUndoTest::undoAndRedo_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<Texts>("stale");

    const QStringList cleared { "Text2=460", "Option1", "Command6", "Command5" };
    QTest::newRow("Clear of the power undone: 460 back, the current from it current again")
        << cleared + QStringList { "Text2:Ctrl+Z" }
        << Texts { { "Text2", "460" }, { "Text3", "2" } } << Texts();
    QTest::newRow("the Clear redone with Ctrl+Shift+Z: the current out of date again")
        << cleared + QStringList { "Text2:Ctrl+Z", "Text2:Ctrl+Shift+Z" }
        << Texts { { "Text2", "0" }, { "Text3", "2" } }
        << Texts { { "Text3", "Calcola Corrente" } };
    QTest::newRow("the Clear redone with Ctrl+Y")
        << cleared + QStringList { "Text2:Ctrl+Z", "Text2:Ctrl+Y" }
        << Texts { { "Text2", "0" }, { "Text3", "2" } }
        << Texts { { "Text3", "Calcola Corrente" } };

    QTest::newRow("Calcola Corrente undone: the typed current back, which Calcola Potenza reads")
        << QStringList { "Text3=5", "Text2=460", "Option1", "Command6", "Text3:Ctrl+Z", "Command1" }
        << Texts { { "Text2", "1150" }, { "Text3", "5" } } << Texts();
    const QStringList twice { "Text2=460", "Option1", "Command6", "Text2=920", "Command6" };
    QTest::newRow("two results, one undone: the first back, as the user's text")
        << twice + QStringList { "Text3:Ctrl+Z" } << Texts { { "Text3", "2" } } << Texts();
    QTest::newRow("two results, both undone: the start's text back")
        << twice + QStringList { "Text3:Ctrl+Z", "Text3:Ctrl+Z" } << Texts { { "Text3", "0" } }
        << Texts();

    QTest::newRow("typing after a Clear is a step of its own")
        << QStringList { "Text2=460", "Command5", "Text2+7", "Text2:Ctrl+Z" }
        << Texts { { "Text2", "0" } } << Texts();
    QTest::newRow("typing after a Clear, both undone")
        << QStringList { "Text2=460", "Command5", "Text2+7", "Text2:Ctrl+Z", "Text2:Ctrl+Z" }
        << Texts { { "Text2", "460" } } << Texts();

    const QStringList drop { "Text2=460", "Option1", "Text4=25", "Text5=2,5", "Command6",
        "Command2", "Command6" };
    QTest::newRow("the drop Calcola Corrente emptied comes back, as no result of its own")
        << drop + QStringList { "Text1:Ctrl+Z", "Option10" }
        << Texts { { "Text1", "0,191304347826087" } } << Texts { { "Text3", "Calcola Corrente" } };
    QTest::newRow("a drop written into the emptied field is undone to the empty field") << drop
            + QStringList { "Command2", "Text1:Ctrl+Z" } << Texts { { "Text1", "" } } << Texts();
    QTest::newRow("the drop's Clear, then typing into the empty field: two steps") << QStringList {
        "Text3=2", "Command2", "Command7", "Text1+3", "Text1:Ctrl+Z", "Text1:Ctrl+Z"
    } << Texts { { "Text1", "0,033095652173913" } } << Texts();
}

void WindowUndoTest::undoAndRedo()
{
    QFETCH(QStringList, steps);
    QFETCH(Texts, texts);
    QFETCH(Texts, stale);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    support::MessageBoxCloser boxes;
    for (const QString& step : steps)
        act(*window, step);

    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join('\n')));
    for (auto it = texts.begin(); it != texts.end(); ++it)
        QCOMPARE(control<QLineEdit>(*window, it.key())->text(), it.value());
    // What the fields show is what the next command reads.
    for (const design::FieldBox& box : design::fieldBoxes) {
        QCOMPARE(support::fromUtf8(window->state().text(box.field)),
            control<QLineEdit>(*window, support::nameOf(box.field))->text());
    }
    for (const QString& name : resultFields) {
        auto* field = control<QLineEdit>(*window, name);
        const bool grey = field->palette().color(QPalette::Text) == QColor(ui::outOfDateGrey);
        QVERIFY2(grey == stale.contains(name), qPrintable(name));
        if (grey)
            QVERIFY(field->toolTip().contains(QStringLiteral("«%1»").arg(stale[name])));
    }
}

QTEST_MAIN(WindowUndoTest)
#include "window_undo_test.moc"
