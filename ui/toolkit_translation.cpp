#include "ui/toolkit_translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace ui {

bool installToolkitTranslation(const QString& directory)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_it"), directory)
        || !QCoreApplication::installTranslator(translator.get()))
        return false;
    translator.release(); // owned by the application
    return true;
}

} // namespace ui
