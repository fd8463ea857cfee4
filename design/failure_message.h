#pragma once

#include "calc/calc_error.h"
#include "calc/number_text.h"

#include <string>
#include <string_view>

namespace design {

/// The Italian sentence (UTF-8) telling the user why a command stopped, naming the field by its
/// label ("Un campo" when the error names none). For a text that is not a number it says, by
/// the character the error names, what is wrong: a point or a comma that is no decimal
/// separator under the settings gives the hint how to write one (Text2 holding "2.5" under
/// Italian settings: "Il campo «Potenza Watt» non contiene un numero valido. Usare la virgola
/// come separatore decimale, per esempio 2,5."); a number followed by a unit takes the number
/// alone ("460 W": "Il campo «Potenza Watt» contiene un'unità di misura («W»): scrivere solo il
/// numero, per esempio 460."; "2 kW" there: "…, in watt."); another character is named, by its
/// code point and name where it cannot be seen or passes for another ("Il campo «Potenza Watt»
/// contiene il carattere U+200B (spazio a larghezza zero), che non può far parte del numero.",
/// U+2212 as "(segno meno)"); a text that ends too soon is not a whole number, and an empty or
/// blank text says that the field is empty.
std::string failureMessage(const calc::CalcError& error, std::string_view fieldText,
    const calc::RegionalSettings& settings);

} // namespace design
