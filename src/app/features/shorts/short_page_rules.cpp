/*
 * Small rules for a short's caption, like count, share text and watermark place, each worked out
 * from its arguments, with the share texts looked up in the given language.
 */
#include "features/shorts/short_page_rules.h"

#include "media/video/video_controls_rules.h"

#include <QCoreApplication>

#include <algorithm>

namespace qv {

bool shortCaptionHasMore(const std::optional<QString> &caption)
{
    return caption && caption->size() > shortCaptionShortest;
}

qint64 shortLikesAfter(qint64 likes, bool liked)
{
    // Unliking at 0 stays at 0, and a like at the cap adds nothing.
    return std::clamp(likes + (liked ? 1 : -1), qint64(0), shortLikesMost);
}

QString shortShareMessage(
    const QString &text, const std::optional<QString> &link, const QString &author, Language language)
{
    const QString body = !link || text.contains(*link) ? text : text + QStringLiteral("\n\n") + *link;
    //: %1 is who posted the short; the message's first line, before the short's text and link.
    const QString lead = textIn(language, "qv::ShortPage",
        QT_TRANSLATE_NOOP("qv::ShortPage", "🎬 A short from %1 — watch it in our app:"))
                             .arg(author);
    return (lead + QStringLiteral("\n\n") + body).trimmed();
}

QString shortShareSubject(Language language)
{
    return textIn(language, "qv::ShortPage", QT_TRANSLATE_NOOP("qv::ShortPage", "Shorts"));
}

int shortNextMark(int index)
{
    // The remainder wraps the last place round: with seven places, index 6 gives 7 % 7 = 0.
    return (index + 1) % video::markPlaces;
}

} // namespace qv
