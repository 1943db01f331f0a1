#pragma once

#include "api/course_models.h"
#include "api/note_models.h"
#include "api/timetable_models.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>

namespace qv {

// One material as a row of a list view: a MaterialTile's inputs. The
// optional numbers are undefined when absent.
struct MaterialRow
{
    Q_GADGET
    Q_PROPERTY(QString materialId MEMBER materialId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(double pageCount MEMBER pageCount CONSTANT)
    Q_PROPERTY(QVariant watchedPercent MEMBER watchedPercent CONSTANT)
    Q_PROPERTY(QVariant durationSeconds MEMBER durationSeconds CONSTANT)

public:
    QString materialId;
    QString title;
    QString kind;
    double pageCount = 0;
    QVariant watchedPercent;
    QVariant durationSeconds;

    static MaterialRow of(const MyMaterial &material);
};

// One subject of a course's content as a card or a desktop row.
struct SubjectRow
{
    Q_GADGET
    Q_PROPERTY(QString subjectId MEMBER subjectId CONSTANT)
    // Padded on the left with "0" to two characters.
    Q_PROPERTY(QString number MEMBER number CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(double done MEMBER done CONSTANT)
    Q_PROPERTY(double total MEMBER total CONSTANT)
    Q_PROPERTY(int percent MEMBER percent CONSTANT)
    // The study length ("" for none).
    Q_PROPERTY(QString length MEMBER length CONSTANT)

public:
    QString subjectId;
    QString number;
    QString title;
    QString description;
    double done = 0;
    double total = 0;
    int percent = 0;
    QString length;

    static SubjectRow of(const MySubjectSummary &subject);
};

// One card of the course corner.
struct CornerRow
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QColor tone MEMBER tone CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    // "route", "resources" or "timetable".
    Q_PROPERTY(QString action MEMBER action CONSTANT)
    Q_PROPERTY(QString route MEMBER route CONSTANT)

public:
    QString key;
    QString icon;
    QColor tone;
    QString title;
    QString subtitle;
    QString action;
    QString route;
};

// One note of the course notes.
struct NoteRow
{
    Q_GADGET
    Q_PROPERTY(QString noteId MEMBER noteId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString body MEMBER body CONSTANT)
    // The lesson line: number, two blanks, lesson title.
    Q_PROPERTY(QString lesson MEMBER lesson CONSTANT)
    // "" without a moment.
    Q_PROPERTY(QString at MEMBER at CONSTANT)
    Q_PROPERTY(QString route MEMBER route CONSTANT)

public:
    QString noteId;
    QString title;
    QString body;
    QString lesson;
    QString at;
    QString route;
};

// One weekly slot of the course corner's timetable.
struct SlotRow
{
    Q_GADGET
    QML_VALUE_TYPE(slotRow)
    // The weekday's word.
    Q_PROPERTY(QString day MEMBER day CONSTANT)
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QString subject MEMBER subject CONSTANT)

public:
    QString day;
    QString time;
    QString subject;
};

// One entry of the Today tab's study plan card.
struct PlanCardRow
{
    Q_GADGET
    QML_VALUE_TYPE(planCardRow)
    Q_PROPERTY(QString entryId MEMBER entryId CONSTANT)
    Q_PROPERTY(QString topic MEMBER topic CONSTANT)
    Q_PROPERTY(QString courseTitle MEMBER courseTitle CONSTANT)
    Q_PROPERTY(bool done MEMBER done CONSTANT)

public:
    QString entryId;
    QString topic;
    QString courseTitle;
    bool done = false;
};

// One cell of the study plan's month grid.
struct PlanCellRow
{
    Q_GADGET
    QML_VALUE_TYPE(planCellRow)
    // 0 for a blank cell.
    Q_PROPERTY(int day MEMBER day CONSTANT)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)
    Q_PROPERTY(bool today MEMBER today CONSTANT)
    // The day has entries.
    Q_PROPERTY(bool busy MEMBER busy CONSTANT)
    // Transparent for none.
    Q_PROPERTY(QColor dot MEMBER dot CONSTANT)
    // What a screen reader hears: the date and how much it holds.
    Q_PROPERTY(QString spoken MEMBER spoken CONSTANT)

public:
    int day = 0;
    QString key;
    bool selected = false;
    bool today = false;
    bool busy = false;
    QColor dot;
    QString spoken;
};

// One entry of a day of the study plan.
struct PlanEntryRow
{
    Q_GADGET
    QML_VALUE_TYPE(planEntryRow)
    Q_PROPERTY(QString entryId MEMBER entryId CONSTANT)
    Q_PROPERTY(QString topic MEMBER topic CONSTANT)
    Q_PROPERTY(QString kindLabel MEMBER kindLabel CONSTANT)
    Q_PROPERTY(QColor kindColour MEMBER kindColour CONSTANT)
    Q_PROPERTY(QString kindIcon MEMBER kindIcon CONSTANT)
    Q_PROPERTY(QString dayText MEMBER dayText CONSTANT)
    // "done", "open" or "overdue".
    Q_PROPERTY(QString mark MEMBER mark CONSTANT)
    Q_PROPERTY(QString book MEMBER book CONSTANT)

public:
    QString entryId;
    QString topic;
    QString kindLabel;
    QColor kindColour;
    QString kindIcon;
    QString dayText;
    QString mark;
    QString book;
};

// One day of the shown month that has entries.
struct PlanDayGroup
{
    Q_GADGET
    QML_VALUE_TYPE(planDayGroup)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(bool today MEMBER today CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)
    Q_PROPERTY(QList<qv::PlanEntryRow> entries MEMBER entries CONSTANT)

public:
    QString key;
    QString title;
    bool today = false;
    bool selected = false;
    QList<PlanEntryRow> entries;
};

// What the study plan's entry sheet shows of one entry.
struct PlanEntryDetail
{
    Q_GADGET
    QML_VALUE_TYPE(planEntryDetail)
    Q_PROPERTY(QString entryId MEMBER entryId CONSTANT)
    Q_PROPERTY(QString kindLabel MEMBER kindLabel CONSTANT)
    // Invalid for an unknown entry.
    Q_PROPERTY(QColor kindColour MEMBER kindColour CONSTANT)
    Q_PROPERTY(QString kindIcon MEMBER kindIcon CONSTANT)
    Q_PROPERTY(bool done MEMBER done CONSTANT)
    Q_PROPERTY(QString dateLine MEMBER dateLine CONSTANT)
    Q_PROPERTY(QString topic MEMBER topic CONSTANT)
    Q_PROPERTY(QString book MEMBER book CONSTANT)
    Q_PROPERTY(QString details MEMBER details CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    Q_PROPERTY(QString testId MEMBER testId CONSTANT)
    Q_PROPERTY(QString testTitle MEMBER testTitle CONSTANT)

public:
    QString entryId;
    QString kindLabel;
    QColor kindColour;
    QString kindIcon;
    bool done = false;
    QString dateLine;
    QString topic;
    QString book;
    QString details;
    QString note;
    QString testId;
    QString testTitle;
};

// One sub-topic of the subject screen: its material and how far it is.
struct SubjectSubTopicRow
{
    Q_GADGET
    QML_VALUE_TYPE(subjectSubTopicRow)
    Q_PROPERTY(QString materialId MEMBER materialId CONSTANT)
    Q_PROPERTY(QString number MEMBER number CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(bool done MEMBER done CONSTANT)
    Q_PROPERTY(double watched MEMBER watched CONSTANT)
    Q_PROPERTY(bool onAir MEMBER onAir CONSTANT)
    Q_PROPERTY(bool isLive MEMBER isLive CONSTANT)
    // The study length ("" for none).
    Q_PROPERTY(QString length MEMBER length CONSTANT)
    Q_PROPERTY(QString liveLine MEMBER liveLine CONSTANT)
    Q_PROPERTY(QString liveState MEMBER liveState CONSTANT)
    Q_PROPERTY(QString trailing MEMBER trailing CONSTANT)
    Q_PROPERTY(QString route MEMBER route CONSTANT)

public:
    QString materialId;
    QString number;
    QString title;
    QString kind;
    bool done = false;
    double watched = 0;
    bool onAir = false;
    bool isLive = false;
    QString length;
    QString liveLine;
    QString liveState;
    QString trailing;
    QString route;
};

// One topic of the subject screen with its sub-topics.
struct SubjectTopicRow
{
    Q_GADGET
    QML_VALUE_TYPE(subjectTopicRow)
    Q_PROPERTY(QString topicId MEMBER topicId CONSTANT)
    Q_PROPERTY(QString number MEMBER number CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(double percent MEMBER percent CONSTANT)
    Q_PROPERTY(double done MEMBER done CONSTANT)
    Q_PROPERTY(double total MEMBER total CONSTANT)
    Q_PROPERTY(QString count MEMBER count CONSTANT)
    // The progress line under the title.
    Q_PROPERTY(QString sub MEMBER sub CONSTANT)
    Q_PROPERTY(QList<qv::SubjectSubTopicRow> subTopics MEMBER subTopics CONSTANT)

public:
    QString topicId;
    QString number;
    QString title;
    double percent = 0;
    double done = 0;
    double total = 0;
    QString count;
    QString sub;
    QList<SubjectSubTopicRow> subTopics;
};

// One unit of the subject screen with its topics.
struct SubjectUnitRow
{
    Q_GADGET
    QML_VALUE_TYPE(subjectUnitRow)
    Q_PROPERTY(QString unitId MEMBER unitId CONSTANT)
    Q_PROPERTY(QString number MEMBER number CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(double percent MEMBER percent CONSTANT)
    Q_PROPERTY(double done MEMBER done CONSTANT)
    Q_PROPERTY(double total MEMBER total CONSTANT)
    // The progress line under the title.
    Q_PROPERTY(QString sub MEMBER sub CONSTANT)
    Q_PROPERTY(QList<qv::SubjectTopicRow> topics MEMBER topics CONSTANT)

public:
    QString unitId;
    QString number;
    QString title;
    double percent = 0;
    double done = 0;
    double total = 0;
    QString sub;
    QList<SubjectTopicRow> topics;
};

} // namespace qv
