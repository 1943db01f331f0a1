#pragma once

#include "api/student_video_models.h"
#include "features/student_videos/student_video_items.h"
#include "ui/kit_language.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>

// The video requests as their views read them, every text made in one
// language.
namespace qv {

// One request's tile in the list.
struct VideoRequestTile
{
    Q_GADGET
    QML_VALUE_TYPE(videoRequestTile)
    Q_PROPERTY(QString requestId MEMBER requestId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    // The deadline line; "" for an open request without a deadline.
    Q_PROPERTY(QString when MEMBER when CONSTANT)
    Q_PROPERTY(qv::StatusLookValue look MEMBER look CONSTANT)
    // A video can go now: the badge is coral, else violet.
    Q_PROPERTY(bool canSend MEMBER canSend CONSTANT)
    Q_PROPERTY(QString route MEMBER route CONSTANT)

public:
    QString requestId;
    QString title;
    QString when;
    StatusLookValue look;
    bool canSend = false;
    QString route;

    bool operator==(const VideoRequestTile &) const = default;
};

// One request's page.
struct VideoRequestDetail
{
    Q_GADGET
    QML_VALUE_TYPE(videoRequestDetail)
    Q_PROPERTY(QString requestId MEMBER requestId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    // "" without one.
    Q_PROPERTY(QString prompt MEMBER prompt CONSTANT)
    // The deadline pill, violet while open; "" hides it.
    Q_PROPERTY(QString when MEMBER when CONSTANT)
    Q_PROPERTY(bool open MEMBER open CONSTANT)
    Q_PROPERTY(QString length MEMBER length CONSTANT)
    Q_PROPERTY(QString frame MEMBER frame CONSTANT)
    // The tries pill, "" while the request is closed.
    Q_PROPERTY(QString tries MEMBER tries CONSTANT)
    Q_PROPERTY(int triesLeft MEMBER triesLeft CONSTANT)
    Q_PROPERTY(bool hasVideo MEMBER hasVideo CONSTANT)
    Q_PROPERTY(qv::MyVideoItem video MEMBER video CONSTANT)
    // "record", "closed", "noTries" or "", while no upload is under way.
    Q_PROPERTY(QString ending MEMBER ending CONSTANT)
    Q_PROPERTY(QString recordRoute MEMBER recordRoute CONSTANT)

public:
    QString requestId;
    QString title;
    QString prompt;
    QString when;
    bool open = false;
    QString length;
    QString frame;
    QString tries;
    int triesLeft = 0;
    bool hasVideo = false;
    MyVideoItem video;
    QString ending;
    QString recordRoute;

    bool operator==(const VideoRequestDetail &) const = default;
};

// The Today card: the most urgent request still to send.
struct VideoRequestHomeItem
{
    Q_GADGET
    QML_VALUE_TYPE(videoRequestHomeItem)
    Q_PROPERTY(QString requestId MEMBER requestId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    // The deadline, the length and how many more wait, joined by " · ".
    Q_PROPERTY(QString line MEMBER line CONSTANT)
    Q_PROPERTY(QString route MEMBER route CONSTANT)
    Q_PROPERTY(QString recordRoute MEMBER recordRoute CONSTANT)

public:
    QString requestId;
    QString title;
    QString line;
    QString route;
    QString recordRoute;

    bool operator==(const VideoRequestHomeItem &) const = default;
};

QString videoRequestRoute(const QString &requestId);
QString videoRequestRecordRoute(const QString &requestId);

VideoRequestTile videoRequestTile(const MyVideoRequest &request, bool uploading, Language language);
VideoRequestDetail videoRequestDetail(const MyVideoRequest &request, bool uploading, Language language);
// The first of `waiting` (requestsToSend's order), with the count of the
// others.
VideoRequestHomeItem videoRequestHomeItem(const QList<MyVideoRequest> &waiting, Language language);

} // namespace qv
