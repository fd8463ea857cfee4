#pragma once

#include <QLibraryInfo>
#include <QString>

namespace ui {

/// Installs Qt's own Italian texts (qtbase_it.qm in `directory`) in the application, so that
/// the fields' context menu reads "Annulla", "Copia", "Incolla" whatever the desktop's
/// language. Returns false, and changes nothing, when the file is missing or unreadable.
bool installToolkitTranslation(
    const QString& directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

} // namespace ui
