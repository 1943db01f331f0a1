#include "api/certificate_models.h"

#include "api/model_reading.h"
#include "api/safe_file_name.h"

using namespace Qt::StringLiterals;

namespace qv {

bool MyCertificate::stale(const QDateTime &now) const
{
    return fetchedAt.secsTo(now) > staleAfter.count();
}

MyCertificate MyCertificate::fromJson(const QJsonObject &json)
{
    return fromJson(json, QDateTime::currentDateTime());
}

MyCertificate MyCertificate::fromJson(const QJsonObject &json, const QDateTime &now)
{
    MyCertificate certificate;
    certificate.id = read::requiredText(json, u"id");
    certificate.number = read::text(json, u"number");
    certificate.courseId = read::text(json, u"courseId");
    certificate.courseTitle = read::text(json, u"courseTitle");
    certificate.title = read::text(json, u"title");
    certificate.issuedOn = dayPrefix(json.value(u"issuedOn"));
    certificate.grade = read::trimmedText(json, u"grade");
    certificate.pdfUrl = read::text(json, u"pdfUrl");
    certificate.verifyUrl = read::text(json, u"verifyUrl");
    certificate.fileName = certificateFileName(read::optText(json, u"fileName"));
    certificate.fetchedAt = now;
    return certificate;
}

QString MyCertificate::certificateFileName(const std::optional<QString> &name)
{
    // Only a safe base name: the certificate is saved under it.
    const QString trimmed = safeFileName(name.value_or(QString()), QString());
    if (trimmed.isEmpty())
        return u"certificate.pdf"_s;
    if (trimmed.endsWith(u".pdf"_s, Qt::CaseInsensitive))
        return trimmed;
    // The ending takes its room from the name: a name that already used all
    // the bytes one name may have is cut again with ".pdf" kept.
    return safeFileName(trimmed + u".pdf"_s, u"certificate.pdf"_s);
}

} // namespace qv
