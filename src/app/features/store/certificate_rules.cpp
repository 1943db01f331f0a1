/*
 * Builds the routes, lookups and translated texts that the certificate actions and views share.
 * The functions hold no state: each result follows from the arguments and the translations. Texts
 * go through one helper with a fixed translation context, and the caller passes the language, so
 * the wording does not depend on a global setting.
 */
#include "features/store/certificate_rules.h"

#include "push/push_actions.h"
#include "routing/route_table.h"
#include "ui/kit_format.h"

using namespace Qt::StringLiterals;

namespace qv::certificates {

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP calls below. Those need literals for the
// extraction tool, while this one is used for the lookup; if they differ, the translation is not
// found.
constexpr const char *certificateRulesContext = "qv::Certificates";

QString certificateRulesText(Language language, const char *source)
{
    return textIn(language, certificateRulesContext, source);
}

} // namespace

QString viewerLocation(const QString &id)
{
    return pathFor(u"/certificates/:id"_s, {{u"id"_s, id}});
}

QString listLocation(const QString &id)
{
    return u"/certificates?id="_s + queryComponent(id);
}

std::optional<MyCertificate> withId(const QList<MyCertificate> &list, const QString &id)
{
    for (const MyCertificate &certificate : list) {
        if (certificate.id == id)
            return certificate;
    }
    return std::nullopt;
}

std::optional<MyCertificate> ofCourse(const QList<MyCertificate> &list, const QString &courseId)
{
    for (const MyCertificate &certificate : list) {
        if (certificate.courseId == courseId)
            return certificate;
    }
    return std::nullopt;
}

bool hasVerifyLink(const MyCertificate &certificate)
{
    // Trimmed first, so an address of spaces alone counts as no link.
    return !certificate.verifyUrl.trimmed().isEmpty();
}

QString shareText(const MyCertificate &certificate, Language language)
{
    QString text = certificate.title + u" — "_s + certificate.courseTitle;
    if (hasVerifyLink(certificate)) {
        // The address is inserted last and not scanned again, so percent sequences such as "%20"
        // in it stay as they are.
        text += certificateRulesText(language, QT_TRANSLATE_NOOP("qv::Certificates", "\nCheck it here: %1"))
                    .arg(certificate.verifyUrl);
    }
    return text;
}

QString issuedOnText(const QDate &day, Language language)
{
    // The formatter takes a date with a time. Noon keeps clear of midnight, which a
    // daylight-saving change can skip in some time zones.
    const QString date = formatDate(QDateTime(day, QTime(12, 0)), language);
    return certificateRulesText(language, QT_TRANSLATE_NOOP("qv::Certificates", "Issued on %1")).arg(date);
}

QString courseCardLine(const MyCertificate &certificate, Language language)
{
    if (!certificate.issuedOn)
        return certificateRulesText(
            language, QT_TRANSLATE_NOOP("qv::Certificates", "Your certificate for this course is ready."));
    return certificate.title + u" · "_s + issuedOnText(*certificate.issuedOn, language);
}

QString savedText(const SavedFile &saved, Language language)
{
    // Both values go into one arg call, so a "%2" inside a folder name is not replaced by the file
    // name. Folder "Docs" and name "a.pdf" give "Saved to Docs: a.pdf".
    if (saved.folder)
        return certificateRulesText(language, QT_TRANSLATE_NOOP("qv::Certificates", "Saved to %1: %2"))
            .arg(*saved.folder, saved.name);
    return certificateRulesText(language, QT_TRANSLATE_NOOP("qv::Certificates", "Saved: %1")).arg(saved.name);
}

QString noticeText(Notice notice, Language language)
{
    switch (notice) {
    case Notice::CouldNotOpen:
        return certificateRulesText(language,
            QT_TRANSLATE_NOOP(
                "qv::Certificates", "Couldn't open the certificate. Pull down to refresh, then try again."));
    case Notice::CouldNotSave:
        return certificateRulesText(language,
            QT_TRANSLATE_NOOP(
                "qv::Certificates", "Couldn't save the certificate. Try again, or use Share to keep it."));
    case Notice::PrintableOpened:
        return certificateRulesText(language,
            QT_TRANSLATE_NOOP("qv::Certificates",
                "The PDF isn't ready yet, so the printable certificate opened. Use Print → Save as PDF to "
                "keep "
                "it."));
    case Notice::LinkCopied:
        return certificateRulesText(
            language, QT_TRANSLATE_NOOP("qv::Certificates", "Verification link copied"));
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new notice has no text.
    return {};
}

} // namespace qv::certificates
