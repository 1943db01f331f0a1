#pragma once

#include "api/course_models.h"
#include "api/note_models.h"

#include <QDateTime>
#include <QMetaType>
#include <QQmlEngine>
#include <QString>

namespace qv {

// One timed note of the lesson as its tile reads it.
struct NoteItem
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    // -1: a note of the whole topic.
    Q_PROPERTY(int atSeconds MEMBER atSeconds CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString body MEMBER body CONSTANT)

public:
    QString id;
    int atSeconds = -1;
    QString title;
    QString body;

    static NoteItem of(const Note &note);
};

// One sub-topic of the lesson's topic.
struct SubTopicItem
{
    Q_GADGET
    Q_PROPERTY(QString materialId MEMBER materialId CONSTANT)
    Q_PROPERTY(QString number MEMBER number CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(bool done MEMBER done CONSTANT)
    Q_PROPERTY(bool current MEMBER current CONSTANT)
    Q_PROPERTY(int watchedPercent MEMBER watchedPercent CONSTANT)
    // -1 when the length is not known.
    Q_PROPERTY(int durationSeconds MEMBER durationSeconds CONSTANT)
    Q_PROPERTY(int pageCount MEMBER pageCount CONSTANT)

public:
    QString materialId;
    QString number;
    QString title;
    QString kind;
    bool done = false;
    bool current = false;
    int watchedPercent = 0;
    int durationSeconds = -1;
    int pageCount = 0;

    static SubTopicItem of(const MySubTopic &subTopic, const QString &currentId);
};

// One reply in a comment thread.
struct ReplyItem
{
    Q_GADGET
    QML_VALUE_TYPE(replyItem)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(bool staff MEMBER staff CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString body MEMBER body CONSTANT)
    Q_PROPERTY(QDateTime at MEMBER at CONSTANT)
    Q_PROPERTY(bool edited MEMBER edited CONSTANT)
    Q_PROPERTY(bool mine MEMBER mine CONSTANT)

public:
    QString id;
    bool staff = false;
    // The author's name; for a student's reply without one, the thread's.
    QString name;
    QString body;
    QDateTime at;
    bool edited = false;
    bool mine = false;

    static ReplyItem of(const CommentReply &reply, const QString &threadAuthor);
};

// One comment thread as its card reads it.
struct CommentItem
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString studentId MEMBER studentId CONSTANT)
    Q_PROPERTY(QString studentName MEMBER studentName CONSTANT)
    // -1 when the comment has no moment.
    Q_PROPERTY(int atSeconds MEMBER atSeconds CONSTANT)
    Q_PROPERTY(QString body MEMBER body CONSTANT)
    Q_PROPERTY(QDateTime at MEMBER at CONSTANT)
    Q_PROPERTY(bool edited MEMBER edited CONSTANT)
    Q_PROPERTY(bool hidden MEMBER hidden CONSTANT)
    Q_PROPERTY(bool unread MEMBER unread CONSTANT)
    Q_PROPERTY(bool mine MEMBER mine CONSTANT)
    // "" when the comment has no copy on the video service.
    Q_PROPERTY(QString youtube MEMBER youtube CONSTANT)
    // The replies in the backend's order.
    Q_PROPERTY(QList<qv::ReplyItem> replies MEMBER replies CONSTANT)

public:
    QString id;
    QString studentId;
    QString studentName;
    int atSeconds = -1;
    QString body;
    QDateTime at;
    bool edited = false;
    bool hidden = false;
    bool unread = false;
    bool mine = false;
    QString youtube;
    QList<ReplyItem> replies;

    static CommentItem of(const LessonComment &comment);
};

} // namespace qv

Q_DECLARE_METATYPE(qv::NoteItem)
Q_DECLARE_METATYPE(qv::SubTopicItem)
Q_DECLARE_METATYPE(qv::ReplyItem)
Q_DECLARE_METATYPE(qv::CommentItem)
