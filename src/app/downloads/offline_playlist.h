#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// The segment addresses of an HLS media playlist, in order: every trimmed
// line that is neither empty nor a tag. Used as they stand (absolute).
QStringList segmentUrls(const QString &playlist);

// The playlist the loopback server hands the player: the key tag naming
// `keyUri` names "key" instead, the n-th media line becomes "s<n>.ts", other
// lines stay (trimmed), every line ends with "\n".
QString localPlaylist(const QString &playlist, const QString &keyUri);

} // namespace qv
