/*
 * Works out the tokens that take more than a constant: fonts, line heights and card shadows. The
 * methods QML calls pass the layout fixed at construction to static forms that take it as an
 * argument. Reduced motion is instead read from a shared object at each call, and that object's
 * change signal is forwarded so bindings read it again.
 */
#include "qv_tokens.h"

#include "config.h"
#include "kit_fonts.h"
#include "reduced_motion.h"

#include <cmath>

namespace qv {

namespace {

QVariantMap boxShadow(QColor color, double x, double y, double blur, double spread)
{
    return {{QStringLiteral("color"), color}, {QStringLiteral("x"), x}, {QStringLiteral("y"), y},
        {QStringLiteral("blur"), blur}, {QStringLiteral("spread"), spread}};
}

QColor withAlpha(QRgb rgb, double alpha)
{
    QColor color(rgb);
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

} // namespace

QvTokens::QvTokens(bool desktop, QObject *parent) : QObject(parent), m_desktop(desktop)
{
    connect(&ReducedMotion::instance(), &ReducedMotion::changed, this, &QvTokens::reducedMotionChanged);
}

QvTokens *QvTokens::create(QQmlEngine *, QJSEngine *)
{
    // Made without a parent, since the QML engine takes ownership of the singleton that create()
    // returns.
    return new QvTokens(desktopBuild());
}

bool QvTokens::reducedMotion() const
{
    return ReducedMotion::instance().isOn();
}

QString QvTokens::fontFamily() const
{
    return kitFonts().text;
}

QFont QvTokens::font(TextStyle style, bool desktop)
{
    const TextStyleMeasures &look = textStyleMeasures(style, desktop);
    QFont font;
    font.setFamilies(kitFonts().textFamilies());
    // Holds for whole sizes only; for others the point size below replaces it. The factor 0.75 is
    // 72 points over 96 pixels to the inch, so 12.5 becomes 9.375 points.
    font.setPixelSize(qRound(look.size));
    // Pixel sizes are whole; half-point styles keep their size as a point size.
    if (look.size != std::round(look.size))
        font.setPointSizeF(look.size * 0.75);
    font.setWeight(QFont::Weight(look.weight));
    // Set, not left to inherit: the controls style would upper-case buttons.
    font.setCapitalization(QFont::MixedCase);
    if (look.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, look.letterSpacing);
    return font;
}

QFont QvTokens::font(int style) const
{
    // QML passes a plain int, so a number out of range takes the nearest end: 15 gives style 11.
    return font(static_cast<TextStyle>(std::clamp(style, 0, 11)), m_desktop);
}

QFont QvTokens::fontWith(int style, double size, int weight, double letterSpacing) const
{
    QFont result = font(style);
    if (size > 0) {
        if (size == std::round(size))
            result.setPixelSize(qRound(size));
        else
            result.setPointSizeF(size * 0.75);
    }
    if (weight > 0)
        result.setWeight(QFont::Weight(std::clamp(weight, 100, 900)));
    // NaN means "keep" here because 0 is a real request: it removes the style's own spacing.
    if (!std::isnan(letterSpacing))
        result.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return result;
}

double QvTokens::lineHeight(int style) const
{
    const double height
        = textStyleMeasures(static_cast<TextStyle>(std::clamp(style, 0, 11)), m_desktop).lineHeight;
    return height > 0 ? height : 1.0;
}

QVariantList QvTokens::shadow(double strength) const
{
    return shadow(strength, m_desktop);
}

QVariantList QvTokens::shadow(double strength, bool desktop)
{
    const QRgb navy = 0xFF0D0D54;
    if (desktop)
        return {boxShadow(QColor(0xFFE4E2EE), 0, 0, 0, 1), boxShadow(withAlpha(navy, 0.025), 0, 1, 3, 0)};
    // A strength of 2 raises the first opacity from 0.06 to 0.12; withAlpha() clamps, so a large
    // or negative strength still gives a valid colour.
    return {boxShadow(withAlpha(navy, 0.06 * strength), 0, 10, 24, 0),
        boxShadow(withAlpha(navy, 0.03 * strength), 0, 1, 4, 0)};
}

} // namespace qv
