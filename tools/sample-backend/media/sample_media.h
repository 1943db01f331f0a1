#pragma once

#include <QString>

class QHttpServer;

namespace qv::sample {

// The lessons' video: HLS files under `folder` (made at build time by
// make-sample-media.sh) served at "/media/…", e.g.
// "/media/lesson/master.m3u8" with its 720p and 360p renditions, and the IELTS
// listening recording at "/media/listening/test-ielts-mock-1/audio.m4a".
void addSampleMedia(QHttpServer &server, const QString &folder);

} // namespace qv::sample
