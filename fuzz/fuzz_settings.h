#pragma once

// The regional settings a fuzz input picks, shared by the fuzz targets and by the differential
// run of the core's native and WebAssembly builds.

#include "calc/number_text.h"

#include <cstdint>

namespace reference {

/// The settings a fuzz input can pick: an even byte picks the number forms of a real locale
/// (digits, signs, exponent symbols, group sizes) from a table, an odd one a pair of separators
/// from two lists. Pairs no desktop hands out (the same character for both) are kept: the
/// decimal separator must then win.
calc::RegionalSettings settingsFromByte(std::uint8_t byte);

} // namespace reference
