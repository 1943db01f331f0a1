#include "api/study_files.h"

#include "api/api_logging.h"
#include "api/model_reading.h"
#include "api/safe_file_name.h"

#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>

#include <QCoroNetworkReply>

#include <functional>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

const QString kExpiredMessage = u"Your sign-in has expired."_s;

struct ReplyDeleter
{
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, ReplyDeleter>;

bool isTransportError(QNetworkReply::NetworkError error)
{
    // Qt numbers connection-level errors 1-99 and proxy errors 101-199;
    // everything above is an HTTP answer that did arrive.
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

QString seconds(std::chrono::milliseconds limit)
{
    return QString::number(limit.count() / 1000.0);
}

// Empty body, invalid UTF-8, invalid JSON and a top level that is no object
// all read as an empty object.
QJsonObject bodyObject(const QByteArray &body)
{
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
    bytes.replace('%', "%25");
    bytes.replace('"', "%22");
    bytes.replace('\r', "%0D");
    bytes.replace('\n', "%0A");
    return '"' + bytes + '"';
}

enum class Limit { None, Head, Body, Answer, Whole };

// The limits of one exchange: `first` until the answer's head arrives (or
// for the whole exchange when there is no body limit); then the longest
// silence while the body comes and the time for the whole body.
struct Limits
{
    std::chrono::milliseconds first;
    std::optional<std::chrono::milliseconds> bodyInactivity;
    std::optional<std::chrono::milliseconds> body;
};

struct TimerDeleter
{
    // The limit may fire inside the reply's abort, which can finish the
    // waiting call at once: the timer then goes later, never under its own
    // signal.
    void operator()(QTimer *timer) const
    {
        timer->stop();
        timer->disconnect();
        timer->deleteLater();
    }
};

// Waits for `reply` while keeping its time limits. Aborts the reply and says
// which limit passed.
QCoro::Task<Limit> finishWithin(QNetworkReply *reply, Limits limits)
{
    auto passed = std::make_shared<Limit>(Limit::None);
    auto headArrived = std::make_shared<bool>(false);
    std::unique_ptr<QTimer, TimerDeleter> limit(new QTimer);
    limit->setSingleShot(true);
    QObject::connect(limit.get(), &QTimer::timeout, reply, [=, whole = !limits.bodyInactivity] {
        *passed = whole ? Limit::Whole : *headArrived ? Limit::Body : Limit::Head;
        reply->abort();
    });
    // Each piece of a body trickled byte by byte restarts the inactivity
    // limit, so the body as a whole has a limit of its own.
    std::unique_ptr<QTimer, TimerDeleter> bodyLimit(new QTimer);
    bodyLimit->setSingleShot(true);
    QObject::connect(bodyLimit.get(), &QTimer::timeout, reply, [=] {
        *passed = Limit::Answer;
        reply->abort();
    });
    if (limits.bodyInactivity) {
        // Once the head is in, only silence counts: every piece of the body
        // starts the inactivity limit again.
        const auto bodyMoved = [=, timer = limit.get(), whole = bodyLimit.get()] {
            if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
                return;
            if (!std::exchange(*headArrived, true) && limits.body)
                whole->start(*limits.body);
            timer->start(*limits.bodyInactivity);
        };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, limit.get(), bodyMoved);
        QObject::connect(reply, &QNetworkReply::readyRead, limit.get(), bodyMoved);
    }
    limit->start(limits.first);
    if (!reply->isFinished())
        co_await qCoro(reply).waitForFinished();
    co_return *passed;
}

using Start = std::function<QNetworkReply *(QNetworkAccessManager &, const QNetworkRequest &)>;

// Sends one upload or removal and reads its answer.
QCoro::Task<QJsonObject> send(StudyFiles::Setup setup, QNetworkRequest request, Start start)
{
    const StudyFiles::Options &options = setup.options;
    // The token goes only to the backend's own host; an address from
    // anywhere else never sees it.
    if (options.token && setup.config.isBackendAddress(request.url()))
        request.setRawHeader("authorization", "Bearer " + options.token->toUtf8());
    request.setRawHeader("accept", "application/json");
    // Nor does a redirect carry the file and the token to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    ReplyPtr reply(start(*setup.client, request));
    const Limit passed = co_await finishWithin(
        reply.get(), {options.headTimeout, options.bodyInactivity, options.answerTimeout});
    if (passed == Limit::Head) {
        qCInfo(lcApi) << "Upload got no answer within" << options.headTimeout.count() << "ms";
        throw NetworkException(u"no answer within %1 s"_s.arg(seconds(options.headTimeout)));
    }
    if (passed == Limit::Body) {
        qCInfo(lcApi) << "Upload answer stalled for" << options.bodyInactivity.count() << "ms";
        throw NetworkException(u"the answer stalled for %1 s"_s.arg(seconds(options.bodyInactivity)));
    }
    if (passed == Limit::Answer) {
        qCInfo(lcApi) << "Upload answer not complete within" << options.answerTimeout.count() << "ms";
        throw NetworkException(
            u"the answer did not arrive in full within %1 s"_s.arg(seconds(options.answerTimeout)));
    }

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isTransportError(reply->error()) || !statusAttribute.isValid()) {
        qCInfo(lcApi) << "Upload failed:" << reply->error();
        throw NetworkException(reply->errorString());
    }
    const int status = statusAttribute.toInt();

    if (status == 401) {
        if (options.token) {
            const QByteArray header = "x-student-signed-out";
            if (reply->hasRawHeader(header) && options.onSignedOut)
                options.onSignedOut(*options.token, QString::fromUtf8(reply->rawHeader(header)));
            else if (options.onExpired)
                options.onExpired(*options.token);
        }
        throw SessionExpiredException(kExpiredMessage);
    }

    const QJsonObject answer = bodyObject(reply->readAll());
    if (status >= 200 && status <= 299)
        co_return answer;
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
    const auto timeout = setup.options.certificateTimeout;
    if (co_await finishWithin(reply.get(), {timeout, std::nullopt, std::nullopt}) != Limit::None) {
        qCInfo(lcApi) << "Certificate download timed out after" << timeout.count() << "ms";
        throw NetworkException(u"the download timed out after %1 s"_s.arg(seconds(timeout)));
    }

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isTransportError(reply->error()) || !statusAttribute.isValid()) {
        qCInfo(lcApi) << "Certificate download failed:" << reply->error();
        throw NetworkException(reply->errorString());
    }
    const int status = statusAttribute.toInt();
    if (status < 200 || status > 299)
        throw NetworkException(u"HTTP %1"_s.arg(status));

    if (reply->rawHeader("content-type").toLower().contains("html"))
        co_return CertificatePage{};
    co_return CertificatePdf{reply->readAll(), safeFileName(fileName, u"certificate.pdf"_s)};
}

} // namespace

StudyFiles::StudyFiles(const AppConfig &config, QNetworkAccessManager &client, Options options)
    : m_setup{config, &client, std::move(options)}
{ }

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
    QNetworkRequest request(m_setup.config.resolve(path));
    // The parts are built when the request starts, so that the reply owns
    // them from the first moment.
    Start start = [bytes = std::move(bytes), fileName = std::move(fileName), fields = std::move(fields)](
                      QNetworkAccessManager &client, const QNetworkRequest &request) {
        auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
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
