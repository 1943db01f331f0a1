#pragma once

#include "fixture_server.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

namespace qvtest {

// HLS streams for the video tests, made by ffmpeg on first use and kept in
// the build folder (QV_VIDEO_FIXTURE_DIR), so later runs reuse them:
//   /vod/master.m3u8    two variants (360p, 240p) of 8 s: a test picture
//                       and a 440 Hz tone, 2-s segments
//   /aes/index.m3u8     the same picture, AES-128, its key at /aes/key
//   /live/index.m3u8    a sliding-window live stream (40-s window, a new
//                       2-s segment every 2 s, 40 s on air at the start)
//   /hd/index.m3u8      10 s of 1280x720 at 30 frames a second (benchmarks)
//   /forbidden/master.m3u8 answers 403
//   /broken/master.m3u8 names two renditions that answer 404
class HlsFixtures
{
public:
    // Makes what is missing; false (with the reason in `error`) when ffmpeg
    // failed or is not there.
    static bool ensure(QString *error);
    static QString folder();
};

// A loopback server for the fixtures. The live playlist slides with the
// server's own clock, started when the server is made.
class HlsFixtureServer
{
public:
    static constexpr int liveWindowSegments = 20;
    static constexpr int liveFirstSegments = 20;
    static constexpr int liveSegmentSeconds = 2;

    HlsFixtureServer();

    QString url(const QString &path) const { return m_server.baseUrl() + path; }
    FixtureServer &server() { return m_server; }
    // How many live segments are on the air now; the live edge is at that
    // many times 2 s (the stream's segments are numbered from 0).
    int liveSegmentsAired() const;

private:
    FixtureServer::Answer answer(const FixtureServer::Request &request);
    QByteArray livePlaylist() const;

    FixtureServer m_server;
    QElapsedTimer m_onAir;
    int m_liveSegments = 0;
};

} // namespace qvtest
