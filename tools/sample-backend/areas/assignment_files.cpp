/*
 * Accepts the answer files students hand in, keeps them in memory, and serves them back over HTTP.
 * The form route passes each file to `upload`, which judges it by its leading bytes and stores it
 * under a new id. A later hand-in turns that id into a file record through `handedIn`, and the GET
 * route looks up the same stored entry. The file's ending and content type are worked out from the
 * bytes whenever they are needed, so the address and the served type always agree.
 */
#include "areas/assignment_files.h"

#include "run/area_records.h"
#include "run/multipart_form.h"
#include "run/sign_in_state.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QLoggingCategory>

namespace qv::sample {

namespace {

Q_LOGGING_CATEGORY(lcAssignmentFiles, "qv.sample.assignmentfiles", QtInfoMsg)

using AnswerStatus = QHttpServerResponse::StatusCode;

// 26,214,400 bytes; a file of exactly this size still passes, since `upload` refuses only larger
// ones.
constexpr qint64 answerFileLimit = 25 * 1024 * 1024;

// The kind and ending of an answer file by its first bytes.
std::pair<QString, QString> answerFileKind(const QByteArray &bytes)
{
    if (bytes.startsWith("%PDF-"))
        return {QStringLiteral("PDF"), QStringLiteral(".pdf")};
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return {QStringLiteral("IMAGE"), QStringLiteral(".jpg")};
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return {QStringLiteral("IMAGE"), QStringLiteral(".png")};
    // An MPEG-4 file begins with a four-byte box size that varies, so the marker is looked for
    // from offset 4. Input shorter than that gives an empty slice and no match.
    if (bytes.mid(4, 4) == "ftyp")
        return {QStringLiteral("AUDIO"), QStringLiteral(".m4a")};
    return {};
}

// The exception carries only the message, so the status has to be written before the throw. A null
// `refusal` is accepted and skips the status.
[[noreturn]] void refuseAnswerFile(int *refusal, int status, const QString &why)
{
    if (refusal)
        *refusal = status;
    throw FieldError(why);
}

} // namespace

QByteArray AssignmentFiles::Upload::contentType() const
{
    if (kind == QLatin1String("PDF"))
        return QByteArrayLiteral("application/pdf");
    if (kind == QLatin1String("AUDIO"))
        return QByteArrayLiteral("audio/mp4");
    // Both photo formats share the kind "IMAGE", so only the bytes can tell PNG from JPEG.
    return answerFileKind(bytes).second == QLatin1String(".png") ? QByteArrayLiteral("image/png")
                                                                 : QByteArrayLiteral("image/jpeg");
}

QString AssignmentFiles::Upload::url() const
{
    return QStringLiteral("/media/assignments/uploads/") + fileId + answerFileKind(bytes).second;
}

QJsonObject AssignmentFiles::upload(const Caller &caller, const QString &assignmentId,
    const QString &fileName, const QByteArray &bytes, int *refusal)
{
    if (bytes.isEmpty())
        refuseAnswerFile(refusal, 400, QStringLiteral("The file is empty."));
    if (bytes.size() > answerFileLimit)
        refuseAnswerFile(refusal, 413, QStringLiteral("Answer files can be up to 25 MB."));
    const QString kind = answerFileKind(bytes).first;
    if (kind.isEmpty())
        refuseAnswerFile(
            refusal, 415, QStringLiteral("Only photos, PDF files and recordings can be handed in."));
    // Aggregate initialisation: the values must follow the order in which `Upload` declares its
    // fields.
    Upload file{newRecordId(QStringLiteral("answer")), caller.studentId, assignmentId, kind,
        fileName.isEmpty() ? QStringLiteral("file") : fileName, bytes};
    m_uploads.insert(file.fileId, file);
    return {{QStringLiteral("fileId"), file.fileId}, {QStringLiteral("kind"), kind},
        {QStringLiteral("fileName"), file.fileName}, {QStringLiteral("sizeBytes"), qint64(bytes.size())}};
}

// Gives null for an unknown id. The pointer leads into the hash, so use it before another upload
// is inserted, which may move the entries.
const AssignmentFiles::Upload *AssignmentFiles::uploaded(const QString &fileId) const
{
    const auto found = m_uploads.constFind(fileId);
    return found == m_uploads.constEnd() ? nullptr : &*found;
}

QJsonObject AssignmentFiles::handedIn(const QString &fileId) const
{
    if (const Upload *file = uploaded(fileId)) {
        return {{QStringLiteral("id"), fileId}, {QStringLiteral("kind"), file->kind},
            {QStringLiteral("fileName"), file->fileName}, {QStringLiteral("url"), file->url()}};
    }
    return {{QStringLiteral("id"), fileId}, {QStringLiteral("kind"), QStringLiteral("FILE")},
        {QStringLiteral("fileName"), fileId},
        {QStringLiteral("url"), QStringLiteral("/media/uploads/") + fileId}};
}

void addAssignmentFileRoutes(QHttpServer &server, AssignmentFiles &files, SignInState &signIn)
{
    addFormUploadRoute(server, signIn, QStringLiteral("/study/v1/assignments/my-files"),
        QStringLiteral("assignmentId"), QStringLiteral("The form needs an assignment id and a file."),
        lcAssignmentFiles, QStringLiteral("answer file"),
        [&files](const Caller &caller, const QString &assignmentId, const FormPart &file, int *status) {
            return files.upload(caller, assignmentId, *file.fileName, file.content, status);
        });

    server.route(QStringLiteral("/media/assignments/uploads/<arg>"), QHttpServerRequest::Method::Get,
        [&files](const QString &name) -> QHttpServerResponse {
            const AssignmentFiles::Upload *file = files.uploaded(name.section(u'.', 0, 0));
            // The id alone is not enough: for a stored PDF with id "x", "x.pdf" matches the end of
            // its address, while "x.jpg" finds the same entry but answers 404.
            if (!file || !file->url().endsWith(u'/' + name))
                return QHttpServerResponse(AnswerStatus::NotFound);
            return QHttpServerResponse(file->contentType(), file->bytes);
        });
}

} // namespace qv::sample
