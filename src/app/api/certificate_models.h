#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <chrono>
#include <optional>

namespace qv {

// One course certificate of the student.
struct MyCertificate
{
    // How long a fetched record's download address is trusted.
    static constexpr std::chrono::seconds staleAfter{6'000};

    QString id;
    QString number;
    QString courseId;
    QString courseTitle;
    QString title;
    // The calendar day written at the start of "issuedOn"; a time or zone
    // after it plays no part.
    std::optional<QDate> issuedOn;
    std::optional<QString> grade;
    // Where the certificate is downloaded from.
    QString pdfUrl;
    // The public verification address the student can share.
    QString verifyUrl;
    // A safe base name that always ends in ".pdf" (any case);
    // "certificate.pdf" when none came.
    QString fileName;
    // When this record was read.
    QDateTime fetchedAt;

    // True once more than `staleAfter` has passed since `fetchedAt`: the
    // list is fetched again before such a certificate is downloaded.
    bool stale(const QDateTime &now = QDateTime::currentDateTime()) const;

    static MyCertificate fromJson(const QJsonObject &json);
    static MyCertificate fromJson(const QJsonObject &json, const QDateTime &now);
    // The file name a certificate is saved under.
    static QString certificateFileName(const std::optional<QString> &name);
};

} // namespace qv
