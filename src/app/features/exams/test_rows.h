#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The rows QML reads of tests and attempts (see test_entries.h): the texts
// already made in the language asked for, the tones as colour names.
namespace qv {

// One test as a card (pill), a row (status line, date tile), a course test
// line (counts) and a desktop row, and what the start sheet says of it.
struct TestEntry
{
    Q_GADGET
    Q_PROPERTY(QString testId MEMBER testId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(bool live MEMBER live CONSTANT)
    Q_PROPERTY(bool inProgress MEMBER inProgress CONSTANT)
    Q_PROPERTY(bool available MEMBER available CONSTANT)
    Q_PROPERTY(bool upcoming MEMBER upcoming CONSTANT)
    Q_PROPERTY(QString pillText MEMBER pillText CONSTANT)
    Q_PROPERTY(QString pillTone MEMBER pillTone CONSTANT)
    Q_PROPERTY(QString pillIcon MEMBER pillIcon CONSTANT)
    Q_PROPERTY(QString statusText MEMBER statusText CONSTANT)
    Q_PROPERTY(QString statusTone MEMBER statusTone CONSTANT)
    Q_PROPERTY(QString statusKey MEMBER statusKey CONSTANT)
    // Invalid without a date.
    Q_PROPERTY(QDateTime tileDate MEMBER tileDate CONSTANT)
    Q_PROPERTY(QString tileTone MEMBER tileTone CONSTANT)
    Q_PROPERTY(QStringList meta MEMBER meta CONSTANT)
    Q_PROPERTY(QString rowCounts MEMBER rowCounts CONSTANT)
    Q_PROPERTY(QString lineCounts MEMBER lineCounts CONSTANT)
    Q_PROPERTY(QString deskStatus MEMBER deskStatus CONSTANT)
    Q_PROPERTY(QString deskMeta MEMBER deskMeta CONSTANT)
    Q_PROPERTY(QString blockedText MEMBER blockedText CONSTANT)
    Q_PROPERTY(QString latestAttemptId MEMBER latestAttemptId CONSTANT)
    Q_PROPERTY(int questionCount MEMBER questionCount CONSTANT)
    Q_PROPERTY(QString marks MEMBER marks CONSTANT)
    // "" without a time limit, and so the timer rule.
    Q_PROPERTY(QString minutes MEMBER minutes CONSTANT)
    Q_PROPERTY(QString timerRule MEMBER timerRule CONSTANT)

public:
    QString testId;
    QString title;
    QString description;
    bool live = false;
    bool inProgress = false;
    bool available = false;
    bool upcoming = false;
    QString pillText;
    QString pillTone;
    QString pillIcon;
    QString statusText;
    QString statusTone;
    QString statusKey;
    QDateTime tileDate;
    QString tileTone;
    QStringList meta;
    QString rowCounts;
    QString lineCounts;
    QString deskStatus;
    QString deskMeta;
    QString blockedText;
    QString latestAttemptId;
    int questionCount = 0;
    QString marks;
    QString minutes;
    QString timerRule;

    bool operator==(const TestEntry &) const = default;
};

// One submitted attempt as a tile.
struct AttemptEntry
{
    Q_GADGET
    Q_PROPERTY(QString attemptId MEMBER attemptId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString line MEMBER line CONSTANT)
    Q_PROPERTY(bool resultVisible MEMBER resultVisible CONSTANT)
    Q_PROPERTY(bool scored MEMBER scored CONSTANT)
    Q_PROPERTY(double percent MEMBER percent CONSTANT)
    Q_PROPERTY(QString percentText MEMBER percentText CONSTANT)
    Q_PROPERTY(QString scoreText MEMBER scoreText CONSTANT)
    Q_PROPERTY(QString tone MEMBER tone CONSTANT)

public:
    QString attemptId;
    QString title;
    QString line;
    bool resultVisible = false;
    bool scored = false;
    double percent = 0;
    QString percentText;
    QString scoreText;
    QString tone;
};

// The result's header.
struct HeroEntry
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(double percent MEMBER percent CONSTANT)
    Q_PROPERTY(QString score MEMBER score CONSTANT)
    Q_PROPERTY(QString verdict MEMBER verdict CONSTANT)
    Q_PROPERTY(QString tone MEMBER tone CONSTANT)
    Q_PROPERTY(bool confetti MEMBER confetti CONSTANT)
    // "" without a band.
    Q_PROPERTY(QString band MEMBER band CONSTANT)
    Q_PROPERTY(bool hasPassed MEMBER hasPassed CONSTANT)
    Q_PROPERTY(bool passed MEMBER passed CONSTANT)
    Q_PROPERTY(QString passedText MEMBER passedText CONSTANT)
    Q_PROPERTY(int correct MEMBER correct CONSTANT)
    Q_PROPERTY(int wrong MEMBER wrong CONSTANT)
    Q_PROPERTY(int skipped MEMBER skipped CONSTANT)

public:
    QString title;
    double percent = 0;
    QString score;
    QString verdict;
    QString tone;
    bool confetti = false;
    QString band;
    bool hasPassed = false;
    bool passed = false;
    QString passedText;
    int correct = 0;
    int wrong = 0;
    int skipped = 0;
};

// One line of a reviewed question's answers.
struct AnswerLineEntry
{
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool good MEMBER good CONSTANT)
    Q_PROPERTY(bool mine MEMBER mine CONSTANT)

public:
    QString text;
    bool good = false;
    bool mine = false;
};

// One question of the result as a review card.
struct ReviewEntry
{
    Q_GADGET
    Q_PROPERTY(QString number MEMBER number CONSTANT)
    Q_PROPERTY(QString stateText MEMBER stateText CONSTANT)
    Q_PROPERTY(QString tone MEMBER tone CONSTANT)
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QString marks MEMBER marks CONSTANT)
    Q_PROPERTY(QString passage MEMBER passage CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString changes MEMBER changes CONSTANT)
    Q_PROPERTY(QList<qv::AnswerLineEntry> lines MEMBER lines CONSTANT)
    Q_PROPERTY(QString explanation MEMBER explanation CONSTANT)

public:
    QString number;
    QString stateText;
    QString tone;
    QString time;
    QString marks;
    QString passage;
    QString text;
    QString changes;
    QList<AnswerLineEntry> lines;
    QString explanation;
};

// One topic row (the analysis's topics card, the progress page).
struct TopicEntry
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString path MEMBER path CONSTANT)
    Q_PROPERTY(QString strength MEMBER strength CONSTANT)
    Q_PROPERTY(QString tone MEMBER tone CONSTANT)
    // 0..1.
    Q_PROPERTY(double share MEMBER share CONSTANT)
    Q_PROPERTY(QString right MEMBER right CONSTANT)

public:
    QString title;
    QString path;
    QString strength;
    QString tone;
    double share = 0;
    QString right;
};

// One line of the weak-topics box: the course place it links to, or how
// many were right.
struct WeakTopicEntry
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString under MEMBER under CONSTANT)
    // "" without a course link.
    Q_PROPERTY(QString route MEMBER route CONSTANT)

public:
    QString title;
    QString under;
    QString route;
};

// One bar of the analysis's score comparison.
struct ScoreBarEntry
{
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString tone MEMBER tone CONSTANT)
    Q_PROPERTY(double share MEMBER share CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(QString spoken MEMBER spoken CONSTANT)

public:
    QString label;
    QString tone;
    double share = 0;
    QString value;
    QString spoken;
};

// One difficulty level of the analysis.
struct DifficultyEntry
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString tone MEMBER tone CONSTANT)
    Q_PROPERTY(double share MEMBER share CONSTANT)
    Q_PROPERTY(QString right MEMBER right CONSTANT)

public:
    QString name;
    QString tone;
    double share = 0;
    QString right;
};

// One of the slowest questions of the analysis.
struct SlowQuestionEntry
{
    Q_GADGET
    Q_PROPERTY(QString number MEMBER number CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    // "right", "wrong" or "skipped".
    Q_PROPERTY(QString mark MEMBER mark CONSTANT)
    Q_PROPERTY(QString time MEMBER time CONSTANT)

public:
    QString number;
    QString text;
    QString mark;
    QString time;
};

// The analysis cards of a result.
struct AnalysisEntry
{
    Q_GADGET
    Q_PROPERTY(QString participants MEMBER participants CONSTANT)
    Q_PROPERTY(QString rank MEMBER rank CONSTANT)
    Q_PROPERTY(QString rankCaption MEMBER rankCaption CONSTANT)
    Q_PROPERTY(QString percentile MEMBER percentile CONSTANT)
    Q_PROPERTY(QString accuracy MEMBER accuracy CONSTANT)
    Q_PROPERTY(QString timeTaken MEMBER timeTaken CONSTANT)
    // You, the class average, the topper.
    Q_PROPERTY(QList<qv::ScoreBarEntry> bars MEMBER bars CONSTANT)
    Q_PROPERTY(QList<qv::TopicEntry> topics MEMBER topics CONSTANT)
    Q_PROPERTY(QList<qv::WeakTopicEntry> weakTopics MEMBER weakTopics CONSTANT)
    Q_PROPERTY(QList<qv::DifficultyEntry> difficulties MEMBER difficulties CONSTANT)
    Q_PROPERTY(bool timeRecorded MEMBER timeRecorded CONSTANT)
    Q_PROPERTY(QList<qv::SlowQuestionEntry> slowest MEMBER slowest CONSTANT)
    Q_PROPERTY(QString changed MEMBER changed CONSTANT)

public:
    QString participants;
    QString rank;
    QString rankCaption;
    QString percentile;
    QString accuracy;
    QString timeTaken;
    QList<ScoreBarEntry> bars;
    QList<TopicEntry> topics;
    QList<WeakTopicEntry> weakTopics;
    QList<DifficultyEntry> difficulties;
    bool timeRecorded = false;
    QList<SlowQuestionEntry> slowest;
    QString changed;
};

// One attempt of the progress page's trend chart, in percent.
struct TrendPointEntry
{
    Q_GADGET
    Q_PROPERTY(double score MEMBER score CONSTANT)
    Q_PROPERTY(double average MEMBER average CONSTANT)
    Q_PROPERTY(double topper MEMBER topper CONSTANT)

public:
    double score = 0;
    double average = 0;
    double topper = 0;

    bool operator==(const TrendPointEntry &) const = default;
};

// One subject of the progress page.
struct SubjectTrendEntry
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString right MEMBER right CONSTANT)
    // The last 12 scores as bar heights, oldest first.
    Q_PROPERTY(QList<double> bars MEMBER bars CONSTANT)
    Q_PROPERTY(QString score MEMBER score CONSTANT)
    Q_PROPERTY(QString tone MEMBER tone CONSTANT)

public:
    QString title;
    QString right;
    QList<double> bars;
    QString score;
    QString tone;
};

// One recent attempt of the progress page.
struct RecentAttemptEntry
{
    Q_GADGET
    Q_PROPERTY(QString attemptId MEMBER attemptId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString rank MEMBER rank CONSTANT)
    Q_PROPERTY(QString score MEMBER score CONSTANT)

public:
    QString attemptId;
    QString title;
    QString rank;
    QString score;
};

// The progress page's body.
struct ProgressEntry
{
    Q_GADGET
    Q_PROPERTY(QString taken MEMBER taken CONSTANT)
    Q_PROPERTY(QString averageScore MEMBER averageScore CONSTANT)
    Q_PROPERTY(QString averageRank MEMBER averageRank CONSTANT)
    Q_PROPERTY(QString averagePercentile MEMBER averagePercentile CONSTANT)
    Q_PROPERTY(QList<qv::TrendPointEntry> chart MEMBER chart CONSTANT)
    Q_PROPERTY(QString chartSpoken MEMBER chartSpoken CONSTANT)
    Q_PROPERTY(QList<qv::SubjectTrendEntry> subjects MEMBER subjects CONSTANT)
    Q_PROPERTY(QList<qv::TopicEntry> weakRows MEMBER weakRows CONSTANT)
    // The first three weak topics.
    Q_PROPERTY(QList<qv::WeakTopicEntry> weakBox MEMBER weakBox CONSTANT)
    // The last ten attempts, newest first.
    Q_PROPERTY(QList<qv::RecentAttemptEntry> recent MEMBER recent CONSTANT)

public:
    QString taken;
    QString averageScore;
    QString averageRank;
    QString averagePercentile;
    QList<TrendPointEntry> chart;
    QString chartSpoken;
    QList<SubjectTrendEntry> subjects;
    QList<TopicEntry> weakRows;
    QList<WeakTopicEntry> weakBox;
    QList<RecentAttemptEntry> recent;
};

// One module of the IELTS card.
struct IeltsModuleEntry
{
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString latest MEMBER latest CONSTANT)
    // 0..1 of band 9.
    Q_PROPERTY(double fill MEMBER fill CONSTANT)
    // The target's place 0..1; -1 without a target.
    Q_PROPERTY(double mark MEMBER mark CONSTANT)
    Q_PROPERTY(QString best MEMBER best CONSTANT)
    Q_PROPERTY(QString gap MEMBER gap CONSTANT)
    Q_PROPERTY(QString gapTone MEMBER gapTone CONSTANT)

public:
    QString code;
    QString name;
    QString latest;
    double fill = 0;
    double mark = -1;
    QString best;
    QString gap;
    QString gapTone;
};

// The IELTS card of the progress page.
struct IeltsEntry
{
    Q_GADGET
    Q_PROPERTY(QString target MEMBER target CONSTANT)
    Q_PROPERTY(QString overall MEMBER overall CONSTANT)
    Q_PROPERTY(bool hasOverall MEMBER hasOverall CONSTANT)
    Q_PROPERTY(QString days MEMBER days CONSTANT)
    Q_PROPERTY(QString examLabel MEMBER examLabel CONSTANT)
    Q_PROPERTY(QList<qv::IeltsModuleEntry> modules MEMBER modules CONSTANT)

public:
    QString target;
    QString overall;
    bool hasOverall = false;
    QString days;
    QString examLabel;
    QList<IeltsModuleEntry> modules;
};

} // namespace qv
