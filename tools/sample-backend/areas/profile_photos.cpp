/*
 * Keeps one photo per student in memory and hands it out through addresses that carry their own
 * proof. An upload checks the bytes, stores them under a fresh name and answers with a signed
 * address; the media route later checks that address by making the signature again from its name
 * and expiry. Both ends use one random key drawn at construction, so addresses signed by another
 * instance do not hold. The route handlers keep references to the photos and the sign-in state, so
 * both must outlive the server.
 */
#include "areas/profile_photos.h"

#include "run/area_records.h"
#include "run/multipart_form.h"
#include "run/world.h"

#include <QCryptographicHash>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace qv::sample {

namespace {

Q_LOGGING_CATEGORY(lcProfilePhotos, "qv.sample.photos", QtInfoMsg)

using PhotoStatus = QHttpServerResponse::StatusCode;

// The content type and ending of a picture by its first bytes.
std::pair<QByteArray, QString> photoKind(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return {QByteArrayLiteral("image/jpeg"), QStringLiteral(".jpg")};
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return {QByteArrayLiteral("image/png"), QStringLiteral(".png")};
    // Bytes 4 to 7 of a RIFF file hold its length, so they are skipped. Other RIFF kinds, such as
    // WAV, fail at "WEBP", and so does a short input, for which mid() returns fewer bytes.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return {QByteArrayLiteral("image/webp"), QStringLiteral(".webp")};
    // The empty content type is what upload() takes as "none of the three kinds".
    return {};
}

// Writes the status before throwing, because the route's catch block reads it to choose the HTTP
// answer. `refusal` may be null; then the reason alone reaches the caller.
[[noreturn]] void refusePhoto(int *refusal, int status, const QString &why)
{
    if (refusal)
        *refusal = status;
    throw FieldError(why);
}

QHttpServerResponse photoAnswer(const QJsonObject &body, PhotoStatus status)
{
    return QHttpServerResponse(
        QByteArrayLiteral("application/json"), QJsonDocument(body).toJson(QJsonDocument::Compact), status);
}

} // namespace

ProfilePhotos::ProfilePhotos(World &world) : m_world(world)
{
    m_key.resize(32);
    QRandomGenerator::system()->generate(m_key.begin(), m_key.end());
}

QString ProfilePhotos::signatureOf(const QString &name, qint64 expiry) const
{
    // Name and expiry are signed together, so a signature cannot be carried over to another photo
    // or a later expiry.
    const QByteArray message = name.toUtf8() + '|' + QByteArray::number(expiry);
    // Base64url without padding has no '+', '/' or '=', so the signature can stand in a query
    // unescaped.
    return QString::fromLatin1(QMessageAuthenticationCode::hash(message, m_key, QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::optional<QString> ProfilePhotos::photoUrl(const Caller &caller) const
{
    const auto photo = m_photos.constFind(studentKey(caller));
    if (photo == m_photos.constEnd())
        return std::nullopt;
    const qint64 now = m_world.now().toSecsSinceEpoch();
    // Rounds down to the window's start and adds two windows. At 1000 this is (3 + 2) * 300 =
    // 1500, and so for every second from 900 to 1199, which leaves between 301 and 600 seconds.
    const qint64 expiry = (now / window + 2) * window;
    return QStringLiteral("/media/profile-photos/%1?e=%2&s=%3")
        .arg(photo->name)
        .arg(expiry)
        .arg(signatureOf(photo->name, expiry));
}

// All checks come before the insert, so a refused upload leaves the student's earlier photo in
// place.
QString ProfilePhotos::upload(const Caller &caller, const QByteArray &bytes, int *refusal)
{
    if (bytes.isEmpty())
        refusePhoto(refusal, 400, QStringLiteral("The photo is empty."));
    // Exactly 5242880 bytes still pass.
    if (bytes.size() > maxBytes)
        refusePhoto(refusal, 413, QStringLiteral("A photo can be up to 5 MB."));
    const auto [contentType, ending] = photoKind(bytes);
    if (contentType.isEmpty())
        refusePhoto(refusal, 415, QStringLiteral("Send a JPEG, PNG or WebP photo."));
    // A new name for every photo, so that no cache shows the old one.
    m_photos.insert(studentKey(caller), {newRecordId(QStringLiteral("photo")) + ending, contentType, bytes});
    // The insert has just filled the key that photoUrl() looks up, so there is an address to
    // dereference.
    return *photoUrl(caller);
}

void ProfilePhotos::remove(const Caller &caller)
{
    // Addresses already handed out stop working as well, since picture() no longer finds the name.
    m_photos.remove(studentKey(caller));
}

std::optional<ProfilePhotos::Picture> ProfilePhotos::picture(
    const QString &name, const QString &expiry, const QString &signature) const
{
    bool number = false;
    const qint64 until = expiry.toLongLong(&number);
    // An address still holds in the second of its expiry: 1500 passes at 1500 and fails at 1501.
    if (!number || until < m_world.now().toSecsSinceEpoch() || signature != signatureOf(name, until))
        return std::nullopt;
    // The hash is keyed by student, so a name has to be searched for. A correctly signed name is
    // missing here once its photo was replaced or removed.
    for (const Photo &photo : m_photos) {
        if (photo.name == name)
            return Picture{photo.contentType, photo.bytes};
    }
    return std::nullopt;
}

void addProfilePhotoRoutes(QHttpServer &server, ProfilePhotos &photos, SignInState &signIn)
{
    const QString path = QStringLiteral("/study/v1/me/photo");
    server.route(path, QHttpServerRequest::Method::Post,
        [&photos, &signIn](const QHttpServerRequest &request) -> QHttpServerResponse {
            auto outcome = bearerCaller(request, signIn);
            if (auto *refusal = std::get_if<QHttpServerResponse>(&outcome))
                return std::move(*refusal);
            const Caller caller = std::get<Caller>(outcome);
            const std::optional<QList<FormPart>> parts
                = formParts(headerValue(request, QByteArrayLiteral("content-type")), request.body());
            const FormPart *file = nullptr;
            for (const FormPart &part : parts.value_or(QList<FormPart>())) {
                if (part.name == QLatin1String("file") && part.fileName)
                    file = &part;
            }
            if (!file)
                return photoAnswer(
                    {{QStringLiteral("error"), QStringLiteral("Send the photo as the form's file.")}},
                    PhotoStatus::BadRequest);
            // Stands when a FieldError arrives without a status having been written.
            int status = 400;
            try {
                const QString url = photos.upload(caller, file->content, &status);
                qCInfo(lcProfilePhotos).noquote() << "profile photo of" << file->content.size() << "bytes";
                return photoAnswer({{QStringLiteral("photoUrl"), url}}, PhotoStatus::Ok);
            } catch (const FieldError &error) {
                qCInfo(lcProfilePhotos).noquote() << "profile photo refused:" << error.message();
                return photoAnswer({{QStringLiteral("error"), error.message()}}, PhotoStatus(status));
            }
        });
    server.route(path, QHttpServerRequest::Method::Delete,
        [&photos, &signIn](const QHttpServerRequest &request) -> QHttpServerResponse {
            auto outcome = bearerCaller(request, signIn);
            if (auto *refusal = std::get_if<QHttpServerResponse>(&outcome))
                return std::move(*refusal);
            photos.remove(std::get<Caller>(outcome));
            return photoAnswer({}, PhotoStatus::Ok);
        });
    server.route(QStringLiteral("/media/profile-photos/<arg>"), QHttpServerRequest::Method::Get,
        [&photos](const QString &name, const QHttpServerRequest &request) -> QHttpServerResponse {
            const QUrlQuery query(request.url());
            // No sign-in is asked for, as the address itself grants access. A missing "e" does not
            // parse as a number, and each failure gets the same 403.
            const std::optional<ProfilePhotos::Picture> picture = photos.picture(
                name, query.queryItemValue(QStringLiteral("e")), query.queryItemValue(QStringLiteral("s")));
            if (!picture)
                return QHttpServerResponse(PhotoStatus::Forbidden);
            return QHttpServerResponse(picture->contentType, picture->bytes);
        });
}

} // namespace qv::sample
