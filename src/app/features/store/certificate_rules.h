#pragma once

#include "api/certificate_models.h"
#include "media/saved_file.h"
#include "ui/kit_language.h"

#include <QList>
#include <QString>

#include <optional>

namespace qv::certificates {

// The viewer's route of one certificate, its id kept as one path segment
// ("a/b c" gives "/certificates/a%2Fb%20c").
QString viewerLocation(const QString &id);
// The list with one certificate picked out (no viewer on top).
QString listLocation(const QString &id);

// The first certificate with `id`; none when the list holds none.
std::optional<MyCertificate> withId(const QList<MyCertificate> &list, const QString &id);
// The first certificate of the course, in the backend's order.
std::optional<MyCertificate> ofCourse(const QList<MyCertificate> &list, const QString &courseId);

// Whether the certificate has a verification link worth copying or sending:
// without one, copying would empty the clipboard and sharing would send a
// bare "Check it here: ".
bool hasVerifyLink(const MyCertificate &certificate);
// The text that goes with a shared certificate: the title, " — ", the course
// title and, when there is a link, a line that points at it.
QString shareText(const MyCertificate &certificate, Language language);

// "Issued on " and the date (Hindi: the date, then its own words).
QString issuedOnText(const QDate &day, Language language);
// The course card's line: the title and the issue date, or that the
// certificate is ready when it has no date.
QString courseCardLine(const MyCertificate &certificate, Language language);
// "Saved to <folder>: <name>", or "Saved: <name>" without a folder.
QString savedText(const SavedFile &saved, Language language);

// The short messages of the certificate actions.
enum class Notice { CouldNotOpen, CouldNotSave, PrintableOpened, LinkCopied };
QString noticeText(Notice notice, Language language);

} // namespace qv::certificates
