#pragma once

// Named interface colours and the value-zone tints, usable from program start.

#include <QColor>

namespace ProgramColors {
inline const QColor PDarkBlue { 0x00, 0x46, 0x93 };
inline const QColor PRed { 0xD3, 0x11, 0x45 };
inline const QColor PIndigo { 0x45, 0x16, 0xA0 };
inline const QColor PLightBlue { 0x00, 0x96, 0xD6 };
inline const QColor POrange { 0xE8, 0x7D, 0x1D };
inline const QColor PLightGray { 0xE7, 0xE7, 0xE7 };
inline const QColor PGray { 0x80, 0x82, 0x84 };
inline const QColor PYellow { 0xFF, 0xF3, 0x53 };
inline const QColor POffWhite { 0xFF, 0xFF, 0xFF };
inline const QColor PLightGreen { 0x6C, 0xB3, 0x3E };
inline const QColor PDarkGreen { 0x00, 0xA1, 0x4B };
inline const QColor PDarkGray { 0x55, 0x55, 0x55 };
inline const QColor PHighlight { 0x42, 0x8B, 0xCA };
inline const QColor PViolet { 0x66, 0x00, 0x99 };
// The sector numbers on a black finger picture in the dark theme: the rays' red (PRed, under 4:1
// against black), lightened to a contrast of about 10:1.
inline const QColor PSectorNumberOnDark { 0xFF, 0x8F, 0xA8 };
} // namespace ProgramColors

namespace ZoneColors {
inline const QColor ZLightRed { 0xF0, 0xBA, 0x8A };
inline const QColor ZRed { 0xE6, 0x85, 0x9F };
inline const QColor ZGreen { 0xB3, 0xD7, 0x9C };
inline const QColor ZYellow { 0xFB, 0xF9, 0xD2 };
inline const QColor ZDarkYellow { 0xFC, 0xF5, 0xA5 };
inline const QColor ZBlue { 0xCC, 0xF1, 0xFC };
inline const QColor ZOrange { 0xFC, 0xD8, 0xA5 };
} // namespace ZoneColors
