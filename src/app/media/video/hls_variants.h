#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace qv {

// One rendition of a master playlist: its picture height in pixel rows and
// its absolute playlist address.
struct Variant
{
    int height = 0;
    QUrl address;

    friend bool operator==(const Variant &, const Variant &) = default;
};

// The renditions of a master playlist, highest first, one per height (the
// first entry of a height wins). The height comes from the address
// ("720p.m3u8", "480p/index.m3u8") or else from the tag's RESOLUTION; an
// entry with neither is left out. Addresses are resolved against `master`.
QList<Variant> parseVariants(const QString &text, const QUrl &master);

// The variant of `height`, if the list has one.
std::optional<Variant> variantOf(const QList<Variant> &variants, std::optional<int> height);

} // namespace qv
