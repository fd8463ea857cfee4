#pragma once

#include "calc/commands.h"
#include "calc/number_text.h"
#include "design/controls.h"

#include <string>
#include <string_view>
#include <vector>

// The words the window says beyond its captions, in Italian, as UTF-8: the desktop window and
// the web page give the same.

namespace design {

/// A control's tooltip, its numbers written as `numbers` writes results; empty for a control
/// without one. Under Italian settings the tooltip of Command1 is "Potenza Watt = Tensione ×
/// Corrente Ampere × Cosfi × k\nk = 1,73 per Trifase, k = 1 per Monofase".
std::string toolTip(const Control& control, const calc::NumberText& numbers);

/// The name that assistive technology gives a control: its label's caption for a text box
/// ("Potenza Watt" for Text2), the banner's words for the banner picture, its own caption
/// otherwise.
std::string_view accessibleName(const Control& control);

/// What assistive technology reads after the name: for each "Clear" the field it resets
/// ("Riporta a 0 Potenza Watt" for Command5); for the length field what length it takes under
/// each system, as its tooltip says; empty for the other controls.
std::string accessibleDescription(const Control& control);

/// The unit a field counts in, written beside it where there is room: "W" for Text2, "mm²"
/// for Text5.
std::string_view unitOf(calc::Field field);

/// What a field takes under one system where it is not what a user would type by default, said
/// beside the field while that system is chosen; empty otherwise. For Text4 under Monofase "In
/// Monofase: l'intera lunghezza del conduttore, andata e ritorno (il doppio del percorso della
/// linea).".
std::string systemNote(calc::Field field, calc::SystemKind kind);

/// What a result field says while its result is out of date, as its tooltip and its accessible
/// description: the buttons to press again, in order (the calculator's toRunAgain). For
/// corrente "Calcolato con dati diversi da quelli attuali: premere di nuovo «Calcola
/// Corrente».", for corrente then caduta "… premere di nuovo «Calcola Corrente», poi «Calcola
/// CDT».". Empty for none: the result is current.
std::string outOfDateDescription(const std::vector<calc::Command>& toPressAgain);

} // namespace design
