#pragma once

#include "api/assignment_models.h"

#include <QList>
#include <QString>

#include <cstdint>

// The answer form's limits and the rules that decide what it shows and does.
namespace qv::assignmentForm {

// Pages (photos, PDFs, recordings) one hand-in carries.
inline constexpr int maxPages = 20;
// The largest PDF the form uploads: 10 MiB.
inline constexpr qint64 maxPdfBytes = 10'485'760;
// Photos are shrunk by the picker until they fit this.
inline constexpr qint64 maxPhotoBytes = 2'097'152;
// Recordings one spoken answer carries.
inline constexpr int maxRecordings = 5;
// The longest typed answer.
inline constexpr int maxAnswerLength = 20'000;

// Whether the answer is spoken: the task is an IELTS speaking task.
bool isSpeaking(const MyAssignmentDetail &detail);

// The form shows while the assignment takes a hand-in and there is none
// yet, the student asked to hand in again, or the teacher asked for a redo.
bool formShown(const MyAssignmentDetail &detail, bool again);

// The upload name of a new recording: "recording-" and the count of the
// recordings already attached plus one, with the clip's extension
// ("recording-2.m4a").
QString recordingName(qsizetype attached, const QString &clipName);

// The list after an item moved from `from` to `to`, `to` counted in the list
// without it; an index out of range changes nothing.
template<typename T>
QList<T> movedItem(QList<T> items, qsizetype from, qsizetype to)
{
    if (from < 0 || from >= items.size() || to < 0 || to >= items.size() || from == to)
        return items;
    items.move(from, to);
    return items;
}

// What "Submit" finds wrong before it sends anything.
enum class SubmitProblem {
    None,
    // The microphone is preparing or recording.
    RecordingRunning,
    // A speaking task without a recording.
    NoRecording,
    // A recording whose upload failed is still in the list.
    RecordingUnsent,
    // No text and no pages; the message depends on whether files are allowed.
    NothingWritten,
    NothingAdded,
};

struct SubmitCheck
{
    bool speaking = false;
    bool allowFiles = true;
    bool micIdle = true;
    qsizetype pages = 0;
    qsizetype unsentPages = 0;
    QString text;
};

SubmitProblem submitProblem(const SubmitCheck &check);

} // namespace qv::assignmentForm
