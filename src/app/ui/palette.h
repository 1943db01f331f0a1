#pragma once

#include <QRgb>

namespace qv::palette {

// The design tokens' colours, for C++ painters that draw them without QML.
// `Qv` (qv_tokens.h) hands the same values to QML.
inline constexpr QRgb violet = 0xFF6A5ACD;
inline constexpr QRgb teal = 0xFF1B9BC0;
inline constexpr QRgb coral = 0xFFFF7E6B;
inline constexpr QRgb amber = 0xFFF4B740;
inline constexpr QRgb mint = 0xFF80EDE8;
inline constexpr QRgb navy = 0xFF0D0D54;
inline constexpr QRgb deepViolet = 0xFF2B1F86;
inline constexpr QRgb ink = 0xFF26233F;
inline constexpr QRgb muted = 0xFF6D6A7B;
inline constexpr QRgb faint = 0xFFA19EB3;
inline constexpr QRgb line = 0xFFE5E3F0;
inline constexpr QRgb deskLine = 0xFFE4E2EE;
inline constexpr QRgb canvas = 0xFFF7F6FA;
inline constexpr QRgb violetSoft = 0xFFEEEBFA;
inline constexpr QRgb success = 0xFF17795C;
inline constexpr QRgb danger = 0xFFC4342A;

} // namespace qv::palette
