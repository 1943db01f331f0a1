/*
 * Boils a failure down to one short line for the viewer. The overload for a VideoError joins its
 * non-empty parts and passes them to the one for plain text, which does the folding, removing and
 * shortening.
 */
#include "media/video/video_error_code.h"

#include <QRegularExpression>
#include <QStringList>

namespace qv {

namespace {

constexpr qsizetype longest = 160;

} // namespace

std::optional<QString> videoErrorCode(const std::optional<VideoError> &error)
{
    if (!error)
        return std::nullopt;
    QStringList parts;
    for (const QString &part : {error->code, error->message}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return videoErrorCode(parts.join(QStringLiteral(": ")));
}

std::optional<QString> videoErrorCode(const QString &text)
{
    static const QRegularExpression space(QStringLiteral(R"(\s+)"));
    // Matches from a question mark up to the next white space, so "a.m3u8?t=1 failed" becomes
    // "a.m3u8 failed".
    static const QRegularExpression query(QStringLiteral(R"(\?\S*)"));
    QString folded = text;
    folded.replace(space, QStringLiteral(" "));
    folded.remove(query);
    // Trimmed last, because removing a query can leave a space at either end.
    folded = folded.trimmed();
    if (folded.isEmpty())
        return std::nullopt;
    if (folded.size() <= longest)
        return folded;
    // 159 characters and the ellipsis make exactly 160.
    return folded.left(longest - 1) + QChar(0x2026);
}

} // namespace qv
