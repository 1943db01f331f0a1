/*
 * Builds the assignment page's sentences by looking up a translated pattern and filling its
 * numbered places with values. The language is an argument of each call and nothing is cached, so
 * a caller that asks again after a language switch gets the new wording. Limits, dates, bands and
 * lengths are mostly formatted by shared helpers or taken from the form's constants before they go
 * into a pattern.
 */
#include "features/assignments/assignment_page_texts.h"

#include "api/assignment_models.h"
#include "api/model_reading.h"
#include "features/assignments/assignment_form_rules.h"
#include "features/student_videos/student_video_texts.h"
#include "ui/kit_format.h"

#include <chrono>

using namespace Qt::StringLiterals;

namespace qv::assignmentTexts {

namespace {

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and hands it back unchanged;
// the lookup happens here, at run time. The context in this function and in the macros must
// therefore stay the same, or the marked texts are not found.
QString assignmentText(Language language, const char *source)
{
    return textIn(language, "qv::Assignments", source);
}

} // namespace

QString pagesLimit(Language language)
{
    return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "At most %1 pages."))
        .arg(assignmentForm::maxPages);
}

// The 10 is part of the sentence and of its translations, not taken from `maxPdfBytes`, so a
// change of that limit needs a change of this text too.
QString pdfTooLarge(Language language)
{
    return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "A PDF can be up to 10 MB."));
}

QString photoUnreadable(Language language)
{
    return assignmentText(
        language, QT_TRANSLATE_NOOP("qv::Assignments", "This photo could not be read. Try another one."));
}

QString stopRecordingFirst(Language language)
{
    return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "Stop the recording first."));
}

QString recordFirst(Language language)
{
    return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "Record your answer first."));
}

QString writeFirst(Language language)
{
    return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "Write your answer first."));
}

QString addFirst(Language language)
{
    return assignmentText(
        language, QT_TRANSLATE_NOOP("qv::Assignments", "Add the photos of your pages or a PDF first."));
}

QString recordingUnsent(Language language)
{
    return assignmentText(language,
        QT_TRANSLATE_NOOP("qv::Assignments", "A recording is not sent yet. Send it again or delete it."));
}

QString handedIn(Language language)
{
    return assignmentText(
        language, QT_TRANSLATE_NOOP("qv::Assignments", "Handed in. Your teacher will check it."));
}

QString microphoneRefused(Language language)
{
    return assignmentText(
        language, QT_TRANSLATE_NOOP("qv::Assignments", "Allow the microphone to record your answer."));
}

// Only part 2 speaks of a preparation time; for other parts `prepSeconds` is not used and the line
// names the recording limit instead. Chained `arg` calls fill the lowest number left, so their
// order must follow the places: for part 2 with 60 seconds to prepare, the 60 goes to %1 and the
// speaking limit to %2.
QString speakingInstruction(int part, qint64 prepSeconds, qint64 speakSeconds, Language language)
{
    const QString limit = lengthLimit(int(speakSeconds), language);
    if (part == 2) {
        return assignmentText(language,
            QT_TRANSLATE_NOOP("qv::Assignments",
                "Read the cue card above. You get %1 seconds to prepare, then speak for up to %2."))
            .arg(prepSeconds)
            .arg(limit);
    }
    return assignmentText(language,
        QT_TRANSLATE_NOOP(
            "qv::Assignments", "Record your answer. Each recording can be up to %1; you can add up to %2."))
        .arg(limit)
        .arg(assignmentForm::maxRecordings);
}

// The position is put in as it comes, so a caller holding a list index has to add one first.
QString recordingTitle(qsizetype position, Language language)
{
    return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "Recording %1")).arg(position);
}

QString prepareLine(const QString &clock, Language language)
{
    return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "Prepare: %1")).arg(clock);
}

QString clockLabel(qint64 seconds)
{
    return formatClock(std::chrono::seconds(std::max<qint64>(seconds, 0)));
}

// A minimum of 0 is not left out: 12 words without a minimum read "12 words · 0 asked".
QString wordCountLine(qint64 words, qint64 minWords, Language language)
{
    return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "%1 words · %2 asked"))
        .arg(words)
        .arg(minWords);
}

QString dueLine(const QDateTime &dueAt, Language language)
{
    // Returning here keeps the word "Due" from standing alone in front of a missing date.
    if (!isGivenMoment(dueAt))
        return {};
    return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "Due %1"))
        .arg(formatDateTime(dueAt, language));
}

QString handedInLine(const QDateTime &at, Language language)
{
    if (!isGivenMoment(at))
        return {};
    return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "Handed in %1"))
        .arg(formatDateTime(at, language));
}

QString outOf(qint64 maxMarks, Language language)
{
    return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "Out of %1")).arg(maxMarks);
}

// The flag becomes the task number: true gives 1, false gives 2.
QString ieltsWritingPill(bool task1, Language language)
{
    return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "IELTS Writing Task %1"))
        .arg(task1 ? 1 : 2);
}

QString ieltsSpeakingPill(int part, Language language)
{
    return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "IELTS Speaking Part %1")).arg(part);
}

QString bandLine(double band, Language language)
{
    return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "Band %1")).arg(bandLabel(band));
}

// Only a count of exactly 1 takes the singular sentence; 0 falls through to the plural and reads
// "0 earlier hand-ins".
QString earlierHandIns(qsizetype count, Language language)
{
    if (count == 1)
        return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "1 earlier hand-in"));
    return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "%1 earlier hand-ins")).arg(count);
}

QString pageCount(qsizetype count, Language language)
{
    if (count == 0)
        return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "no pages"));
    if (count == 1)
        return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "1 page"));
    return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "%1 pages")).arg(count);
}

} // namespace qv::assignmentTexts
