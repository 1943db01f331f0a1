#pragma once

#include "features/student_videos/student_video_items.h"
#include "features/student_videos/upload_card.h"

#include <QObject>
#include <QString>

namespace qv {

// One lecture request as its card on the lectures screen shows it, every
// text made already in the screen's language.
struct LectureCardItem
{
    Q_GADGET
    Q_PROPERTY(QString requestId MEMBER requestId CONSTANT)
    // The course's title, "" when the backend gave none.
    Q_PROPERTY(QString courseTitle MEMBER courseTitle CONSTANT)
    Q_PROPERTY(QString topic MEMBER topic CONSTANT)
    // "" when none.
    Q_PROPERTY(QString pitch MEMBER pitch CONSTANT)
    Q_PROPERTY(QString reviewNote MEMBER reviewNote CONSTANT)
    // The status chip.
    Q_PROPERTY(qv::StatusLookValue status MEMBER status CONSTANT)
    // The request the screen was opened for: tinted.
    Q_PROPERTY(bool highlighted MEMBER highlighted CONSTANT)
    // An upload of its video is under way, which `upload` shows; the parts
    // below are hidden meanwhile.
    Q_PROPERTY(bool uploading MEMBER uploading CONSTANT)
    Q_PROPERTY(qv::UploadCardItem upload MEMBER upload CONSTANT)
    // The student's video of it, which `video` shows; never while an upload
    // runs.
    Q_PROPERTY(bool hasVideo MEMBER hasVideo CONSTANT)
    Q_PROPERTY(qv::MyVideoItem video MEMBER video CONSTANT)
    // "Record lecture" with the limit line; "" when it may not be recorded.
    Q_PROPERTY(QString limitLine MEMBER limitLine CONSTANT)
    Q_PROPERTY(QString recordRoute MEMBER recordRoute CONSTANT)
    // "Open the lesson"'s route; "" when it has none.
    Q_PROPERTY(QString lessonRoute MEMBER lessonRoute CONSTANT)
    Q_PROPERTY(bool cancelOffered MEMBER cancelOffered CONSTANT)
    // Its cancel is under way.
    Q_PROPERTY(bool cancelling MEMBER cancelling CONSTANT)

public:
    QString requestId;
    QString courseTitle;
    QString topic;
    QString pitch;
    QString reviewNote;
    StatusLookValue status;
    bool highlighted = false;
    bool uploading = false;
    UploadCardItem upload;
    bool hasVideo = false;
    MyVideoItem video;
    QString limitLine;
    QString recordRoute;
    QString lessonRoute;
    bool cancelOffered = false;
    bool cancelling = false;

    bool operator==(const LectureCardItem &) const = default;
};

} // namespace qv
