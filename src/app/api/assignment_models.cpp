/*
 * Reads assignments, hand-ins, their files and IELTS task details from JSON, and works out what
 * the pages ask of them: the tab, whether the due time is near, the speaking part, word counts and
 * mark labels. The list entry and the detail share readAt and readState, so both see the same due
 * time and state for the same JSON. A detail nests the current hand-in, which nests its earlier
 * versions, and the files at all these levels go through AssignmentFile::fromJson. The derived
 * answers use only stored fields and arguments; the caller supplies the clock.
 */
#include "api/assignment_models.h"

#include "api/model_reading.h"
#include "api/safe_file_name.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace qv {

namespace {

// Stored moments default to the epoch; a present value that is no text fails.
// A moment given finer than the millisecond a QDateTime holds is rounded up,
// so a due time a microsecond past the two-day window stays outside it.
QDateTime readAt(const QJsonObject &json, QStringView key)
{
    const std::optional<QDateTime> moment = read::strictMoment(json, key);
    if (!moment)
        return epochMoment();
    // Looks for a digit other than 0 after the third decimal: ".1230004" matches, while ".123" and
    // ".123000" do not, as nothing is lost from them. The pattern is static so that it is built
    // once and not for each moment read.
    static const QRegularExpression finer(QStringLiteral(R"([.,]\d{3}0*[1-9])"));
    // The original text is looked up again because the parsed moment no longer holds the digits
    // beyond the millisecond.
    return finer.match(json.value(key).toString()).hasMatch() ? moment->addMSecs(1) : *moment;
}

SubmissionState readState(const QJsonObject &json)
{
    return read::serverEnum(json, u"state",
        {{u"MISSING", SubmissionState::Missing}, {u"SUBMITTED", SubmissionState::Submitted},
            {u"CHECKED", SubmissionState::Checked}, {u"REDO", SubmissionState::Redo}},
        SubmissionState::Pending);
}

QList<AssignmentFile> readFiles(const QJsonObject &json, QStringView key)
{
    return read::strictRecordList<AssignmentFile>(json, key);
}

} // namespace

AssignmentFile AssignmentFile::fromJson(const QJsonObject &json)
{
    AssignmentFile file;
    file.id = read::text(json, u"id");
    // At most one of the three flags becomes true. A missing or unknown kind leaves all of them
    // false, so code that uses a file must handle that case as well.
    const QString kind = read::serverEnumText(json, u"kind").value_or(QString());
    file.isImage = kind == QLatin1String("IMAGE");
    file.isPdf = kind == QLatin1String("PDF");
    file.isAudio = kind == QLatin1String("AUDIO");
    // Reduced here, so that no later code can save a file under a path the
    // sender chose.
    file.fileName = safeFileName(read::text(json, u"fileName", QStringLiteral("file")));
    read::optCount(json, u"sizeBytes");
    file.url = read::text(json, u"url");
    return file;
}

CriterionBand CriterionBand::fromJson(const QJsonObject &json)
{
    // The values are matched to the fields by position, so their order must follow the declaration
    // in the struct. Code and name are both strings, and swapping them would still compile.
    return CriterionBand{read::text(json, u"code"), read::text(json, u"name"),
        read::strictAmount(json, u"band"), read::optText(json, u"comment")};
}

SubmissionVersion SubmissionVersion::fromJson(const QJsonObject &json)
{
    SubmissionVersion version;
    version.number = read::count(json, u"number");
    version.submittedAt = readAt(json, u"submittedAt");
    version.late = read::flag(json, u"late");
    // The text of an earlier version is not kept; only the current hand-in carries its text.
    read::optText(json, u"text");
    version.files = readFiles(json, u"files");
    version.marks = read::optStrictAmount(json, u"marks");
    version.comment = read::optText(json, u"comment");
    version.redo = read::flag(json, u"redo");
    version.overallBand = read::optStrictAmount(json, u"overallBand");
    return version;
}

MySubmission MySubmission::fromJson(const QJsonObject &json)
{
    MySubmission submission;
    submission.submittedAt = readAt(json, u"submittedAt");
    // Not kept here, as the assignment around the hand-in has its own late flag.
    read::optFlag(json, u"late");
    submission.text = read::optText(json, u"text");
    submission.files = readFiles(json, u"files");
    submission.marks = read::optStrictAmount(json, u"marks");
    submission.comment = read::optText(json, u"comment");
    submission.correction = read::recordIfObject<AssignmentFile>(json, u"correction");
    read::optCount(json, u"version");
    submission.history = read::strictRecordList<SubmissionVersion>(json, u"history");
    submission.bands = read::strictRecordList<CriterionBand>(json, u"bands");
    submission.overallBand = read::optStrictAmount(json, u"overallBand");
    submission.wordCount = read::optCount(json, u"wordCount");
    return submission;
}

IeltsTaskInfo IeltsTaskInfo::fromJson(const QJsonObject &json)
{
    IeltsTaskInfo info;
    info.task = read::text(json, u"task");
    info.minWords = read::count(json, u"minWords");
    // A flag from the server wins, even when it is false. Only without one does the task code
    // decide: "SPEAKING_PART_2" is speaking, "WRITING_TASK_1" is not. The task must be read before
    // this line.
    info.speaking
        = read::optFlag(json, u"speaking").value_or(info.task.startsWith(QLatin1String("SPEAKING_")));
    info.prepSeconds = read::count(json, u"prepSeconds");
    info.speakSeconds = read::count(json, u"speakSeconds");
    // The criteria are only walked to read their fields; none of them is stored in the result.
    for (const QJsonObject &criterion : read::strictObjects(json.value(u"criteria"), u"criteria")) {
        read::optText(criterion, u"code");
        read::optText(criterion, u"name");
    }
    return info;
}

int IeltsTaskInfo::part() const
{
    // Splitting gives at least one piece even for an empty task, so there is a last one to take.
    // "SPEAKING_PART_2" ends in "2" and gives 2.
    const QString last = task.split(u'_').constLast();
    bool ok = false;
    const int number = last.toInt(&ok, 10);
    // A failed toInt returns 0, so the flag and not the number tells whether the code ended in
    // digits.
    return ok ? number : 1;
}

bool IeltsTaskInfo::isTask1() const
{
    return task == QLatin1String("WRITING_TASK_1");
}

MyAssignment MyAssignment::fromJson(const QJsonObject &json)
{
    MyAssignment assignment;
    assignment.id = read::requiredText(json, u"id");
    assignment.courseId = read::text(json, u"courseId");
    assignment.courseTitle = read::text(json, u"courseTitle");
    assignment.title = read::text(json, u"title");
    assignment.dueAt = readAt(json, u"dueAt");
    assignment.maxMarks = read::optCount(json, u"maxMarks");
    read::optFlag(json, u"allowLate");
    read::optFlag(json, u"allowFiles");
    read::optFlag(json, u"allowText");
    read::optCount(json, u"attachmentCount");
    assignment.state = readState(json);
    assignment.late = read::flag(json, u"late");
    assignment.marks = read::optStrictAmount(json, u"marks");
    assignment.canSubmit = read::flag(json, u"canSubmit");
    return assignment;
}

AssignmentTab MyAssignment::tab() const
{
    switch (state) {
    case SubmissionState::Submitted:
        return AssignmentTab::Submitted;
    case SubmissionState::Checked:
        return AssignmentTab::Checked;
    // Missing and Redo land here together with Pending. A state added later would also go to the
    // pending tab, without a compiler warning, unless it gets a case of its own.
    default:
        return AssignmentTab::Pending;
    }
}

bool MyAssignment::dueSoon(const QDateTime &now) const
{
    constexpr qint64 window = 48LL * 60 * 60 * 1000;
    // An open state is not enough: once the server no longer accepts a hand-in, a near due time is
    // no longer reported.
    if (!canSubmit || (state != SubmissionState::Pending && state != SubmissionState::Redo))
        return false;
    // An assignment due right now has 0 left and is not due soon; 172800000 ms is the last value
    // that is. A missing due date was read as the epoch, which gives a negative number for
    // present-day clocks and so also false.
    const qint64 left = now.msecsTo(dueAt);
    return left > 0 && left <= window;
}

MyAssignmentDetail MyAssignmentDetail::fromJson(const QJsonObject &json)
{
    MyAssignmentDetail detail;
    detail.id = read::requiredText(json, u"id");
    read::optText(json, u"courseId");
    detail.courseTitle = read::text(json, u"courseTitle");
    detail.title = read::text(json, u"title");
    detail.instructions = read::optText(json, u"instructions");
    detail.attachments = readFiles(json, u"attachments");
    detail.dueAt = readAt(json, u"dueAt");
    detail.maxMarks = read::optCount(json, u"maxMarks");
    // Without these fields an assignment takes files but neither text nor late work. The same
    // defaults stand in the struct, and the two places should change together.
    detail.allowLate = read::flag(json, u"allowLate", false);
    detail.allowFiles = read::flag(json, u"allowFiles", true);
    detail.allowText = read::flag(json, u"allowText", false);
    detail.state = readState(json);
    detail.late = read::flag(json, u"late");
    detail.canSubmit = read::flag(json, u"canSubmit");
    detail.submission = read::recordIfObject<MySubmission>(json, u"submission");
    detail.ielts = read::recordIfObject<IeltsTaskInfo>(json, u"ielts");
    return detail;
}

AssignmentUpload AssignmentUpload::fromJson(const QJsonObject &json)
{
    AssignmentUpload upload{read::requiredText(json, u"fileId")};
    read::optText(json, u"fileName");
    read::optCount(json, u"sizeBytes");
    read::optText(json, u"kind");
    return upload;
}

// Walks the text once and keeps two facts about the current piece: that it has begun, and that it
// holds a letter or digit. "well-known — yes" has three pieces but gives 2, since the dash holds
// neither.
qint64 countWords(const QString &text)
{
    qint64 words = 0;
    bool inPiece = false;
    bool pieceCounts = false;
    // Whole code points are needed because a letter outside the basic plane is two surrogates in a
    // QString, and neither half counts as a letter.
    const QList<uint> points = text.toUcs4();
    for (const uint point : points) {
        if (QChar::isSpace(point)) {
            if (inPiece && pieceCounts)
                ++words;
            inPiece = false;
            pieceCounts = false;
            continue;
        }
        inPiece = true;
        pieceCounts = pieceCounts || QChar::isLetterOrNumber(point);
    }
    // The last piece has no white space after it to close it, so it is counted here; without this
    // "a b" would give 1.
    if (inPiece && pieceCounts)
        ++words;
    return words;
}

QString bandLabel(double band)
{
    return ieltsBand(band);
}

std::optional<QString> marksLabel(std::optional<double> marks, std::optional<qint64> max)
{
    if (!marks)
        return std::nullopt;
    QString label;
    // Whole marks within the exact range of a double print without decimals.
    if (std::abs(*marks) < 1e15 && *marks == std::trunc(*marks)) {
        label = QString::number(static_cast<qint64>(*marks));
    } else {
        // Two decimals are written and spare zeros cut: 7.5 goes from "7.50" to "7.5", and 8.256
        // becomes "8.26". A value such as 7.001 becomes "7.00", then "7.", and the last step
        // removes the point.
        label = QString::number(*marks, 'f', 2);
        while (label.endsWith(u'0'))
            label.chop(1);
        if (label.endsWith(u'.'))
            label.chop(1);
    }
    // The maximum is added after the trimming, which would otherwise take the 0 from the end of
    // "9.5 / 10".
    if (max)
        label += QStringLiteral(" / ") + QString::number(*max);
    return label;
}

} // namespace qv
