/*
 * Uploads a student's files to the backend as multipart HTTP requests, removes the photo and
 * downloads certificates. Uploads and the removal go through send, which adds the token, waits for
 * the answer and turns it into a JSON object or an exception; the callers then read what they need
 * from that object. Certificates take a path of their own without the token. Each task gets its
 * own copy of the setup, but the network manager in it is a plain pointer, so the manager must
 * outlive running tasks.
 */
#include "api/study_files.h"

#include "api/api_logging.h"
#include "api/bounded_fetch.h"
#include "api/model_reading.h"
#include "api/safe_file_name.h"

#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>

#include <QCoroNetworkReply>

#include <functional>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

const QString kExpiredMessage = u"Your sign-in has expired."_s;

// Uses deleteLater because the coroutine may be resumed from inside one of the reply's own
// signals, where a direct delete would destroy the object while it is still emitting. Held in a
// ReplyPtr, the reply is also released when an exception leaves the function.
struct ReplyDeleter
{
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, ReplyDeleter>;

// Tells a request that got no HTTP answer from one that was refused. ConnectionRefusedError is 1
// and gives true; ContentNotFoundError is 203, a 404 that did arrive, and gives false, as does
// NoError.
bool isTransportError(QNetworkReply::NetworkError error)
{
    // Qt numbers connection-level errors 1-99 and proxy errors 101-199;
    // everything above is an HTTP answer that did arrive.
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

// Empty body, invalid UTF-8, invalid JSON and a top level that is no object
// all read as an empty object.
QJsonObject bodyObject(const QByteArray &body)
{
    // Stateless makes a multi-byte character cut off at the end count as an error at once, where
    // the decoder would otherwise wait for the rest in a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(body);
    if (utf8.hasError())
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    return document.isObject() ? document.object() : QJsonObject();
}

// RFC 7578 leaves the name UTF-8 but asks for the quote and line breaks to be
// percent-encoded inside the quoted value.
QByteArray quotedParameter(const QString &value)
{
    QByteArray bytes = value.toUtf8();
    // The percent sign must go first, or the signs added by the later steps would be encoded again
    // and %22 would become %2522. The name a"b%.pdf comes out as "a%22b%25.pdf" with its outer
    // quotes.
    bytes.replace('%', "%25");
    bytes.replace('"', "%22");
    bytes.replace('\r', "%0D");
    bytes.replace('\n', "%0A");
    return '"' + bytes + '"';
}

using Start = std::function<QNetworkReply *(QNetworkAccessManager &, const QNetworkRequest &)>;

// Sends one upload or removal and reads its answer.
QCoro::Task<QJsonObject> send(StudyFiles::Setup setup, QNetworkRequest request, Start start)
{
    // Refers to the setup held by value in the coroutine's frame, so it stays valid across the
    // wait.
    const StudyFiles::Options &options = setup.options;
    // The token goes only to the backend's own host; an address from
    // anywhere else never sees it.
    if (options.token && setup.config.isBackendAddress(request.url()))
        request.setRawHeader("authorization", "Bearer " + options.token->toUtf8());
    request.setRawHeader("accept", "application/json");
    // Nor does a redirect carry the file and the token to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    // Started after the headers and the redirect rule are set, since the manager takes the request
    // as it is at this moment.
    ReplyPtr reply(start(*setup.client, request));
    const QByteArray body = co_await fetchBounded(*reply,
        {QLatin1StringView("Upload answer"), fetchSize::uploadAnswer,
            {options.headTimeout, options.bodyInactivity, options.answerTimeout}});

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a status there was no HTTP answer. A 404 also sets reply->error(), but it passes
    // this test and is judged by its status below.
    if (isTransportError(reply->error()) || !statusAttribute.isValid()) {
        qCInfo(lcApi) << "Upload failed:" << reply->error();
        throw NetworkException(reply->errorString());
    }
    const int status = statusAttribute.toInt();

    if (status == 401) {
        // The callbacks run before the exception is thrown and get the token this request was set
        // up with, so the receiver can compare it with its current one. A reply with the sign-out
        // header goes to onSignedOut; without the header, or with no such callback set, onExpired
        // is used if present.
        if (options.token) {
            const QByteArray header = "x-student-signed-out";
            if (reply->hasRawHeader(header) && options.onSignedOut)
                options.onSignedOut(*options.token, QString::fromUtf8(reply->rawHeader(header)));
            else if (options.onExpired)
                options.onExpired(*options.token);
        }
        throw SessionExpiredException(kExpiredMessage);
    }

    // An empty or unreadable body becomes an empty object, so a 2xx answer without JSON still
    // counts as success.
    const QJsonObject answer = bodyObject(body);
    if (status >= 200 && status <= 299)
        co_return answer;
    // An error text from the backend is thrown as a GraphqlException, the type that GraphQL calls
    // throw too. Without one just the status is left, for example "HTTP 500".
    const QJsonValue error = answer.value(u"error");
    if (error.isString())
        throw GraphqlException(error.toString());
    throw NetworkException(u"HTTP %1"_s.arg(status));
}

QCoro::Task<CertificateFile> fetchCertificate(StudyFiles::Setup setup, QString pdfUrl, QString fileName)
{
    QNetworkRequest request(setup.config.resolve(pdfUrl));
    request.setRawHeader("accept", "application/pdf, text/html");

    ReplyPtr reply(setup.client->get(request));
    QByteArray body = co_await fetchBounded(*reply,
        {QLatin1StringView("Certificate"), fetchSize::certificate,
            {setup.options.certificateTimeout, std::nullopt, std::nullopt}});

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isTransportError(reply->error()) || !statusAttribute.isValid()) {
        qCInfo(lcApi) << "Certificate download failed:" << reply->error();
        throw NetworkException(reply->errorString());
    }
    const int status = statusAttribute.toInt();
    if (status < 200 || status > 299)
        throw NetworkException(u"HTTP %1"_s.arg(status));

    // A page instead of a PDF is a valid outcome: "Text/HTML; charset=utf-8" is lowered, contains
    // html and gives a CertificatePage, with the body dropped.
    if (reply->rawHeader("content-type").toLower().contains("html"))
        co_return CertificatePage{};
    co_return CertificatePdf{std::move(body), safeFileName(fileName, u"certificate.pdf"_s)};
}

} // namespace

StudyFiles::StudyFiles(const AppConfig &config, QNetworkAccessManager &client, Options options)
    : m_setup{config, &client, std::move(options)}
{ }

// Goes by the ending of the name and does not look at the bytes. "Scan.PDF" is lowered first and
// gives application/pdf; an ending not listed, .jpg among them, or no ending at all gives
// image/jpeg.
QByteArray StudyFiles::contentType(QStringView fileName)
{
    static const QList<QPair<QLatin1String, QByteArray>> byEnding{
        {QLatin1String(".pdf"), "application/pdf"},
        {QLatin1String(".png"), "image/png"},
        {QLatin1String(".webp"), "image/webp"},
        {QLatin1String(".m4a"), "audio/mp4"},
        {QLatin1String(".webm"), "audio/webm"},
        {QLatin1String(".aac"), "audio/aac"},
        {QLatin1String(".mp3"), "audio/mpeg"},
        {QLatin1String(".wav"), "audio/wav"},
        {QLatin1String(".ogg"), "audio/ogg"},
    };
    const QString name = fileName.toString().toLower();
    for (const auto &[ending, type] : byEnding) {
        if (name.endsWith(ending))
            return type;
    }
    return "image/jpeg";
}

QCoro::Task<QJsonObject> StudyFiles::upload(
    QString path, QByteArray bytes, QString fileName, Fields fields) const
{
    // The task refers to nothing in this object: the setup is copied and the bytes, name and
    // fields move into the start function.
    QNetworkRequest request(m_setup.config.resolve(path));
    // The parts are built when the request starts, so that the reply owns
    // them from the first moment.
    Start start = [bytes = std::move(bytes), fileName = std::move(fileName), fields = std::move(fields)](
                      QNetworkAccessManager &client, const QNetworkRequest &request) {
        auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        // The text fields go before the file, so a server that reads the body as a stream knows
        // them before the bytes arrive.
        for (const auto &[name, value] : fields) {
            QHttpPart part;
            part.setRawHeader("Content-Disposition", "form-data; name=" + quotedParameter(name));
            part.setBody(value.toUtf8());
            multipart->append(part);
        }
        QHttpPart file;
        file.setRawHeader(
            "Content-Disposition", "form-data; name=\"file\"; filename=" + quotedParameter(fileName));
        file.setRawHeader("Content-Type", contentType(fileName));
        file.setBody(bytes);
        multipart->append(file);
        QNetworkReply *reply = client.post(request, multipart);
        // post does not take ownership, and the parts must exist until the sending is done. As a
        // child of the reply they are deleted together with it.
        multipart->setParent(reply);
        return reply;
    };
    return send(m_setup, std::move(request), std::move(start));
}

QCoro::Task<std::optional<QString>> StudyFiles::uploadPhoto(QByteArray bytes, QString fileName) const
{
    const QJsonObject answer
        = co_await upload(u"/study/v1/me/photo"_s, std::move(bytes), std::move(fileName), {});
    co_return read::optText(answer, u"photoUrl");
}

// Uses the same address as uploadPhoto but with DELETE. The answer is dropped, and a failure shows
// as an exception from send.
QCoro::Task<void> StudyFiles::removePhoto() const
{
    QNetworkRequest request(m_setup.config.resolve(u"/study/v1/me/photo"_s));
    co_await send(
        m_setup, std::move(request), [](QNetworkAccessManager &client, const QNetworkRequest &request) {
            return client.deleteResource(request);
        });
}

QCoro::Task<ChatUpload> StudyFiles::uploadChatFile(QString chatId, QByteArray bytes, QString fileName) const
{
    // The chat id travels as a form field beside the file, not in the address.
    Fields fields{{u"chatId"_s, std::move(chatId)}};
    const QJsonObject answer = co_await upload(
        u"/study/v1/chat/files"_s, std::move(bytes), std::move(fileName), std::move(fields));
    co_return ChatUpload::fromJson(answer);
}

QCoro::Task<AssignmentUpload> StudyFiles::uploadAssignmentFile(
    QString assignmentId, QByteArray bytes, QString fileName) const
{
    Fields fields{{u"assignmentId"_s, std::move(assignmentId)}};
    const QJsonObject answer = co_await upload(
        u"/study/v1/assignments/my-files"_s, std::move(bytes), std::move(fileName), std::move(fields));
    co_return AssignmentUpload::fromJson(answer);
}

QCoro::Task<CertificateFile> StudyFiles::certificate(MyCertificate certificate) const
{
    return fetchCertificate(m_setup, std::move(certificate.pdfUrl), std::move(certificate.fileName));
}

} // namespace qv
