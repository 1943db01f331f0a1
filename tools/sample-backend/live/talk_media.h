#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace qv::sample {

// The endpoints of one talk's voice link as the room hands them to the
// student who accepted: `publishUrl`, where the student's microphone goes,
// and `listenUrl`, where the teacher's voice comes from, each taking an SDP
// offer by HTTP POST and ending its resource by DELETE; no ICE servers, as
// everything runs on this machine. The media endpoint that answers at these
// addresses is served beside this backend under "/live/talks/".
QJsonObject talkMediaOf(const QString &baseUrl, const QString &talkId, const QDateTime &expiresAt);

} // namespace qv::sample
