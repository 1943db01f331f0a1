/*
 * Answers the live room's requests in tests from preset replies, with no waiting: each coroutine
 * runs to its end without suspending. Where a method both records and can fail, it records first,
 * so a failed request still shows in the lists. The room read has a failure of its own, which lets
 * a test load the room and then fail what the student does in it.
 */
#pragma once

#include "features/live_room/live_room_api.h"

#include <QList>
#include <QStringList>

#include <exception>

namespace qvtest {

// A repository that answers at once with copies of what a test sets (a
// co_return of a member would move it away), or throws the failure it sets,
// and records what it is asked.
class FakeLiveRoomRepository : public qv::LiveRoomRepository
{
public:
    QCoro::Task<qv::MyLiveRoom> room(QString) override
    {
        ++reads;
        rethrow(roomFailure);
        co_return qv::MyLiveRoom(roomReply);
    }
    QCoro::Task<QList<qv::LiveMessage>> earlier(QString, QDateTime, int) override
    {
        co_return QList<qv::LiveMessage>(earlierReply);
    }
    QCoro::Task<qv::LiveMessage> post(QString, QString text, bool) override
    {
        posted.append(text);
        rethrow(failure);
        // The id is the same for every post, so a test finds the posted message by "sent".
        qv::LiveMessage message;
        message.id = QStringLiteral("sent");
        message.text = text;
        co_return message;
    }
    QCoro::Task<bool> hand(QString, bool raised) override
    {
        rethrow(failure);
        co_return raised;
    }
    QCoro::Task<qv::LivePoll> vote(QString, QString, QStringList) override
    {
        rethrow(failure);
        co_return qv::LivePoll(voteReply);
    }
    QCoro::Task<qv::LiveTalk> answerTalk(QString, QString talkId, bool accept) override
    {
        // A yes to talk t1 is recorded as "t1:yes".
        answers.append(talkId + (accept ? QStringLiteral(":yes") : QStringLiteral(":no")));
        rethrow(failure);
        co_return qv::LiveTalk(answerReply);
    }
    // Does not look at `failure`, nor do talkMedia and endTalk: these succeed even while it is
    // set.
    QCoro::Task<qv::LiveTalk> talkLive(QString, QString talkId) override
    {
        lives.append(talkId);
        co_return qv::LiveTalk(liveReply);
    }
    QCoro::Task<qv::LiveTalkMedia> talkMedia(QString, QString talkId) override
    {
        mediaAsked.append(talkId);
        co_return qv::LiveTalkMedia();
    }
    QCoro::Task<qv::LiveTalk> endTalk(QString, QString talkId, bool failed) override
    {
        ends.append(talkId + (failed ? QStringLiteral(":failed") : QStringLiteral(":student")));
        co_return qv::LiveTalk();
    }

    qv::MyLiveRoom roomReply;
    std::exception_ptr roomFailure;
    QList<qv::LiveMessage> earlierReply;
    qv::LiveTalk answerReply;
    qv::LiveTalk liveReply;
    qv::LivePoll voteReply;
    // The failure of every action.
    std::exception_ptr failure;

    int reads = 0;
    QStringList posted;
    QStringList answers;
    QStringList ends;
    QStringList lives;
    QStringList mediaAsked;

private:
    // Rethrowing a null exception_ptr is undefined, so an unset failure must be skipped here.
    static void rethrow(const std::exception_ptr &failure)
    {
        if (failure)
            std::rethrow_exception(failure);
    }
};

} // namespace qvtest
