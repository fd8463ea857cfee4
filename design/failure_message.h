#pragma once

#include "calc/calc_error.h"
#include "calc/number_text.h"

#include <string>
#include <string_view>

namespace design {

/// The Italian sentence (UTF-8) telling the user why a command stopped, naming the field by its
/// label ("Un campo" when the error names none) and, for a text that is not a number, how to
/// write one under the settings. NotANumber in Text2 holding "2.5" under Italian settings gives
/// "Il campo «Potenza Watt» non contiene un numero valido. Usare la virgola come separatore
/// decimale, per esempio 2,5."; an empty or blank text says that the field is empty.
std::string failureMessage(const calc::CalcError& error, std::string_view fieldText,
    const calc::RegionalSettings& settings);

} // namespace design
