#pragma once

#include <QString>

#include <array>
#include <optional>

namespace qv {

// A stable colour set and glyph for a course or subject.
struct SubjectTone
{
    quint32 accent = 0; // ARGB
    quint32 soft = 0;
    quint32 deep = 0;
    QString icon; // Material icon name, rounded style

    // The tone for `subject` when it has text after trimming (matched
    // lower-cased), otherwise for `seed` exactly as given.
    static SubjectTone of(const QString &seed, const QString &subject = {});

    // The six tones, by index.
    static const std::array<SubjectTone, 6> &tones();
    // The glyph a key names by its contents ("phys" → bolt and so on), if any.
    static std::optional<QString> glyphFor(const QString &key);
    // The platform-independent hash that picks a tone: h = 7, then
    // h = (h × 31 + unit) & 0x7FFFFFFF over the UTF-16 code units.
    static qint64 hash(const QString &key);

    bool operator==(const SubjectTone &) const = default;
};

} // namespace qv
