#pragma once

#include <QString>

#include <optional>

// Every key the app keeps in its KeyValueStore, with the one owner that writes
// and reads it. No two owners share a key; add a new key here with its owner.
namespace qv::StoreKeys {

// JSON list of SignIn objects, newest first. Owner: SessionStore.
inline QString signIns()
{
    return QStringLiteral("qv.student.signIns");
}
// The active coaching code; deleted when nobody is signed in. Owner: SessionStore.
inline QString active()
{
    return QStringLiteral("qv.student.active");
}
// The coaching code last signed out of, or last signed in to. Written by
// SessionController::signOut and by a successful sign-in; read by the sign-in
// screen to prefill the coaching code.
inline QString lastCoaching()
{
    return QStringLiteral("qv.student.lastCoaching");
}
// "en" or "hi"; deleted to follow the system. Owner: LocaleController.
inline QString locale()
{
    return QStringLiteral("qv.student.locale");
}
// This installation's device id, 32 lower-case hexadecimal digits.
// Owner: the device identity (DeviceIdSource).
inline QString deviceId()
{
    return QStringLiteral("qv.student.deviceId");
}
// The study log of the active coaching ("-" when nobody is signed in), JSON.
// Owner: the study log.
inline QString studyLog(const std::optional<QString> &activeCode)
{
    return QStringLiteral("qv.student.log.") + activeCode.value_or(QStringLiteral("-"));
}
// The screen-time log of one coaching, JSON. Owner: screen-time accounting.
inline QString screenTime(const QString &coachingCode)
{
    return QStringLiteral("qv.student.screen.") + coachingCode;
}
// "1" once the notification permission was asked for. Owner: push controller.
inline QString pushPermissionAsked()
{
    return QStringLiteral("qv.push.permissionAsked");
}
// "on" or "off". Owner: the lesson autoplay switch.
inline QString lessonAutoplay()
{
    return QStringLiteral("lesson.autoplay");
}

// Keys of other features, kept in the same store.
// Interrupted student-video uploads. Owner: video-upload resumption.
inline QString videoUploads()
{
    return QStringLiteral("qv.student.videoUploads");
}
// Streak milestones already celebrated for the active coaching. Owner: home.
inline QString milestones(const QString &activeCode)
{
    return QStringLiteral("qv.student.milestones.") + activeCode;
}
// Owner: the live-test sounds.
inline QString liveTestMuted()
{
    return QStringLiteral("liveTest.muted");
}
// Owner: the live-class room's floating messages switch.
inline QString liveFloatingMessages()
{
    return QStringLiteral("live.floatingMessages");
}
// Coupons already seen for one coaching. Owner: the coupons screen.
inline QString couponsSeen(const QString &coachingCode)
{
    return QStringLiteral("coupons-seen-") + coachingCode;
}
// The key of one offline lesson. Owner: the offline store.
inline QString offlineKey(const QString &owner, const QString &materialId)
{
    return QStringLiteral("offline-key/") + owner + QLatin1Char('/') + materialId;
}
// "1" or "0". Owner: the brain-break games, which keep it in the same secure
// storage.
inline QString gamesMuted()
{
    return QStringLiteral("games.muted");
}

} // namespace qv::StoreKeys
