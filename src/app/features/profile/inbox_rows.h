#pragma once

#include <QColor>
#include <QDateTime>
#include <QQmlEngine>
#include <QString>

namespace qv {

// One update of the inbox as its card shows it.
struct InboxRow
{
    Q_GADGET
    QML_VALUE_TYPE(inboxRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    // Empty without one.
    Q_PROPERTY(QString body MEMBER body CONSTANT)
    // An https picture across the card; empty when the card shows the icon.
    Q_PROPERTY(QString imageUrl MEMBER imageUrl CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QColor colour MEMBER colour CONSTANT)
    Q_PROPERTY(QDateTime at MEMBER at CONSTANT)
    Q_PROPERTY(bool read MEMBER read CONSTANT)
    // The action line's label; empty when blank.
    Q_PROPERTY(QString buttonText MEMBER buttonText CONSTANT)
    // The action opens a link outside the app.
    Q_PROPERTY(bool opensLink MEMBER opensLink CONSTANT)

public:
    QString id{};
    QString title{};
    QString body{};
    QString imageUrl{};
    QString icon{};
    QColor colour{};
    QDateTime at{};
    bool read = false;
    QString buttonText{};
    bool opensLink = false;
};

// A comment thread a tutor answered, as its notice card shows it.
struct ReplyNoticeRow
{
    Q_GADGET
    QML_VALUE_TYPE(replyNoticeRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString materialTitle MEMBER materialTitle CONSTANT)
    // The last tutor reply.
    Q_PROPERTY(QString replyBody MEMBER replyBody CONSTANT)
    Q_PROPERTY(QDateTime replyAt MEMBER replyAt CONSTANT)
    // The student's own comment.
    Q_PROPERTY(QString commentBody MEMBER commentBody CONSTANT)
    Q_PROPERTY(bool unread MEMBER unread CONSTANT)

public:
    QString id{};
    QString materialTitle{};
    QString replyBody{};
    QDateTime replyAt{};
    QString commentBody{};
    bool unread = false;
};

} // namespace qv
