#pragma once

#include "api/assignment_models.h"
#include "api/certificate_models.h"
#include "api/chat_models.h"
#include "api/graphql_client.h"
#include "config.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>

#include <QCoroTask>

#include <chrono>
#include <optional>
#include <variant>

class QNetworkAccessManager;

namespace qv {

// The server sent the certificate as a document.
struct CertificatePdf
{
    QByteArray bytes;
    // The certificate record's file name, already reduced to a safe base
    // name: callers may create it in a folder of theirs as it is.
    QString fileName;
};

// The server answered with an HTML page instead of a document; the caller
// decides how to show it.
struct CertificatePage
{ };

using CertificateFile = std::variant<CertificatePdf, CertificatePage>;

// Moves the files that do not travel through GraphQL: the profile photo, chat
// and assignment attachments (multipart uploads to fixed paths under
// "/study/v1/" on the backend) and certificate documents.
//
// Failures are the transport's: NetworkException (no answer in time, a
// stalled or endlessly slow body, an answer longer than its kind may be, a
// socket error, an unexpected status), GraphqlException (a
// refused upload whose answer names an "error"), SessionExpiredException (an
// upload answered 401, reported through the callbacks first).
//
// Each call copies what it needs, so the object may be replaced while calls
// are still running. `client` must outlive the calls.
class StudyFiles
{
public:
    static constexpr std::chrono::milliseconds defaultHeadTimeout{60'000};
    static constexpr std::chrono::milliseconds defaultBodyInactivity{60'000};
    static constexpr std::chrono::milliseconds defaultAnswerTimeout{60'000};
    static constexpr std::chrono::milliseconds defaultCertificateTimeout{60'000};

    struct Options
    {
        std::optional<QString> token;
        ExpiredCallback onExpired;
        SignedOutCallback onSignedOut;
        // Uploads: time allowed until the answer's status and headers arrive.
        std::chrono::milliseconds headTimeout = defaultHeadTimeout;
        // Uploads: the longest silence allowed while the answer's body comes.
        std::chrono::milliseconds bodyInactivity = defaultBodyInactivity;
        // Uploads: time allowed for the whole answer body once the head is in.
        std::chrono::milliseconds answerTimeout = defaultAnswerTimeout;
        // Certificates: time allowed for the whole exchange.
        std::chrono::milliseconds certificateTimeout = defaultCertificateTimeout;
    };

    using Fields = QList<QPair<QString, QString>>;

    StudyFiles(const AppConfig &config, QNetworkAccessManager &client, Options options);

    // Uploads the profile photo; the new picture's address, when the answer
    // names one. Throws ModelReadException when "photoUrl" is no text.
    QCoro::Task<std::optional<QString>> uploadPhoto(QByteArray bytes, QString fileName) const;
    // Removes the profile photo.
    QCoro::Task<void> removePhoto() const;
    // Uploads a chat attachment. Throws ModelReadException when the answer
    // names no file id (an answer that is no JSON object reads as empty).
    QCoro::Task<ChatUpload> uploadChatFile(QString chatId, QByteArray bytes, QString fileName) const;
    // Uploads an assignment answer file; the answer as for chat files.
    QCoro::Task<AssignmentUpload> uploadAssignmentFile(
        QString assignmentId, QByteArray bytes, QString fileName) const;
    // Fetches a certificate from its record's `pdfUrl` (a path is taken on
    // the backend) without the bearer token: the address carries its own
    // authority. Any other status than 2xx, 401 included, is a
    // NetworkException.
    QCoro::Task<CertificateFile> certificate(MyCertificate certificate) const;

    // The content type a file goes up with, chosen by its name's ending.
    static QByteArray contentType(QStringView fileName);

    // Everything one call needs, copied into the call.
    struct Setup
    {
        AppConfig config;
        QNetworkAccessManager *client;
        Options options;
    };

private:
    QCoro::Task<QJsonObject> upload(QString path, QByteArray bytes, QString fileName, Fields fields) const;

    Setup m_setup;
};

} // namespace qv
