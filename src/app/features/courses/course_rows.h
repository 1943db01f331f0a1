#pragma once

#include "api/course_models.h"
#include "api/note_models.h"
#include "api/timetable_models.h"

#include <QColor>
#include <QObject>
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

} // namespace qv
