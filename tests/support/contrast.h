#pragma once

#include <QRgb>

namespace support {

/// The contrast ratio of two colours as WCAG defines it, from 1 (alike) to 21 (black on white).
double contrast(QRgb a, QRgb b);

} // namespace support
