#pragma once

#include "calc/number_text.h"

class QLocale;

namespace ui {

/// The number forms of `locale` as the core reads them: separators, digits, signs, exponent
/// symbol and group sizes. de_CH gives ".", "\u2019", "0", "-", "+", "E", 3, 3, 1.
calc::RegionalSettings regionalSettings(const QLocale& locale);

/// The regional settings for numbers of the user's system (QLocale::system()).
calc::RegionalSettings systemRegionalSettings();

} // namespace ui
