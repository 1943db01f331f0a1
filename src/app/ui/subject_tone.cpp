/*
 * Picks a colour set and icon from a key's text alone, so that the same key gives the same tone on
 * every run. The hash selects one of six rows, then a keyword rule may replace that row's icon
 * while its colours stay. Reordering the rows or changing the hash would recolour existing
 * subjects.
 */
#include "subject_tone.h"

namespace qv {

const std::array<SubjectTone, 6> &SubjectTone::tones()
{
    static const std::array<SubjectTone, 6> table{{
        {0xFF6A5ACD, 0xFFEEEBFA, 0xFF3B2F99, QStringLiteral("auto_awesome_rounded")},
        {0xFF1B9BC0, 0xFFDDF2F8, 0xFF0E5F78, QStringLiteral("science_rounded")},
        {0xFFFF7E6B, 0xFFFFE9E5, 0xFFB4473A, QStringLiteral("functions_rounded")},
        {0xFFE29B1E, 0xFFFDF1D8, 0xFF8A5A08, QStringLiteral("menu_book_rounded")},
        {0xFF1FA67A, 0xFFDDF3EA, 0xFF0F6448, QStringLiteral("eco_rounded")},
        {0xFFD9559B, 0xFFFBE3F0, 0xFF8C2A5F, QStringLiteral("palette_rounded")},
    }};
    return table;
}

std::optional<QString> SubjectTone::glyphFor(const QString &key)
{
    struct Rule
    {
        std::initializer_list<const char16_t *> parts;
        const char16_t *glyph;
    };
    // Order matters: "biophysics" is physics, because "phys" is tested first.
    static const Rule rules[] = {
        {{u"phys"}, u"bolt_rounded"},
        {{u"chem"}, u"science_rounded"},
        {{u"bio"}, u"biotech_rounded"},
        {{u"math"}, u"functions_rounded"},
        {{u"english", u"hindi"}, u"translate_rounded"},
        {{u"history", u"social"}, u"public_rounded"},
        {{u"computer", u"coding"}, u"code_rounded"},
    };
    for (const Rule &rule : rules) {
        for (const char16_t *part : rule.parts) {
            // The match is case-sensitive. of() lower-cases a subject but not a seed, so the seed
            // "Physics" does not match "phys".
            if (key.contains(QString::fromUtf16(part)))
                return QString::fromUtf16(rule.glyph);
        }
    }
    return std::nullopt;
}

qint64 SubjectTone::hash(const QString &key)
{
    // The mask keeps 31 bits, so the next product fits in 64 bits and the result is never
    // negative, as the index in of() needs. "a" gives 7 × 31 + 97 = 314, and 314 % 6 picks row 2.
    qint64 h = 7;
    for (const QChar unit : key)
        h = (h * 31 + unit.unicode()) & 0x7FFFFFFF;
    return h;
}

SubjectTone SubjectTone::of(const QString &seed, const QString &subject)
{
    const QString trimmed = subject.trimmed();
    const QString key = trimmed.isEmpty() ? seed : trimmed.toLower();
    SubjectTone tone = tones()[static_cast<size_t>(hash(key) % 6)];
    if (const auto glyph = glyphFor(key))
        tone.icon = *glyph;
    return tone;
}

} // namespace qv
