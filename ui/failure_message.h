#pragma once

#include "calc/calc_error.h"
#include "calc/number_text.h"

#include <QString>

namespace ui {

/// The Italian sentence telling the user why a command stopped, naming the field by its label
/// (empty when no field is known) and, for a text that is not a number, how to write one under
/// the settings. NotANumber on "Potenza Watt" with text "2.5" under Italian settings gives
/// "Il campo «Potenza Watt» non contiene un numero valido. Usare la virgola come separatore
/// decimale, per esempio 2,5."; an empty or blank text says that the field is empty.
QString failureMessage(calc::CalcErrorKind kind, const QString& fieldLabel,
    const QString& fieldText, const calc::RegionalSettings& settings);

} // namespace ui
