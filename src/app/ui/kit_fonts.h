#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// The text families the kit draws with, as registered with the font
// database.
struct KitFonts
{
    QString text; // Public Sans, or the system's sans serif when it is missing
    // Public Sans' extended Latin letters (and ₹), as a family of their own;
    // empty when the files are missing.
    QString textExtended;
    // The colour emoji family (Debian's fonts-noto-color-emoji), empty when
    // it is not installed.
    QString emoji;

    // The text families first, then the emoji one: emoji then come in colour
    // and whole (a skin tone stays with its hand) instead of from whatever
    // monochrome font the system would pick for them.
    QStringList textFamilies() const;
};

// Loads Public Sans once per process (the files installed by the setup step)
// and says which families came out. A missing file is logged and leaves the
// system's fonts in its place.
const KitFonts &kitFonts();

enum class IconStyle { Filled, Outlined, Rounded };

// The Material Icons family of `style`. Each style's font is loaded on the
// first call for it, so a page pays only for the styles it draws (loading
// one takes longer than drawing the brand splash's first frame). Empty when
// the file is missing.
QString iconFamily(IconStyle style);

// Points Qt Quick Controls' Material style at the design tokens. Call before
// the first QML file that uses the controls loads.
void installStyle();
// Loads the fonts and makes Public Sans the application font. Call before
// the first text is made.
void installFonts();
// Both, for a program that shows text at once.
void installTheme();

} // namespace qv
