#pragma once

#include "api/graphql_client.h"
#include "features/live_room/live_room_models.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoroTask>

// The live room's way to the backend outside its hub: nine fixed GraphQL
// operations, each giving one room record. Failures pass through unchanged:
// the client's remote failures, and ModelReadException for a root field of
// the wrong kind or a record that breaks a reading rule.
namespace qv {

class LiveRoomRepository
{
public:
    virtual ~LiveRoomRepository() = default;

    virtual QCoro::Task<MyLiveRoom> room(QString materialId) = 0;
    // Up to `take` messages older than `before`, in the server's order.
    virtual QCoro::Task<QList<LiveMessage>> earlier(QString materialId, QDateTime before, int take) = 0;
    virtual QCoro::Task<LiveMessage> post(QString materialId, QString text, bool doubt) = 0;
    // The hand as the server holds it; `raised` when it says nothing.
    virtual QCoro::Task<bool> hand(QString materialId, bool raised) = 0;
    virtual QCoro::Task<LivePoll> vote(QString materialId, QString pollId, QStringList optionIds) = 0;
    // The talk with its media when accepted.
    virtual QCoro::Task<LiveTalk> answerTalk(QString materialId, QString talkId, bool accept) = 0;
    virtual QCoro::Task<LiveTalk> talkLive(QString materialId, QString talkId) = 0;
    virtual QCoro::Task<LiveTalkMedia> talkMedia(QString materialId, QString talkId) = 0;
    virtual QCoro::Task<LiveTalk> endTalk(QString materialId, QString talkId, bool failed = false) = 0;
};

// The documents, each with its lines joined by line breaks.
namespace liveRoomDocuments {
QString room();
QString earlier();
QString post();
QString hand();
QString vote();
QString answerTalk();
QString talkLive();
QString talkMedia();
QString endTalk();
} // namespace liveRoomDocuments

// `before` in UTC with milliseconds (microseconds when not zero, which a
// QDateTime never holds) and a trailing "Z".
QString liveRoomBefore(const QDateTime &before);

class GraphqlLiveRoomRepository : public LiveRoomRepository
{
public:
    explicit GraphqlLiveRoomRepository(GraphqlClient client);

    const GraphqlClient &client() const { return m_client; }

    QCoro::Task<MyLiveRoom> room(QString materialId) override;
    QCoro::Task<QList<LiveMessage>> earlier(QString materialId, QDateTime before, int take) override;
    QCoro::Task<LiveMessage> post(QString materialId, QString text, bool doubt) override;
    QCoro::Task<bool> hand(QString materialId, bool raised) override;
    QCoro::Task<LivePoll> vote(QString materialId, QString pollId, QStringList optionIds) override;
    QCoro::Task<LiveTalk> answerTalk(QString materialId, QString talkId, bool accept) override;
    QCoro::Task<LiveTalk> talkLive(QString materialId, QString talkId) override;
    QCoro::Task<LiveTalkMedia> talkMedia(QString materialId, QString talkId) override;
    QCoro::Task<LiveTalk> endTalk(QString materialId, QString talkId, bool failed = false) override;

private:
    // The root field's value as an object; anything else fails.
    QCoro::Task<QJsonObject> rootOf(QString document, QJsonObject variables, QString field);

    GraphqlClient m_client;
};

} // namespace qv
