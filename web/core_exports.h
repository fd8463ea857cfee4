#pragma once

#include <cstdint>

// The core as the web page calls it: plain C functions over one calculator, the exports of the
// WebAssembly module vornalt.wasm. Every text in or out is UTF-8 in one exchange buffer inside
// the module's memory, and every length is checked against the buffer's capacity. Fields,
// options and commands are numbered as the window's controls are named: 2 stands for Text2,
// Option2 or Command2.

extern "C" {

/// The address of the exchange buffer.
char* vornalt_buffer();

/// The buffer's capacity in bytes: 4096.
std::uint32_t vornalt_buffer_size();

/// Takes the regional settings from the buffer's first `length` bytes: nine fields separated by
/// '\n', the decimal separator, group separator, zero digit, minus sign, plus sign, exponent
/// symbol (each at most 32 bytes; the decimal separator and the zero digit not empty), then the
/// first group size, the higher group size and the minimum grouping digits (each 1 to 9, in
/// ASCII digits). Italian settings are ",\n.\n0\n-\n+\nE\n3\n3\n1". Returns 0; -1 when the text
/// is malformed or longer than the buffer, and the settings stay as they were. Before any call
/// the settings are Italian.
std::int32_t vornalt_set_settings(std::uint32_t length);

/// Brings the calculator back to its initial state; the settings stay.
void vornalt_reset();

/// Sets Text<field> (1 to 5) to the buffer's first `length` bytes. A text other than the
/// field's is the user's: a result the field held ends there. Returns 0; -1 for no such field or
/// a length beyond the buffer, and the field stays as it was.
std::int32_t vornalt_set_text(std::int32_t field, std::uint32_t length);

/// Writes Text<field> into the buffer and returns its length; 0 for no such field.
std::uint32_t vornalt_text(std::int32_t field);

/// Selects the choice of Option<option> (1 to 14) in its group: Option1 "Monofase", Option11
/// "230 V", Option4 "Cosfi 0,95". Returns 0; -1 for no such option.
std::int32_t vornalt_select(std::int32_t option);

/// Runs the command of Command<command> (1, 2, 3, 5, 6 or 7): Command6 "Calcola Corrente".
/// Returns 0 on success; n from 1 to 5 when it failed on Text<n>; -1 for no such command.
std::int32_t vornalt_run(std::int32_t command);

/// Writes into the buffer the window's message for the failure of the last run, and returns its
/// length; 0 when the last run did not fail.
std::uint32_t vornalt_message();

/// Writes into the buffer what Text<field> says while it holds a result worked out from other
/// texts or options than the calculator holds now, or from a result that is itself out of date,
/// and returns its length: for Text3 after Command6 and a new power «Calcolato con dati diversi
/// da quelli attuali: premere di nuovo «Calcola Corrente».», for Text1 computed from that
/// current «… premere di nuovo «Calcola Corrente», poi «Calcola CDT».». 0 while its result is
/// current, when it holds none, or for no such field.
std::uint32_t vornalt_out_of_date(std::int32_t field);
}
