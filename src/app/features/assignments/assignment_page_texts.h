#pragma once

#include "ui/kit_language.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The assignment page's words that hold values or are told as messages,
// made in the language given when they are asked for.
namespace qv::assignmentTexts {

// Messages of the answer form.
QString pagesLimit(Language language);
QString pdfTooLarge(Language language);
QString photoUnreadable(Language language);
QString stopRecordingFirst(Language language);
QString recordFirst(Language language);
QString writeFirst(Language language);
QString addFirst(Language language);
QString recordingUnsent(Language language);
QString handedIn(Language language);
QString microphoneRefused(Language language);

// The spoken answer's instruction line; the speaking time is named as
// `lengthLimit` names a limit ("1 min 30 s").
QString speakingInstruction(int part, qint64 prepSeconds, qint64 speakSeconds, Language language);
// "Recording 2" (counted from 1).
QString recordingTitle(qsizetype position, Language language);
// "Prepare: 0:42".
QString prepareLine(const QString &clock, Language language);
// A clock of whole seconds: "1:05"; a negative count reads "0:00".
QString clockLabel(qint64 seconds);

// "212 words · 250 asked".
QString wordCountLine(qint64 words, qint64 minWords, Language language);

// "Due " and the date; empty for a date the server did not give.
QString dueLine(const QDateTime &dueAt, Language language);
// "Handed in " and the date; empty without a date.
QString handedInLine(const QDateTime &at, Language language);
// "Out of 10".
QString outOf(qint64 maxMarks, Language language);
// "IELTS Writing Task 1", "IELTS Speaking Part 2".
QString ieltsWritingPill(bool task1, Language language);
QString ieltsSpeakingPill(int part, Language language);
// "Band 6.5".
QString bandLine(double band, Language language);
// "1 earlier hand-in", "3 earlier hand-ins".
QString earlierHandIns(qsizetype count, Language language);
// "no pages", "1 page", "4 pages".
QString pageCount(qsizetype count, Language language);

} // namespace qv::assignmentTexts
