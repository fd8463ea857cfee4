#include "ui/toolkit_translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace ui {

bool installToolkitTranslation(const QString& directory)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_it"), directory)
        || !QCoreApplication::installTranslator(translator.get()))
        return false;
    // The application owns it from here, to its end.
    translator.release()->setParent(QCoreApplication::instance());
    return true;
}

} // namespace ui
