#pragma once

#include "graphql/schema.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

class QHttpServer;

namespace qv::sample {

class SignInState;

// The answer files students upload for their assignments in this run.
//
//   POST /study/v1/assignments/my-files   a multipart form with the text
//                               field "assignmentId" and the file part
//                               "file"; needs the bearer token of a
//                               signed-in student (401 otherwise) and
//                               answers {fileId, kind, fileName, sizeBytes},
//                               or {"error": …} with 400 (no form, no
//                               assignment id or file, an empty file), 413
//                               (over 25 MB) or 415 (not a photo, a PDF or an
//                               MPEG-4 recording by its content).
//   GET  /media/assignments/uploads/<fileId>.<ending>
//                               an uploaded file, as a hand-in names it.
//
// The teachers' own files are sample media under "/media/assignments/".
class AssignmentFiles
{
public:
    struct Upload
    {
        QString fileId;
        QString studentId;
        QString assignmentId;
        // "IMAGE", "PDF" or "AUDIO", as the content says.
        QString kind;
        QString fileName;
        QByteArray bytes;

        QByteArray contentType() const;
        QString url() const;
    };

    // Throws FieldError with `*refusal` set to the HTTP status.
    QJsonObject upload(const Caller &caller, const QString &assignmentId, const QString &fileName,
        const QByteArray &bytes, int *refusal);
    const Upload *uploaded(const QString &fileId) const;

    // The record of a handed-in file: the upload's kind, name and address,
    // or, for an id this run did not upload, the id kept as given.
    QJsonObject handedIn(const QString &fileId) const;

private:
    QHash<QString, Upload> m_uploads;
};

// Must be added before the sample media, whose "/media/…" would answer first.
void addAssignmentFileRoutes(QHttpServer &server, AssignmentFiles &files, SignInState &signIn);

} // namespace qv::sample
