#include "tests/support/window_driver.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>

using support::control;

Q_DECLARE_METATYPE(QAccessible::Role)

// What a screen reader meets: the window as a window named by its title, the banner named by
// its words, and no unnamed drawing among the controls.
class WindowAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void namedNodes_data();
    void namedNodes();
    void treeHoldsNoOutline();
    void outlineSaysItIsNotThere();
};

namespace {

QAccessibleInterface* accessibleOf(QWidget& window, const QString& name)
{
    QWidget* widget = name == window.objectName() ? &window : control<QWidget>(window, name);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

} // namespace

void WindowAccessibilityTest::namedNodes_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    QTest::newRow("the window") << "Form1" << QAccessible::Window << "Vornalt";
    QTest::newRow("the banner") << "Image1" << QAccessible::Graphic
                                << "Vornalt — Corrente · Potenza · Caduta di tensione";
}

void WindowAccessibilityTest::namedNodes()
{
    QFETCH(QString, object);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    QAccessibleInterface* accessible = accessibleOf(*window, object);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

// Every node of the tree, walked from the window down as AT-SPI walks it: none is an outline,
// none is an unnamed filler, each knows its parent and its place, and every control but the
// outlines is reached.
void WindowAccessibilityTest::treeHoldsNoOutline()
{
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    QStringList faults;
    QSet<QObject*> reached;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (!child) {
                faults << QString("child %1 of %2 is missing")
                              .arg(i)
                              .arg(node->object()->objectName());
                continue;
            }
            const QString name = child->object()->objectName();
            reached.insert(child->object());
            if (child->object()->inherits("ui::Outline")
                || child->object()->inherits("ui::FocusRing"))
                faults << name + " is in the tree";
            if (child->role() == QAccessible::Client && child->text(QAccessible::Name).isEmpty())
                faults << name + " is an unnamed filler";
            if (child->parent() == nullptr || child->parent()->object() != node->object())
                faults << name + " does not know its parent";
            if (node->indexOfChild(child) != i)
                faults << name + " is not found at its place";
            walk(child);
        }
    };
    walk(QAccessible::queryAccessibleInterface(window.get()));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));

    const support::Controls controls(*window);
    QStringList unreached;
    for (QWidget* widget : controls.all)
        if (!widget->inherits("ui::Outline") && !reached.contains(widget))
            unreached << widget->objectName();
    QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(", ")));
    // Beside the controls, the notification that speaks the results.
    QCOMPARE(reached.size(), controls.all.size() - 3 + 1);
}

// Asked for directly, as a hit test may, an outline reports itself invisible.
void WindowAccessibilityTest::outlineSaysItIsNotThere()
{
    const auto window = support::openWindow(calc::RegionalSettings::italian());
    for (const char* name : { "Shape1(0)", "Shape1(1)", "Shape3" }) {
        QAccessibleInterface* outline = accessibleOf(*window, name);
        QVERIFY2(outline, name);
        QVERIFY2(outline->state().invisible, name);
    }
}

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
