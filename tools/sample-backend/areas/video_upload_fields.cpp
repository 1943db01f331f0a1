/*
 * Runs multipart video uploads: one mutation signs an address per requested part, a PUT route
 * records the MD5 of each body as that part's ETag, and another mutation compares the caller's
 * ETags with the recorded ones before closing the upload. A third drops an upload unfinished. The
 * mutations and the route share one VideoPartStore::State, so the route can check what the
 * mutation signed. Uploads are not created here but copied from the coaching's records when a
 * caller's first mutation looks for one. Only the hash of a body is kept, not its bytes.
 */
#include "areas/video_upload_fields.h"

#include "graphql/schema.h"
#include "run/area_records.h"
#include "run/run_times.h"
#include "run/world.h"

#include <QCryptographicHash>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QMap>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace qv::sample {

namespace {

using PartStatus = QHttpServerResponse::StatusCode;

// How long part addresses stay good.
constexpr qint64 kPartAddressSeconds = 15 * 60;

// One open upload: its video, its parts, and the ETags of the stored ones.
struct OpenUpload
{
    QString owner;
    QJsonObject video;
    qint64 partSize = 0;
    qint64 partCount = 0;
    // Keyed by part number, counted from 1; sending a part again replaces its ETag.
    QMap<qint64, QString> etags;
};

} // namespace

struct VideoPartStore::State
{
    World *world = nullptr;
    // Drawn anew for each store, so addresses signed by an earlier run are refused.
    QByteArray secret;
    // Callers whose records were already copied. A key stays after its uploads close, so a
    // completed or aborted upload is not copied in again.
    QSet<QString> seeded;
    // Video id to its open upload.
    QHash<QString, OpenUpload> open;

    // Copies the caller's recorded uploads into `open`, once per caller. Missing records read as
    // empty JSON values, so such a caller simply gets no uploads.
    void seed(const Caller &caller)
    {
        const QString key = studentKey(caller);
        if (seeded.contains(key))
            return;
        seeded.insert(key);
        const QJsonArray uploads = world->coaching(caller.coachingCode)
                                       .value(QStringLiteral("studentVideos"))
                                       .toObject()
                                       .value(caller.studentId)
                                       .toObject()
                                       .value(QStringLiteral("uploads"))
                                       .toArray();
        for (const QJsonValue &entry : uploads) {
            const QJsonObject upload = entry.toObject();
            const QJsonObject video = upload.value(QStringLiteral("video")).toObject();
            open.insert(idOf(video),
                OpenUpload{key, video, upload.value(QStringLiteral("partSize")).toInteger(),
                    upload.value(QStringLiteral("partCount")).toInteger(), {}});
        }
    }

    // The caller's open upload of that video, or a refusal.
    OpenUpload &of(const Caller &caller, const QString &videoId)
    {
        seed(caller);
        const auto found = open.find(videoId);
        // Another student's upload is refused just like an unknown one. notFound must not return,
        // because `found` is dereferenced next. The reference handed out points into `open` and
        // holds only until that hash changes.
        if (found == open.end() || found->owner != studentKey(caller))
            notFound(QStringLiteral("The upload"));
        return *found;
    }

    // Binds an address to its video, part and expiry: for video v1, part 2 and expiry 1900 it
    // hashes the secret followed by "v1/2/1900" and keeps the first 32 hex digits. Changing any of
    // the three gives another signature.
    QString signature(const QString &videoId, qint64 part, qint64 expires) const
    {
        const QByteArray text
            = videoId.toUtf8() + '/' + QByteArray::number(part) + '/' + QByteArray::number(expires);
        return QString::fromLatin1(
            QCryptographicHash::hash(secret + text, QCryptographicHash::Sha256).toHex().left(32));
    }
};

VideoPartStore::VideoPartStore(World &world) : m_state(new State)
{
    m_state->world = &world;
    m_state->secret = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
}

VideoPartStore::~VideoPartStore()
{
    delete m_state;
}

// The handlers keep pointers to the store's state and the world, so both must outlive the schema.
// baseUrl is called for each address, not at registration.
void addVideoUploadFields(
    Schema &schema, World &world, VideoPartStore &parts, std::function<QString()> baseUrl)
{
    schema.addType(QStringLiteral("VideoPartAddress"), QStringLiteral("number: Int!, url: String!"));
    schema.addType(QStringLiteral("StudentVideoUpload"),
        QStringLiteral(
            "video: MyStudentVideo!, partSize: Int!, partCount: Int!, parts: [VideoPartAddress!]!, "
            "expiresAt: DateTime"));
    schema.addInputType(QStringLiteral("VideoPartInput"), QStringLiteral("number: Int!, eTag: String!"));
    VideoPartStore::State *state = &parts.state();

    schema.addMutation(
        QStringLiteral("Quorvel_tutorStudentVideoUploadParts(videoId: String!, numbers: [Int!]!): "
                       "StudentVideoUpload!"),
        Schema::Access::SignedIn, [state, &world, baseUrl](const FieldCall &call) -> QJsonValue {
            const QString videoId = call.requiredText(QStringLiteral("videoId"));
            const OpenUpload &upload = state->of(call.signedIn(), videoId);
            // One expiry serves the whole batch, so every signature agrees with the expiresAt
            // returned.
            const QDateTime expiresAt = world.now().addSecs(kPartAddressSeconds);
            QJsonArray addresses;
            for (const QJsonValue &number : call.arguments.value(QStringLiteral("numbers")).toArray()) {
                const qint64 part = number.toInteger();
                // With partCount 3, parts 1 to 3 pass; a single number outside that range refuses
                // the whole request.
                if (part < 1 || part > upload.partCount)
                    throw FieldError(QStringLiteral("Part %1 is not part of this upload.").arg(part));
                QUrlQuery query;
                query.addQueryItem(QStringLiteral("expires"), QString::number(expiresAt.toSecsSinceEpoch()));
                query.addQueryItem(QStringLiteral("signature"),
                    state->signature(videoId, part, expiresAt.toSecsSinceEpoch()));
                addresses.append(QJsonObject{{QStringLiteral("number"), part},
                    {QStringLiteral("url"),
                        baseUrl() + QStringLiteral("/storage/video-parts/%1/%2?").arg(videoId).arg(part)
                            + query.toString(QUrl::FullyEncoded)}});
            }
            return QJsonObject{{QStringLiteral("video"), upload.video},
                {QStringLiteral("partSize"), upload.partSize},
                {QStringLiteral("partCount"), upload.partCount}, {QStringLiteral("parts"), addresses},
                {QStringLiteral("expiresAt"), isoMoment(expiresAt)}};
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorCompleteStudentVideoUpload(videoId: String!, "
                                      "parts: [VideoPartInput!]!): MyStudentVideo!"),
        Schema::Access::SignedIn, [state, &world](const FieldCall &call) -> QJsonValue {
            const QString videoId = call.requiredText(QStringLiteral("videoId"));
            const OpenUpload &upload = state->of(call.signedIn(), videoId);
            // Keyed by number, so the caller may list parts in any order; of duplicates, the last
            // counts.
            QMap<qint64, QString> given;
            for (const QJsonValue &part : call.arguments.value(QStringLiteral("parts")).toArray())
                given.insert(part.toObject().value(QStringLiteral("number")).toInteger(),
                    part.toObject().value(QStringLiteral("eTag")).toString());
            for (qint64 part = 1; part <= upload.partCount; ++part) {
                // The contains check matters: a part absent from both maps would otherwise compare
                // equal as two default strings. With three parts and only the first stored, the
                // error names part 2.
                if (!upload.etags.contains(part) || given.value(part) != upload.etags.value(part))
                    throw FieldError(QStringLiteral("Part %1 has not arrived.").arg(part));
            }
            // Copied before the removal below, which destroys the entry `upload` refers to.
            QJsonObject video = upload.video;
            video.insert(QStringLiteral("state"), QStringLiteral("PROCESSING"));
            video.insert(QStringLiteral("submittedAt"), isoMoment(world.now()));
            state->open.remove(videoId);
            return video;
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorAbortStudentVideoUpload(videoId: String!): Boolean!"),
        Schema::Access::SignedIn, [state](const FieldCall &call) -> QJsonValue {
            const QString videoId = call.requiredText(QStringLiteral("videoId"));
            // Called only for its check, so a caller cannot abort an upload that is not theirs.
            state->of(call.signedIn(), videoId);
            state->open.remove(videoId);
            return true;
        });
}

void addVideoPartRoutes(QHttpServer &server, VideoPartStore &parts)
{
    VideoPartStore::State *state = &parts.state();
    // The request carries no caller here; the signature in the address takes the place of signing
    // in.
    server.route(QStringLiteral("/storage/video-parts/<arg>/<arg>"), QHttpServerRequest::Method::Put,
        [state](
            const QString &videoId, qint64 part, const QHttpServerRequest &request) -> QHttpServerResponse {
            const QUrlQuery query(request.url());
            const qint64 expires = query.queryItemValue(QStringLiteral("expires")).toLongLong();
            // The expiry second itself is already too late: an address signed at 1000 expires at
            // 1900 and works through 1899. An expiry that does not parse reads as 0, long past.
            if (query.queryItemValue(QStringLiteral("signature")) != state->signature(videoId, part, expires)
                || expires <= state->world->now().toSecsSinceEpoch())
                return QHttpServerResponse(PartStatus::Forbidden);
            const auto found = state->open.find(videoId);
            // An address can outlive its upload, so a PUT after completion or abort ends here.
            if (found == state->open.end() || part < 1 || part > found->partCount)
                return QHttpServerResponse(PartStatus::NotFound);
            // The quotes belong to the stored value, so the client must hand the ETag header back
            // unchanged on completion.
            const QString etag = u'"'
                + QString::fromLatin1(
                    QCryptographicHash::hash(request.body(), QCryptographicHash::Md5).toHex())
                + u'"';
            found->etags.insert(part, etag);
            QHttpServerResponse response(PartStatus::Ok);
            response.setHeader(QByteArrayLiteral("ETag"), etag.toLatin1());
            return response;
        });
}

} // namespace qv::sample
