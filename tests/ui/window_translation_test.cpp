/*
 * Opens the application's window under Qt Test and reads a field's context menu with and without
 * Qt's own Italian translation. One test installs it and expects Italian entries; the other points
 * the loader at a directory that is not there and expects a working window all the same.
 * Translators belong to the application object, which both tests share, so cleanup() takes them
 * off in between.
 */
#include "tests/support/window_driver.h"

#include "ui/toolkit_translation.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QTranslator>

using support::control;

// The interface is Italian whatever the desktop's language, Qt's own texts too.
class WindowTranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void contextMenuIsItalian();
    void missingTranslationStillStarts();
};

namespace {

// The entries of a field's context menu, opened as a right click opens it, without their
// accelerator marks and shortcuts.
QStringList contextMenuOf(QLineEdit* field)
{
    const QPoint inside = field->rect().center();
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, inside, field->mapToGlobal(inside), Qt::NoModifier);
    // sendEvent() delivers at once, so the menu is already the active popup when the call returns.
    QApplication::sendEvent(field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return { "(no menu)" };
    QStringList entries;
    // An action keeps mark and shortcut in one text: "&Undo\tCtrl+Z" becomes "Undo".
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            entries << action->text().section('\t', 0, 0).remove('&');
    menu->close();
    return entries;
}

} // namespace

void WindowTranslationTest::cleanup()
{
    // findChildren() returns a list of its own, so deleting children does not disturb the loop.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void WindowTranslationTest::contextMenuIsItalian()
{
    QVERIFY2(ui::installToolkitTranslation(),
        qPrintable("no qtbase_it.qm in " + QLibraryInfo::path(QLibraryInfo::TranslationsPath)
            + " (Debian's qt6-translations-l10n)"));
    const auto window = support::openWindow(calc::RegionalSettings::italian());

    QCOMPARE(contextMenuOf(control<QLineEdit>(*window, "Text2")),
        (QStringList {
            "Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina", "Seleziona tutto" }));
}

void WindowTranslationTest::missingTranslationStillStarts()
{
    QVERIFY(!ui::installToolkitTranslation(QDir::temp().filePath("no-such-directory")));
    QVERIFY(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());

    const auto window = support::openWindow(calc::RegionalSettings::italian());
    support::MessageBoxCloser boxes;
    QVERIFY(window->isVisible());
    // Without a translator the entries are not Italian, so only their number is held to the seven
    // above.
    QCOMPARE(contextMenuOf(control<QLineEdit>(*window, "Text2")).size(), 7);
    QTest::mouseClick(control<QPushButton>(*window, "Command5"), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(control<QLineEdit>(*window, "Text2")->text(), "0");
}

QTEST_MAIN(WindowTranslationTest)
#include "window_translation_test.moc"
