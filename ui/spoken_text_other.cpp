/*
 * Lets callers announce texts without a platform check of their own.
 */
#include "ui/spoken_text.h"

namespace ui {

void raiseSpokenText(QWidget*, const QString&) { }

} // namespace ui
