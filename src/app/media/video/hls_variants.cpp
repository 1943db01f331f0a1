/*
 * Reads the text of an HLS master playlist into a list of renditions and looks one up by height.
 * Each stream tag is paired with the line right below it, the height is worked out from the two,
 * and an entry is kept only when its height is new. The list ends with the lowest rendition, which
 * the recovery rules rely on.
 */
#include "media/video/hls_variants.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace qv {

namespace {

std::optional<int> heightOf(const QString &address, const QString &tag)
{
    // The digits must fill the name from its start or from a slash, so "hd720p.m3u8" does not
    // match. Nothing is anchored behind the name, so "720p.m3u8?x=1" still gives 720.
    static const QRegularExpression named(QStringLiteral(R"((?:^|/)(\d+)p(?:\.m3u8|/index\.m3u8))"));
    static const QRegularExpression resolution(QStringLiteral(R"(RESOLUTION=\d+x(\d+))"));
    // The address is tried first. The tag counts only when the address has no match or its number
    // does not fit an int.
    for (const auto &[pattern, text] : {std::pair{&named, &address}, std::pair{&resolution, &tag}}) {
        const QRegularExpressionMatch match = pattern->match(*text);
        bool ok = false;
        const int height = match.hasMatch() ? match.captured(1).toInt(&ok) : 0;
        if (ok)
            return height;
    }
    return std::nullopt;
}

} // namespace

QList<Variant> parseVariants(const QString &text, const QUrl &master)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    const QStringList lines = text.split(lineBreak);
    QList<Variant> variants;
    QSet<int> seen;
    // Stops one line early, because a tag on the last line has no address below it.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString &tag = lines.at(i);
        if (!tag.startsWith(QLatin1String("#EXT-X-STREAM-INF")))
            continue;
        const QString address = lines.at(i + 1).trimmed();
        const std::optional<int> height = heightOf(address, tag);
        if (!height || address.isEmpty() || address.startsWith(u'#') || seen.contains(*height))
            continue;
        seen.insert(*height);
        variants.append({*height, master.resolved(QUrl(address))});
    }
    std::stable_sort(variants.begin(), variants.end(),
        [](const Variant &a, const Variant &b) { return a.height > b.height; });
    return variants;
}

std::optional<Variant> variantOf(const QList<Variant> &variants, std::optional<int> height)
{
    if (!height)
        return std::nullopt;
    for (const Variant &variant : variants) {
        if (variant.height == *height)
            return variant;
    }
    return std::nullopt;
}

} // namespace qv
