#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The coaching's short videos. Their comments are NewsComment records.
namespace qv {

// One short video.
struct MyShort
{
    QString id;
    std::optional<QString> caption;
    std::optional<QString> byName;
    std::optional<QString> posterUrl;
    std::optional<double> durationSeconds;
    // The epoch when the server gave no readable time.
    QDateTime publishedAt;
    bool pinned = false;
    bool commentsOn = true;
    bool watched = false;
    bool liked = false;
    qint64 likes = 0;
    qint64 comments = 0;

    // What the feed changes locally after a successful call; fields left
    // out stay as they are.
    struct Changes
    {
        std::optional<qint64> comments = {};
        std::optional<bool> liked = {};
        std::optional<qint64> likes = {};
        std::optional<bool> watched = {};
    };
    MyShort copyWith(const Changes &changes) const;

    static MyShort fromJson(const QJsonObject &json);
};

// A page of the short-video feed.
struct ShortsPage
{
    QList<MyShort> items;
    qint64 total = 0;
    qint64 unwatched = 0;
    std::optional<QString> coachingName;

    // The given items and unwatched count; the total when given, else the
    // old one; the coaching name as it was.
    ShortsPage copyWith(QList<MyShort> items, qint64 unwatched, std::optional<qint64> total = {}) const;

    static ShortsPage fromJson(const QJsonObject &json);
};

} // namespace qv
