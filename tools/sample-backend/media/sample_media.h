#pragma once

#include <QString>

class QHttpServer;

namespace qv::sample {

// The lessons' video: HLS files under `folder` (made at build time by
// make-sample-media.sh) served at "/media/…", e.g.
// "/media/lesson/master.m3u8" with its 720p and 360p renditions, and the IELTS
// listening recording at "/media/listening/test-ielts-mock-1/audio.m4a", and
// the pictures and files the sample data names (the chats' photos and PDF
// under "/media/chat/", made by make-sample-chat-files.sh).
void addSampleMedia(QHttpServer &server, const QString &folder);

} // namespace qv::sample
