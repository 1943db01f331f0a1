/*
 * Turns an icon name into the text and the font family that draw it. Both halves read the same
 * style suffix: `family` picks the font by it, while `glyph` strips it and searches a hash built
 * once from the compiled-in list.
 */
#include "icon_font.h"

#include "kit_fonts.h"

#include <QHash>

namespace qv {

namespace {

struct Entry
{
    const char *name;
    char32_t codepoint;
};

constexpr Entry kCodepoints[] = {
#include "icon_codepoints.inc"
};

const QHash<QString, char32_t> &table()
{
    static const QHash<QString, char32_t> byName = [] {
        QHash<QString, char32_t> hash;
        hash.reserve(std::size(kCodepoints));
        // `insert` replaces, so a name listed twice keeps its last codepoint.
        for (const Entry &entry : kCodepoints)
            hash.insert(QString::fromLatin1(entry.name), entry.codepoint);
        return hash;
    }();
    return byName;
}

const QLatin1String kRounded("_rounded");
const QLatin1String kOutlined("_outlined");

} // namespace

QString IconFont::baseName(const QString &name)
{
    // One suffix at most comes off: "a_outlined_rounded" gives "a_outlined".
    if (name.endsWith(kRounded))
        return name.chopped(kRounded.size());
    if (name.endsWith(kOutlined))
        return name.chopped(kOutlined.size());
    return name;
}

QString IconFont::glyph(const QString &name)
{
    const auto found = table().constFind(baseName(name));
    if (found == table().cend())
        return {};
    const char32_t codepoint = found.value();
    // A codepoint above 0xFFFF becomes a surrogate pair, so the text may hold two QChars.
    return QString::fromUcs4(&codepoint, 1);
}

QString IconFont::family(const QString &name)
{
    if (name.endsWith(kRounded))
        return iconFamily(IconStyle::Rounded);
    if (name.endsWith(kOutlined))
        return iconFamily(IconStyle::Outlined);
    return iconFamily(IconStyle::Filled);
}

int IconFont::codepointCount()
{
    return static_cast<int>(std::size(kCodepoints));
}

} // namespace qv
