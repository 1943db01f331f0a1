#include "media/page_documents.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrlQuery>

namespace qv::sample {
namespace {

const QByteArray &signingKey()
{
    static const QByteArray key = [] {
        QByteArray bytes(32, Qt::Uninitialized);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        return bytes;
    }();
    return key;
}

QByteArray signatureOf(const QString &document, qint64 expires)
{
    const QByteArray message = document.toUtf8() + '\n' + QByteArray::number(expires);
    return QMessageAuthenticationCode::hash(message, signingKey(), QCryptographicHash::Sha256).toHex();
}

// Compares without stopping at the first difference.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

QHttpServerResponse refused(QHttpServerResponse::StatusCode code)
{
    return QHttpServerResponse(code);
}

} // namespace

QString pageDocumentAddress(const QString &document, const QDateTime &expiresAt)
{
    const qint64 expires = expiresAt.toSecsSinceEpoch();
    return QStringLiteral("/pages/%1?expires=%2&sig=%3")
        .arg(document, QString::number(expires), QString::fromLatin1(signatureOf(document, expires)));
}

void addPageDocuments(QHttpServer &server, const QString &mediaFolder, std::function<QDateTime()> now)
{
    using Code = QHttpServerResponse::StatusCode;
    server.route(QStringLiteral("/pages/<arg>"), QHttpServerRequest::Method::Get,
        [root = QDir(mediaFolder + QStringLiteral("/pages")).canonicalPath(), now = std::move(now)](
            const QString &document, const QHttpServerRequest &request) -> QHttpServerResponse {
            static const QRegularExpression name(QStringLiteral("^[a-z0-9-]{1,64}$"));
            if (root.isEmpty() || !name.match(document).hasMatch())
                return refused(Code::NotFound);
            const QUrlQuery query(request.url());
            bool expiresRead = false;
            const qint64 expires = query.queryItemValue(QStringLiteral("expires")).toLongLong(&expiresRead);
            const QByteArray signature = query.queryItemValue(QStringLiteral("sig")).toLatin1();
            if (!expiresRead || !sameBytes(signature, signatureOf(document, expires)))
                return refused(Code::Forbidden);
            if (now().toSecsSinceEpoch() >= expires)
                return refused(Code::Forbidden);
            bool pageRead = false;
            const int page = query.queryItemValue(QStringLiteral("page")).toInt(&pageRead);
            if (!pageRead || page < 1 || page > 999)
                return refused(Code::NotFound);
            const QString wanted
                = QDir::cleanPath(QStringLiteral("%1/%2/%3.jpg").arg(root, document).arg(page));
            const QFileInfo file(wanted);
            if (!wanted.startsWith(root + u'/') || !file.isFile())
                return refused(Code::NotFound);
            QFile content(wanted);
            if (!content.open(QIODevice::ReadOnly))
                return refused(Code::NotFound);
            return QHttpServerResponse(QByteArrayLiteral("image/jpeg"), content.readAll());
        });
}

} // namespace qv::sample
