#pragma once

#include "graphql/schema.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

class QHttpServer;

namespace qv::sample {

class SignInState;
class World;

// The students' profile photos of this run, behind signed addresses that
// lapse, as a file store hands them out.
//
//   POST   /study/v1/me/photo   a multipart form with the file part "file"
//                               (a JPEG, PNG or WebP picture by its content,
//                               up to 5 MB) from a signed-in student (401
//                               otherwise); answers {"photoUrl": …}, or
//                               {"error": …} with 400, 413 or 415.
//   DELETE /study/v1/me/photo   removes the photo; answers {}.
//   GET    /media/profile-photos/<name>?e=<expiry>&s=<signature>
//                               the picture, while the address is unexpired
//                               and its signature holds (403 otherwise).
//
// A photo address ("photoUrl" of the profile) carries its expiry "e" in
// Unix seconds: within the same five-minute window the address stays the
// same, and it lapses five to ten minutes after it was made.
class ProfilePhotos
{
public:
    static constexpr qint64 window = 300;
    static constexpr qint64 maxBytes = 5 * 1024 * 1024;

    explicit ProfilePhotos(World &world);

    // The student's photo address, signed now; none without a photo.
    std::optional<QString> photoUrl(const Caller &caller) const;

    // Throws FieldError with `*refusal` set to the HTTP status.
    QString upload(const Caller &caller, const QByteArray &bytes, int *refusal);
    void remove(const Caller &caller);

    // The picture of a signed address's name, none when the address does not
    // hold (unknown, lapsed or forged).
    struct Picture
    {
        QByteArray contentType;
        QByteArray bytes;
    };
    std::optional<Picture> picture(
        const QString &name, const QString &expiry, const QString &signature) const;

private:
    struct Photo
    {
        QString name;
        QByteArray contentType;
        QByteArray bytes;
    };

    QString signatureOf(const QString &name, qint64 expiry) const;

    World &m_world;
    QByteArray m_key;
    QHash<QString, Photo> m_photos; // by student
};

// Must be added before the sample media, whose "/media/…" would answer first.
void addProfilePhotoRoutes(QHttpServer &server, ProfilePhotos &photos, SignInState &signIn);

} // namespace qv::sample
