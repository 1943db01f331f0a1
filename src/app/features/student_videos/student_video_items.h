#pragma once

#include "api/student_video_models.h"
#include "features/student_videos/student_video_looks.h"
#include "features/student_videos/upload_card.h"
#include "ui/kit_language.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>

// The student-video records as the views read them, every text made in one
// language; the views' owners make them again when the language changes.
namespace qv {

// A look for `StatusChip`.
struct StatusLookValue
{
    Q_GADGET
    QML_VALUE_TYPE(statusLook)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QColor tone MEMBER tone CONSTANT)

public:
    QString text;
    QColor tone;

    bool operator==(const StatusLookValue &) const = default;
};

StatusLookValue statusLookValue(const StatusLook &look);

// One of the student's own videos, for `MyVideoCard`.
struct MyVideoItem
{
    Q_GADGET
    QML_VALUE_TYPE(myVideoItem)
    Q_PROPERTY(QString videoId MEMBER videoId CONSTANT)
    Q_PROPERTY(qv::StatusLookValue stateLook MEMBER stateLook CONSTANT)
    // Shown beside the state only when its word differs.
    Q_PROPERTY(bool reviewShown MEMBER reviewShown CONSTANT)
    Q_PROPERTY(qv::StatusLookValue reviewLook MEMBER reviewLook CONSTANT)
    // The length and when it was sent, joined by " · "; "" without either.
    Q_PROPERTY(QString infoLine MEMBER infoLine CONSTANT)
    // The teacher's note and the student's own, "" without one.
    Q_PROPERTY(QString reviewNote MEMBER reviewNote CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    // The permission line of a request video; "" for a lecture video.
    Q_PROPERTY(QString consentLine MEMBER consentLine CONSTANT)
    // The actions the video allows (the card shows them only where its
    // owner offers them).
    Q_PROPERTY(bool canTakeBack MEMBER canTakeBack CONSTANT)
    Q_PROPERTY(bool canWithdraw MEMBER canWithdraw CONSTANT)
    Q_PROPERTY(bool canWatch MEMBER canWatch CONSTANT)
    Q_PROPERTY(QString watchRoute MEMBER watchRoute CONSTANT)

public:
    QString videoId;
    StatusLookValue stateLook;
    bool reviewShown = false;
    StatusLookValue reviewLook;
    QString infoLine;
    QString reviewNote;
    QString note;
    QString consentLine;
    bool canTakeBack = false;
    bool canWithdraw = false;
    bool canWatch = false;
    QString watchRoute;

    bool operator==(const MyVideoItem &) const = default;
};

MyVideoItem myVideoItem(const MyStudentVideo &video, Language language);

struct UploadCardItemForeign
{
    Q_GADGET
    QML_FOREIGN(qv::UploadCardItem)
    QML_VALUE_TYPE(uploadCard)
};

} // namespace qv
