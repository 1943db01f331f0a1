/*
 * Reads and rewrites HLS playlists line by line. Both public functions split the text and pick out
 * media lines with the same helpers, so the position of an address in segmentUrls() equals the
 * number localPlaylist() gives it.
 */
#include "downloads/offline_playlist.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QStringList trimmedLines(const QString &playlist)
{
    // "\r\n" comes first so that it counts as one line end: "a\r\nb" gives two pieces, not three.
    static const QRegularExpression lineEnd(u"\r\n|\r|\n"_s);
    QStringList lines = playlist.split(lineEnd);
    for (QString &line : lines)
        line = line.trimmed();
    return lines;
}

bool isMediaLine(const QString &line)
{
    return !line.isEmpty() && !line.startsWith(u'#');
}

} // namespace

QStringList segmentUrls(const QString &playlist)
{
    QStringList urls;
    for (const QString &line : trimmedLines(playlist)) {
        if (isMediaLine(line))
            urls.append(line);
    }
    return urls;
}

QString localPlaylist(const QString &playlist, const QString &keyUri)
{
    QStringList lines = trimmedLines(playlist);
    // The split leaves one empty piece after a final line end; it is not a
    // line of its own.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QString result;
    int segment = 0;
    const QString named = u"URI=\""_s + keyUri + u'"';
    for (const QString &line : std::as_const(lines)) {
        if (line.startsWith(u"#EXT-X-KEY"_s)) {
            QString tag = line;
            // A key tag without exactly this URI text passes unchanged.
            result += tag.replace(named, u"URI=\"key\""_s);
        } else if (isMediaLine(line)) {
            // Only media lines advance the counter: tag, address, tag, address yields s0.ts and
            // s1.ts.
            result += u's' + QString::number(segment++) + u".ts"_s;
        } else {
            result += line;
        }
        result += u'\n';
    }
    return result;
}

} // namespace qv
