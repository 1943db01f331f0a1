/*
 * Makes sample HLS streams with ffmpeg and serves them over HTTP. `ensure` goes through a table of
 * streams under a lock file and runs the maker of each one whose playlist is not on disk yet. The
 * server answers from that same folder, except for the live playlist, which it writes afresh for
 * each request from the time since it was made, and a few fixed answers. `ensure` has to succeed
 * before a server is made, because the constructor counts the live segments once.
 */
#include "hls_fixtures.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>

namespace qvtest {

namespace {

// Output names in `arguments` are relative, so they land under `folder`, the working directory.
// The channels are merged so that `readAll` also returns what ffmpeg writes to its error output.
bool run(const QStringList &arguments, const QString &folder, QString *error)
{
    QProcess ffmpeg;
    ffmpeg.setWorkingDirectory(folder);
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"),
        QStringList{QStringLiteral("-y"), QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
            QStringLiteral("error")}
            + arguments);
    // The wait gives up after 120 s, and also returns false when ffmpeg could not be started;
    // `errorString` then carries the reason, since there is no output to show.
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitStatus() != QProcess::NormalExit
        || ffmpeg.exitCode() != 0) {
        *error = QStringLiteral("ffmpeg failed: ") + QString::fromLocal8Bit(ffmpeg.readAll())
            + ffmpeg.errorString();
        return false;
    }
    return true;
}

QStringList source(const QString &size, int rate, int seconds)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("testsrc2=size=%1:rate=%2:duration=%3").arg(size).arg(rate).arg(seconds),
        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds)};
}

// `rate` must match the one given to `source`: at 24 frames a second the key frame distance is 48
// frames, or 2 s. Minimum and maximum are equal and scene-cut detection is off, so no extra key
// frame falls in between.
QStringList encoding(int rate)
{
    // A key frame every 2 s, so each segment starts with one.
    return {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
        QStringLiteral("ultrafast"), QStringLiteral("-g"), QString::number(rate * 2),
        QStringLiteral("-keyint_min"), QString::number(rate * 2), QStringLiteral("-sc_threshold"),
        QStringLiteral("0"), QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
        QStringLiteral("64k"), QStringLiteral("-f"), QStringLiteral("hls"), QStringLiteral("-hls_time"),
        QStringLiteral("2")};
}

bool makeVod(const QString &folder, QString *error)
{
    QDir(folder).mkpath(QStringLiteral("vod"));
    // The picture is split because a filter output can be mapped only once, and the tone is mapped
    // twice so that each variant has its own audio stream. The names in the stream map replace
    // `%v`, giving folders such as vod/360p.
    return run(source(QStringLiteral("640x360"), 24, 8)
            + QStringList{QStringLiteral("-filter_complex"),
                QStringLiteral("[0:v]split=2[a][b];[b]scale=426:240[c]"), QStringLiteral("-map"),
                QStringLiteral("[a]"), QStringLiteral("-map"), QStringLiteral("[c]"), QStringLiteral("-map"),
                QStringLiteral("1:a"), QStringLiteral("-map"), QStringLiteral("1:a")}
            + encoding(24)
            + QStringList{QStringLiteral("-hls_playlist_type"), QStringLiteral("vod"),
                QStringLiteral("-hls_segment_filename"), QStringLiteral("vod/%v/s%d.ts"),
                QStringLiteral("-master_pl_name"), QStringLiteral("master.m3u8"),
                QStringLiteral("-var_stream_map"), QStringLiteral("v:0,a:0,name:360p v:1,a:1,name:240p"),
                QStringLiteral("vod/%v/index.m3u8")},
        folder, error);
}

bool makeAes(const QString &folder, QString *error)
{
    QDir(folder).mkpath(QStringLiteral("aes"));
    QFile key(folder + QStringLiteral("/aes/key"));
    QFile info(folder + QStringLiteral("/aes/key-info"));
    QByteArray bytes(16, 0);
    // Four 32-bit numbers fill the 16 bytes that an AES-128 key takes.
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), 4);
    if (!key.open(QIODevice::WriteOnly) || key.write(bytes) != 16 || !info.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write the key");
        return false;
    }
    // Closing flushes the key to disk before ffmpeg, a separate process, reads it.
    key.close();
    // The first line is the key's address as the playlist will give it, relative to the playlist
    // and so /aes/key on the server; the second is the path where ffmpeg reads the key.
    info.write("key\n" + key.fileName().toUtf8() + "\n");
    info.close();
    return run(source(QStringLiteral("426x240"), 24, 6) + encoding(24)
            + QStringList{QStringLiteral("-hls_playlist_type"), QStringLiteral("vod"),
                QStringLiteral("-hls_key_info_file"), info.fileName(),
                QStringLiteral("-hls_segment_filename"), QStringLiteral("aes/s%d.ts"),
                QStringLiteral("aes/index.m3u8")},
        folder, error);
}

bool makeLive(const QString &folder, QString *error)
{
    QDir(folder).mkpath(QStringLiteral("live"));
    // 160 s in 2-s pieces make about 80 segments. A list size of 0 keeps them all in all.m3u8,
    // where ffmpeg would otherwise list just the last few, and the server's count relies on the
    // full list.
    return run(source(QStringLiteral("320x180"), 12, 160) + encoding(12)
            + QStringList{QStringLiteral("-hls_list_size"), QStringLiteral("0"),
                QStringLiteral("-hls_segment_filename"), QStringLiteral("live/s%d.ts"),
                QStringLiteral("live/all.m3u8")},
        folder, error);
}

bool makeHd(const QString &folder, QString *error)
{
    QDir(folder).mkpath(QStringLiteral("hd"));
    return run(source(QStringLiteral("1280x720"), 30, 10) + encoding(30)
            + QStringList{QStringLiteral("-hls_playlist_type"), QStringLiteral("vod"),
                QStringLiteral("-hls_segment_filename"), QStringLiteral("hd/s%d.ts"),
                QStringLiteral("hd/index.m3u8")},
        folder, error);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QString HlsFixtures::folder()
{
    return QStringLiteral(QV_VIDEO_FIXTURE_DIR);
}

bool HlsFixtures::ensure(QString *error)
{
    const QString root = folder();
    QDir().mkpath(root);
    // Test programs run side by side: one makes, the others wait for it.
    QLockFile lock(root + QStringLiteral("/.lock"));
    // Turns off expiry by age, so a slow ffmpeg run does not lose its lock to a waiting program.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(300000)) {
        *error = QStringLiteral("fixture lock");
        return false;
    }
    struct Part
    {
        const char *stamp;
        bool (*make)(const QString &, QString *);
    };
    for (const Part &part : {Part{"vod/master.m3u8", makeVod}, Part{"aes/index.m3u8", makeAes},
             Part{"live/all.m3u8", makeLive}, Part{"hd/index.m3u8", makeHd}}) {
        // Tested under the lock, so a program that waited finds the files and skips the work. Only
        // existence counts: after changing a maker's settings, delete its playlist to have it made
        // again.
        if (QFile::exists(root + u'/' + QString::fromLatin1(part.stamp)))
            continue;
        if (!part.make(root, error))
            return false;
    }
    return true;
}

HlsFixtureServer::HlsFixtureServer()
{
    m_onAir.start();
    const QByteArray all = readFile(HlsFixtures::folder() + QStringLiteral("/live/all.m3u8"));
    m_liveSegments = int(all.count("#EXTINF"));
    m_server.setHandler([this](const FixtureServer::Request &request) { return answer(request); });
}

int HlsFixtureServer::liveSegmentsAired() const
{
    // After 5 s on air this is 20 + 5000 / 2000 = 22. The count stops at the number of segments on
    // disk, so the stream then stands still.
    return std::min(liveFirstSegments + int(m_onAir.elapsed() / (liveSegmentSeconds * 1000)), m_liveSegments);
}

QByteArray HlsFixtureServer::livePlaylist() const
{
    const int aired = liveSegmentsAired();
    const int newest = std::min(aired, m_liveSegments) - 1;
    // With 25 aired, `newest` is 24 and `first` is 5, which lists 20 segments. With none aired,
    // `newest` is -1 and the list stays empty.
    const int first = std::max(0, newest - liveWindowSegments + 1);
    QByteArray text = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:"
        + QByteArray::number(first) + "\n";
    for (int segment = first; segment <= newest; ++segment)
        text += "#EXTINF:2.000000,\ns" + QByteArray::number(segment) + ".ts\n";
    // No end tag is written, so players take the stream as live and keep asking for the playlist.
    return text;
}

FixtureServer::Answer HlsFixtureServer::answer(const FixtureServer::Request &request)
{
    const QString &path = request.path;
    if (path.startsWith(QLatin1String("/forbidden/")))
        return FixtureServer::Answer::raw(403, "Forbidden");
    if (path == QLatin1String("/broken/master.m3u8")) {
        // Renditions that are not there.
        return FixtureServer::Answer::raw(200,
            "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=800000,RESOLUTION=640x360\n360p.m3u8\n"
            "#EXT-X-STREAM-INF:BANDWIDTH=400000,RESOLUTION=426x240\n240p.m3u8\n",
            {{"Content-Type", "application/vnd.apple.mpegurl"}});
    }
    // Must come before the disk lookup, since the makers write no live/index.m3u8; the segments it
    // lists are served from disk below.
    if (path == QLatin1String("/live/index.m3u8")) {
        return FixtureServer::Answer::raw(200, livePlaylist(),
            {{"Content-Type", "application/vnd.apple.mpegurl"}, {"Cache-Control", "no-cache"}});
    }
    // The path is appended to the folder as it stands, so one with ".." could name a file outside
    // it.
    if (path.contains(QLatin1String("..")))
        return FixtureServer::Answer::raw(404, {});
    QFile file(HlsFixtures::folder() + path);
    if (!file.open(QIODevice::ReadOnly))
        return FixtureServer::Answer::raw(404, {});
    const QByteArray type = path.endsWith(QLatin1String(".m3u8")) ? "application/vnd.apple.mpegurl"
        : path.endsWith(QLatin1String(".ts"))                     ? "video/mp2t"
                                                                  : "application/octet-stream";
    return FixtureServer::Answer::raw(200, file.readAll(), {{"Content-Type", type}});
}

} // namespace qvtest
