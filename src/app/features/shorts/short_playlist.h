#pragma once

#include <QString>

#include <QCoroTask>

#include <chrono>

class QNetworkAccessManager;

namespace qv {

// The address of one rendition of a short: a master playlist's last path
// segment, exactly "master.m3u8", becomes "<quality>.m3u8"; scheme, host,
// port, the other segments, query and fragment stay. Any other address comes
// back unchanged.
QString shortPlaylist(const QString &url, const QString &quality);

// The rendition a short plays: for a master playlist the 720p one when it
// answers 200, else the 540p one, else the 360p one; any other address as it
// is, without a request. Each try is a plain GET (no sign-in token) bounded by
// `limit`; a try that times out or fails ends the search with 360p. Never
// throws.
QCoro::Task<QString> shortPlayable(
    QNetworkAccessManager &http, QString url, std::chrono::milliseconds limit = std::chrono::seconds(5));

} // namespace qv
