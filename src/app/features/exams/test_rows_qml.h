/*
 * Registers the row types with QML through empty carrier structs, which hold no data. In each one,
 * Q_GADGET makes moc process the struct, QML_FOREIGN points the registration at the real row type,
 * and QML_VALUE_TYPE gives the name that QML code writes. The row type itself thus needs no QML
 * registration macro, and a new row type needs a carrier of its own here.
 */
#pragma once

// The rows of tests and attempts (built without QML) named as QML value
// types, so that a delegate declares `required property testEntry modelData`
// and the QML tools check every key it reads.

#include "features/exams/attempt_rules.h"
#include "features/exams/test_rows.h"

#include <QQmlEngine>

namespace qv {

// The carrier's own name does not reach QML: delegates write testEntry, and QML value type names
// start with a lower-case letter.
struct TestEntryForeign
{
    Q_GADGET
    QML_FOREIGN(qv::TestEntry)
    QML_VALUE_TYPE(testEntry)
};

// The element type of the `done` list of TestsTabController, whose lists of tests hold TestEntry
// instead.
struct AttemptEntryForeign
{
    Q_GADGET
    QML_FOREIGN(qv::AttemptEntry)
    QML_VALUE_TYPE(attemptEntry)
};

struct HeroEntryForeign
{
    Q_GADGET
    QML_FOREIGN(qv::HeroEntry)
    QML_VALUE_TYPE(heroEntry)
};

struct AnswerLineEntryForeign
{
    Q_GADGET
    QML_FOREIGN(qv::AnswerLineEntry)
    QML_VALUE_TYPE(answerLineEntry)
};

struct ReviewEntryForeign
{
    Q_GADGET
    QML_FOREIGN(qv::ReviewEntry)
    QML_VALUE_TYPE(reviewEntry)
};

struct TopicEntryForeign
{
    Q_GADGET
    QML_FOREIGN(qv::TopicEntry)
    QML_VALUE_TYPE(topicEntry)
};

struct WeakTopicEntryForeign
{
    Q_GADGET
    QML_FOREIGN(qv::WeakTopicEntry)
    QML_VALUE_TYPE(weakTopicEntry)
};

struct ScoreBarEntryForeign
{
    Q_GADGET
    QML_FOREIGN(qv::ScoreBarEntry)
    QML_VALUE_TYPE(scoreBarEntry)
};

struct DifficultyEntryForeign
{
    Q_GADGET
    QML_FOREIGN(qv::DifficultyEntry)
    QML_VALUE_TYPE(difficultyEntry)
};

struct SlowQuestionEntryForeign
{
    Q_GADGET
    QML_FOREIGN(qv::SlowQuestionEntry)
    QML_VALUE_TYPE(slowQuestionEntry)
};

struct AnalysisEntryForeign
{
    Q_GADGET
    QML_FOREIGN(qv::AnalysisEntry)
    QML_VALUE_TYPE(analysisEntry)
};

// TrendPainter takes a list of these and draws their average, topper and score. It compares whole
// lists with ==, so the row type must stay comparable.
struct TrendPointEntryForeign
{
    Q_GADGET
    QML_FOREIGN(qv::TrendPointEntry)
    QML_VALUE_TYPE(trendPointEntry)
};

struct SubjectTrendEntryForeign
{
    Q_GADGET
    QML_FOREIGN(qv::SubjectTrendEntry)
    QML_VALUE_TYPE(subjectTrendEntry)
};

struct RecentAttemptEntryForeign
{
    Q_GADGET
    QML_FOREIGN(qv::RecentAttemptEntry)
    QML_VALUE_TYPE(recentAttemptEntry)
};

struct ProgressEntryForeign
{
    Q_GADGET
    QML_FOREIGN(qv::ProgressEntry)
    QML_VALUE_TYPE(progressEntry)
};

struct IeltsModuleEntryForeign
{
    Q_GADGET
    QML_FOREIGN(qv::IeltsModuleEntry)
    QML_VALUE_TYPE(ieltsModuleEntry)
};

struct IeltsEntryForeign
{
    Q_GADGET
    QML_FOREIGN(qv::IeltsEntry)
    QML_VALUE_TYPE(ieltsEntry)
};

// A highlighted passage range.
struct CharRangeForeign
{
    Q_GADGET
    QML_FOREIGN(qv::CharRange)
    QML_VALUE_TYPE(charRange)
};

} // namespace qv
