#pragma once

#include "features/live_room/live_room_models.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

namespace qv {

// The rules and texts of the talk overlay and the poll card for QML, as the
// singleton `LiveRoomCardHelpers`. Texts take the language (`Kit.language`),
// so that their bindings are read again when it switches.
class LiveRoomCardHelpers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LiveRoomCardHelpers(QObject *parent = nullptr);

    // The invitation card, from the milliseconds left to answer.
    Q_INVOKABLE static int inviteSeconds(double leftMs);
    Q_INVOKABLE static double inviteRing(double leftMs);
    Q_INVOKABLE static QString inviteCountdown(int seconds, const QString &language);
    Q_INVOKABLE static QString inviteTitle(const QString &teacherName, const QString &language);
    Q_INVOKABLE static QString speakerText(const QString &name, const QString &language);
    // The speaking bar's line for the controller's `voice`: "muted", "live",
    // "connecting" or "micOff", and its text.
    Q_INVOKABLE static QString talkLine(bool muted, bool micOn, const QString &voice);
    Q_INVOKABLE static QString talkLineText(
        bool muted, bool micOn, const QString &voice, const QString &language);
    Q_INVOKABLE static QString talkNotice(
        const QString &error, const QString &reason, const QString &language);

    // The poll card.
    Q_INVOKABLE static bool pollShowsResults(const qv::LivePoll &poll);
    // An option's `percentShown` (-1 for none) as its bar shows it.
    Q_INVOKABLE static int pollPercent(int percentShown);
    Q_INVOKABLE static bool pollChanged(const QStringList &chosen, const QStringList &mine);
    Q_INVOKABLE static QStringList pollToggle(
        const QStringList &chosen, const QString &optionId, bool multiple);
    Q_INVOKABLE static QStringList pollVoteIds(const qv::LivePoll &poll, const QStringList &chosen);
    Q_INVOKABLE static QStringList pollChosenAfter(
        const QStringList &chosen, const QStringList &oldMine, const QStringList &newMine);
    // "vote", "change" or "voted".
    Q_INVOKABLE static QString pollAction(const QStringList &chosen, const QStringList &mine);
    Q_INVOKABLE static bool pollCanVote(const QStringList &chosen, const QStringList &mine, bool voting);
    Q_INVOKABLE static QString pollVotes(int voters, const QString &language);
};

} // namespace qv
