#pragma once

#include <cstdint>

// The core as the web page calls it: plain C functions over one calculator, the exports of the
// WebAssembly module vornalt.wasm. Every text in or out is UTF-8 in one exchange buffer inside
// the module's memory, and every length is checked against the buffer's capacity. Fields,
// options and commands are numbered from 0 by their place in the design's tables, as
// web/control_numbers.h says: field 1 is Text2, option 0 Option2 ("Trifase"), command 1
// Command6 ("Calcola Corrente"). The page learns these numbers from the page generator.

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

/// Sets the field numbered `field` to the buffer's first `length` bytes. A text other than the
/// field's is the user's: a result the field held ends there. Returns 0; -1 for no such field or
/// a length beyond the buffer, and the field stays as it was.
std::int32_t vornalt_set_text(std::int32_t field, std::uint32_t length);

/// Writes the text of the field numbered `field` into the buffer and returns its length; 0 for
/// no such field.
std::uint32_t vornalt_text(std::int32_t field);

/// Selects the choice of the option numbered `option` in its group: 1 is "Monofase", 3 "230 V",
/// 8 "Cosfi 0,95". Returns 0; -1 for no such option.
std::int32_t vornalt_select(std::int32_t option);

/// Runs the command numbered `command`: 1 is "Calcola Corrente". Returns 0 on success; 1 + the
/// number of the field it failed on when it failed (2 for the power, Text2); -1 for no such
/// command.
std::int32_t vornalt_run(std::int32_t command);

/// Writes into the buffer the window's message for the failure of the last run, and returns its
/// length; 0 when the last run did not fail.
std::uint32_t vornalt_message();

/// Writes into the buffer what the field numbered `field` says while it holds a result worked out
/// from other texts or options than the calculator holds now, or from a result that is itself
/// out of date, and returns its length: for the current after "Calcola Corrente" and a new power
/// «Calcolato con dati diversi da quelli attuali: premere di nuovo «Calcola Corrente».», for the
/// drop computed from that current «… premere di nuovo «Calcola Corrente», poi «Calcola CDT».».
/// 0 while its result is current, when it holds none, or for no such field.
std::uint32_t vornalt_out_of_date(std::int32_t field);
}
