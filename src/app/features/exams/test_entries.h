#pragma once

#include "api/analysis_models.h"
#include "api/test_models.h"
#include "features/exams/test_rows.h"
#include "ui/kit_language.h"

#include <QDateTime>

// What the test cards, rows and lines, the attempt tiles, the result page
// and the progress page show, as rows for QML (test_rows.h): the texts made
// in the language asked for, the tones as colours.
namespace qv::tests {

// One test as a card (pill), a row (status line, date tile) and a course
// test line (counts, trailing action), seen at `now` on the backend's clock.
TestEntry testEntry(const MyTest &test, const QDateTime &now, Language language);
// One submitted attempt as a tile.
AttemptEntry attemptEntry(const AttemptSummary &attempt, Language language);
// The result's header.
HeroEntry heroEntry(const AttemptResult &result, Language language);
// Question `index` (from 0) of the result as a review card.
ReviewEntry reviewEntry(const AttemptResult &result, int index, Language language);
// The analysis cards.
AnalysisEntry analysisEntry(const AttemptAnalysis &analysis, Language language);
// One topic row (the analysis's topics card, the progress page).
TopicEntry topicEntry(const TopicAccuracy &topic, Language language);
// The weak-topics box.
QList<WeakTopicEntry> weakTopicEntries(const QList<TopicAccuracy> &topics, Language language);
// The progress page's body.
ProgressEntry progressEntry(const TestProgress &progress, Language language);
// The IELTS card, with the days to the exam counted from `today`.
IeltsEntry ieltsEntry(const IeltsProgress &progress, const QDateTime &today, Language language);

} // namespace qv::tests
