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

// Rows, chips and sheets. A row under the pointer takes `canvas`, a selected
// one `violetSoft`; pressed is a shade darker than the hover.
inline constexpr QRgb pressedFill = 0xFFF2F1F8;
inline constexpr QRgb replyFill = 0xFFF2F2F6;
inline constexpr QRgb sheetHandle = 0xFFD9D7E3;

// States: a strong colour for icons and text, a soft one for the fill
// behind them.
inline constexpr QRgb positive = 0xFF1FA67A;
inline constexpr QRgb positiveSoft = 0xFFE6F6F0;
inline constexpr QRgb negative = coral;
inline constexpr QRgb negativeSoft = 0xFFFFEDEA;
inline constexpr QRgb warning = 0xFF8A5A08;
inline constexpr QRgb warningSoft = 0xFFFDF1D8;
inline constexpr QRgb dangerSoft = 0xFFFBE4E1;
inline constexpr QRgb errorFill = 0xFFFDECEA;
inline constexpr QRgb hintFill = 0xFFFFF6E5;

// Accents of single places: the doubt tile among the brand-coloured hub
// tiles, and the light end of the warm gradient (coral to it) that marks
// what is urgent or under way, as violet to teal marks the rest.
inline constexpr QRgb doubtAccent = 0xFFE29B1E;
inline constexpr QRgb warmEnd = 0xFFFFA36B;
// WhatsApp's own green, on buttons that share to it.
inline constexpr QRgb whatsApp = 0xFF1DAA61;

// A class on air, and a live test.
inline constexpr QRgb live = danger;
inline constexpr QRgb liveDeep = 0xFF7A1430;
inline constexpr QRgb liveSoft = dangerSoft;
inline constexpr QRgb liveTest = 0xFFE5484D;

// The live test's night look: it shows over any page, so it does not follow
// the app's theme.
inline constexpr QRgb liveTestNight = 0xFF0D0D54;
inline constexpr QRgb liveTestDeep = 0xFF15124A;
inline constexpr QRgb liveTestTeal = 0xFF80EDE8;
inline constexpr QRgb liveTestAmber = 0xFFF4B740;
inline constexpr QRgb liveTestCoral = 0xFFFF7E6B;
inline constexpr QRgb liveTestViolet = 0xFF6A5ACD;
inline constexpr QRgb liveTestOcean = 0xFF1B9BC0;
inline constexpr QRgb liveTestRed = 0xFFC4342A;
inline constexpr QRgb liveTestGreen = 0xFF5BE3A1;
inline constexpr QRgb liveTestGreenFill = 0xFF17A06A;
inline constexpr QRgb liveTestPink = 0xFFFF8A80;

// The study streak's days: frozen, and neither done nor missed yet.
inline constexpr QRgb frozen = 0xFFB9E6FF;
inline constexpr QRgb frozenSoft = 0xFFCFF3F1;
inline constexpr QRgb streakIdle = 0xFFF4F3F8;

// Behind pictures and pages: the video's frame, the player's control bar
// (translucent), a poster that has not loaded, the page reader's night.
inline constexpr QRgb videoGround = 0xFF0B0B12;
inline constexpr QRgb videoGlass = 0xB3121522;
inline constexpr QRgb posterGround = 0xFF16141F;
inline constexpr QRgb readerGround = 0xFF101030;

} // namespace qv::palette
