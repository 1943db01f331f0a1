#pragma once

#include "api/graphql_client.h"
#include "api/study_api.h"
#include "config.h"
#include "features/student_videos/pending_upload.h"
#include "features/student_videos/video_upload_logging.h"
#include "features/student_videos/video_uploads_controller.h"
#include "session/store_keys.h"

#include "await_task.h"
#include "eventually.h"
#include "fake_clock.h"
#include "fixture_server.h"
#include "held_key_value_store.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace qvtest {

// The student-video upload against two loopback servers: the backend, whose
// GraphQL answers hand out part addresses on the storage server, and the
// storage, which takes PUTs and answers each by a script (by default 200
// with the ETag "\"etag-<part>\""). The stored uploads live in a test store,
// the videos in a temporary folder; the clock stands at 10^9 s and a pause
// between tries is noted and passes at once.
class VideoUploadFixture : public ::testing::Test
{
protected:
    using Answer = FixtureServer::Answer;
    using Storage = std::function<Answer(qint64 part, const FixtureServer::Request &request)>;
    using Backend = std::function<std::optional<Answer>(const QString &field, const QJsonObject &variables)>;

    VideoUploadFixture()
    {
        storage.setHandler([this](const FixtureServer::Request &request) {
            const qint64 part = request.path.section(u'/', -1).toLongLong();
            return storageAnswer ? storageAnswer(part, request) : taken(part);
        });
        backend.setHandler([this](const FixtureServer::Request &request) {
            static const QRegularExpression root(QStringLiteral("(Quorvel_tutor\\w+)"));
            const QString field = root.match(request.json().value(u"query").toString()).captured(1);
            const QJsonObject variables = request.json().value(u"variables").toObject();
            if (backendAnswer) {
                if (const std::optional<Answer> scripted = backendAnswer(field, variables))
                    return *scripted;
            }
            return usualAnswer(field, variables);
        });
    }

    static Answer taken(qint64 part)
    {
        return Answer::raw(200, {}, {{"ETag", QByteArray("\"etag-") + QByteArray::number(part) + '"'}});
    }

    // Where part `part` of any video goes; the query stands for the
    // storage's signature.
    QString partAddress(qint64 part) const
    {
        return storage.baseUrl() + QStringLiteral("/bucket/video/%1?X-Signature=s3cr3t").arg(part);
    }

    Answer usualAnswer(const QString &field, const QJsonObject &variables) const
    {
        if (field == u"Quorvel_tutorStudentVideoUploadParts") {
            QJsonArray parts;
            for (const QJsonValue number : variables.value(u"numbers").toArray())
                parts.append(QJsonObject{{QStringLiteral("number"), number},
                    {QStringLiteral("url"), partAddress(qint64(number.toDouble()))}});
            const QJsonObject video{{QStringLiteral("id"), variables.value(u"videoId")}};
            return Answer::data(QJsonObject{{field,
                QJsonObject{{QStringLiteral("video"), video}, {QStringLiteral("partSize"), 100},
                    {QStringLiteral("partCount"), 3}, {QStringLiteral("parts"), parts},
                    {QStringLiteral("expiresAt"), QStringLiteral("2001-09-09T03:46:40.000Z")}}}});
        }
        if (field == u"Quorvel_tutorCompleteStudentVideoUpload")
            return Answer::data(
                QJsonObject{{field, QJsonObject{{QStringLiteral("id"), variables.value(u"videoId")}}}});
        if (field == u"Quorvel_tutorAbortStudentVideoUpload")
            return Answer::data(QJsonObject{{field, true}});
        return Answer::graphqlError(QStringLiteral("no answer for ") + field);
    }

    // The GraphQL requests naming `field`, by their variables.
    QList<QJsonObject> asked(const QString &field) const
    {
        QList<QJsonObject> found;
        for (const FixtureServer::Request &request : backend.requests()) {
            if (request.json().value(u"query").toString().contains(field))
                found.append(request.json().value(u"variables").toObject());
        }
        return found;
    }

    // The parts the storage was sent, in order.
    QList<qint64> putParts() const
    {
        QList<qint64> parts;
        for (const FixtureServer::Request &request : storage.requests())
            parts.append(request.path.section(u'/', -1).toLongLong());
        return parts;
    }

    // A video file of `size` bytes, each byte telling its offset modulo 251.
    QString videoFile(const QString &name, qint64 size)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(videoBytes(0, size));
        return path;
    }

    static QByteArray videoBytes(qint64 offset, qint64 length)
    {
        QByteArray bytes;
        for (qint64 at = offset; at < offset + length; ++at)
            bytes.append(char(at % 251));
        return bytes;
    }

    // An upload of "ABC123" for a video file of `size` bytes.
    qv::PendingUpload upload(const QString &videoId, qint64 size, qint64 partSize)
    {
        qv::PendingUpload made;
        made.coachingCode = QStringLiteral("ABC123");
        made.videoId = videoId;
        made.targetId = QStringLiteral("request-") + videoId;
        made.title = QStringLiteral("Newton's laws");
        made.filePath = videoFile(videoId + QStringLiteral(".mp4"), size);
        made.sizeBytes = size;
        made.partSize = partSize;
        made.partCount = (size + partSize - 1) / partSize;
        made.startedAt = fakeDateStart();
        return made;
    }

    void seed(const QList<qv::PendingUpload> &uploads)
    {
        QByteArray text("[");
        for (const qv::PendingUpload &one : uploads)
            text += (text.size() > 1 ? "," : "") + one.toJsonText();
        store.values.insert(qv::StoreKeys::videoUploads(), QString::fromUtf8(text + ']'));
    }

    // The stored uploads as JSON (none when the key is gone).
    std::optional<QJsonArray> stored() const
    {
        const auto found = store.values.constFind(qv::StoreKeys::videoUploads());
        if (found == store.values.constEnd() || found->isEmpty())
            return std::nullopt;
        return QJsonDocument::fromJson(found->toUtf8()).array();
    }

    // A controller as the app makes one: "ABC123" is signed in with
    // "token-a".
    std::unique_ptr<qv::VideoUploadsController> controller()
    {
        qv::VideoUploadsController::Dependencies deps;
        deps.store = &store;
        deps.http = &http;
        deps.apiFor = [this](const QString &code) -> std::shared_ptr<qv::StudyApi> {
            if (code != u"ABC123")
                return nullptr;
            qv::GraphqlClient::Options options;
            options.token = QStringLiteral("token-a");
            return qv::StudyApi::create(qv::GraphqlClient(config, http, std::move(options)));
        };
        deps.wait = [this](std::chrono::seconds pause) -> QCoro::Task<> {
            pauses.append(pause.count());
            co_return;
        };
        deps.clock = [] { return fakeDateStart(); };
        auto made = std::make_unique<qv::VideoUploadsController>(std::move(deps));
        QObject::connect(made.get(), &qv::VideoUploadsController::changed, made.get(),
            [this, source = made.get()] { published.append(source->statuses()); });
        return made;
    }

    // The phases one video went through, as published.
    QList<qv::UploadPhase> phases(const QString &videoId) const
    {
        QList<qv::UploadPhase> seen;
        for (const auto &map : published) {
            if (map.contains(videoId) && (seen.isEmpty() || seen.last() != map[videoId].phase))
                seen.append(map[videoId].phase);
        }
        return seen;
    }

    FixtureServer backend;
    FixtureServer storage;
    Storage storageAnswer;
    Backend backendAnswer;
    QTemporaryDir folder;
    HeldKeyValueStore store;
    QNetworkAccessManager http;
    qv::AppConfig config{backend.baseUrl()};
    QList<qint64> pauses;
    QList<QMap<QString, qv::UploadStatus>> published;
};

// Catches the upload's log lines while it lives (debug lines on meanwhile).
class VideoUploadLog
{
public:
    VideoUploadLog()
    {
        category().setEnabled(QtDebugMsg, true);
        lines().clear();
        previous() = qInstallMessageHandler(&VideoUploadLog::catchLine);
    }
    ~VideoUploadLog()
    {
        qInstallMessageHandler(previous());
        category().setEnabled(QtDebugMsg, false);
    }
    VideoUploadLog(const VideoUploadLog &) = delete;
    VideoUploadLog &operator=(const VideoUploadLog &) = delete;

    static QStringList &lines()
    {
        static QStringList caught;
        return caught;
    }

private:
    static QLoggingCategory &category() { return const_cast<QLoggingCategory &>(lcVideoUpload()); }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void catchLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Every line, the network's too: none may carry a part's address.
        lines().append(message);
        if (previous())
            previous()(type, context, message);
    }
};

} // namespace qvtest
