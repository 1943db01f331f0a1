#pragma once

#include "api/push_target.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace qv {

// One notification in the student's inbox.
struct InboxItem
{
    QString id;
    // In server form ("COMMENT_REPLY"); "" when the server gave none.
    QString kind;
    QString title;
    std::optional<QString> body;
    std::optional<QString> imageUrl;
    std::optional<QString> buttonText;
    // Always present: home when the item carries no action.
    PushTarget action;
    // When the item was made; the moment of reading when the server gave no
    // readable time.
    QDateTime at;
    bool read = false;

    bool isCommentReply() const;

    static InboxItem fromJson(const QJsonObject &json);
    static InboxItem fromJson(const QJsonObject &json, const QDateTime &now);
};

// The newest inbox items and the server's unread count.
struct MyInbox
{
    // In the server's order.
    QList<InboxItem> items;
    // Unread items on the server, of all kinds.
    qint64 unread = 0;

    // The items that are not comment replies, newest first.
    QList<InboxItem> updates() const;
    // `unread` less the unread comment replies among `items`, never below 0:
    // comment replies are counted by the comments badge instead.
    qint64 unreadUpdates() const;

    static MyInbox fromJson(const QJsonObject &json);
    static MyInbox fromJson(const QJsonObject &json, const QDateTime &now);
};

// A promotional banner of the Today tab.
struct HomeBanner
{
    QString id;
    QString imageUrl;
    std::optional<QString> title;
    std::optional<QString> body;
    std::optional<QString> buttonText;
    // Always present: home when the banner carries no action.
    PushTarget action;

    static HomeBanner fromJson(const QJsonObject &json);
};

} // namespace qv
