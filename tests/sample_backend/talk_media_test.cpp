// The voice of a room's talk at the sample backend: SDP offers POSTed to the
// addresses the talk hands out are answered by the backend's own webrtcbin,
// each side ends by a DELETE at its relative Location, and only the talk of
// a room that is accepted or live connects.
#include "backend_fixture.h"

#include "eventually.h"

#include <QNetworkReply>

using namespace sampletest;

namespace {

const QString kTalkClass = QStringLiteral("mat-phy-newton-live");

// An offer as a student's webrtcbin writes one: a single Opus stream, its
// direction left to fill in, no candidates (the answer's own suffice to
// build the answer; nothing connects here).
QByteArray offerThat(const char *direction)
{
    QByteArray sdp = "v=0\r\n"
                     "o=- 4611731400430051336 0 IN IP4 0.0.0.0\r\n"
                     "s=-\r\n"
                     "t=0 0\r\n"
                     "a=group:BUNDLE audio0\r\n"
                     "a=ice-options:trickle\r\n"
                     "m=audio 9 UDP/TLS/RTP/SAVPF 96\r\n"
                     "c=IN IP4 0.0.0.0\r\n"
                     "a=setup:actpass\r\n"
                     "a=ice-ufrag:Yp2rJ1bQq0uCm8fO4nXw7sGvHkLdTe3a\r\n"
                     "a=ice-pwd:cV9xN2mB6qW1eR5tY8uI0oP3aS7dF4gH\r\n"
                     "a=rtcp-mux\r\n"
                     "a=rtcp-rsize\r\n"
                     "a=";
    // The text so far ends in "a=", so the direction completes that attribute line:
    // offerThat("sendonly") gives "a=sendonly" followed by the line end.
    sdp += direction;
    sdp += "\r\n"
           "a=rtpmap:96 OPUS/48000/2\r\n"
           "a=mid:audio0\r\n"
           "a=fingerprint:sha-256 "
           "2A:6B:9C:1D:3E:4F:50:61:72:83:94:A5:B6:C7:D8:E9:FA:0B:1C:2D:3E:4F:50:61:72:83:94:A5:B6:C7:D8:"
           "E9\r\n";
    return sdp;
}

// What call keeps of a reply, copied out before the QNetworkReply is destroyed.
struct MediaReply
{
    // Stays 0 when no HTTP status arrived, as after a failed connection, so it matches none of the
    // statuses expected here.
    int status = 0;
    QByteArray location;
    QByteArray type;
    QByteArray body;
};

// Plays the student's end over HTTP while moving the talk along directly through the backend's
// rooms. talk creates the talk, sidePath names one of its two sides, and call sends the offer or
// the DELETE; openSides then tells how many connections the backend holds.
class TalkMediaTest : public BackendFixture
{
protected:
    // Asha's talk in Newton's laws, accepted unless told otherwise.
    QString talk(bool accept = true)
    {
        // Inviting again for the same class replaces the earlier talk, whose id is then unknown to
        // the media addresses. Take the id from the latest call unless the replaced talk is what
        // is being tested.
        const QString talkId = backend->liveRooms().invite(kCoaching, kTalkClass, QStringLiteral("stu-asha"));
        if (accept)
            backend->liveRooms().answerTalk(ashaCaller(), kTalkClass, talkId, true);
        return talkId;
    }

    // Looks the caller up from the token on each use. std::get throws if the token no longer
    // authenticates, so a broken sign-in ends the test instead of acting as nobody.
    Caller ashaCaller() { return std::get<Caller>(backend->signIn().authenticate(asha)); }

    MediaReply call(const QByteArray &method, const QString &path, const QByteArray &body = {},
        const QByteArray &type = QByteArrayLiteral("application/sdp"))
    {
        QNetworkRequest request(QUrl(backend->baseUrl() + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, type);
        // The reply belongs to the caller, and the unique_ptr deletes it when call returns.
        std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body));
        // Answering waits for the answer's candidates, a few seconds at most.
        EXPECT_TRUE(qvtest::eventually([&] { return reply->isFinished(); }, 15'000)) << path.toStdString();
        // The values fill MediaReply by position: status, location, type, body. Location is taken
        // raw, so that a test sees exactly what the backend wrote.
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            reply->rawHeader("Location"), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(),
            reply->readAll()};
    }

    static QString sidePath(const QString &talkId, const QString &side)
    {
        return QStringLiteral("/live/talks/") + talkId + u'/' + side;
    }

    // Set while the fixture is being constructed, after the base class and before SetUp, so signIn
    // must already work at that point.
    QString asha = signIn(QStringLiteral("device-asha"));
};

TEST_F(TalkMediaTest, EachSideIsAnsweredWithARelativeLocationAndEndsByDelete)
{
    struct Case
    {
        QString side;
        const char *offered;
        const char *answered;
    };
    // The answer mirrors the offer: where the student sends the backend receives, and the other
    // way round.
    const Case cases[] = {
        {QStringLiteral("publish"), "sendonly", "a=recvonly"},
        {QStringLiteral("listen"), "recvonly", "a=sendonly"},
    };
    const QString talkId = talk();
    int open = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.side.toStdString());
        const MediaReply answered = call("POST", sidePath(talkId, c.side), offerThat(c.offered));
        ASSERT_EQ(answered.status, 201) << answered.body.constData();
        EXPECT_EQ(answered.type, "application/sdp");
        EXPECT_TRUE(answered.body.startsWith("v=0"));
        EXPECT_TRUE(answered.body.contains(c.answered)) << answered.body.constData();
        // Relative to the server: no scheme or host of its own.
        const QUrl location(QString::fromUtf8(answered.location));
        EXPECT_TRUE(location.isRelative());
        EXPECT_TRUE(location.host().isEmpty());
        // The Location is the side's own path plus a further segment for this connection, and it
        // can be passed back to call as it stands.
        EXPECT_TRUE(answered.location.startsWith(sidePath(talkId, c.side).toUtf8() + '/'))
            << answered.location.constData();
        // The sides are left open on purpose, so the count climbs to 1 and then 2.
        EXPECT_EQ(backend->talkMedia().openSides(), ++open);
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.side.toStdString());
        const MediaReply answered = call("POST", sidePath(talkId, c.side), offerThat(c.offered));
        ASSERT_EQ(answered.status, 201);
        const QString location = QString::fromUtf8(answered.location);
        // The first DELETE ends the connection and the second finds nothing under that address any
        // more.
        EXPECT_EQ(call("DELETE", location).status, 204);
        EXPECT_EQ(call("DELETE", location).status, 404);
    }
    // A new offer opens another connection beside the one from the first loop, so the count runs
    // 2, 3, 2, 3, 2. Had a second offer replaced the first, the deletes would have brought it down
    // to 0.
    EXPECT_EQ(backend->talkMedia().openSides(), 2);
}

TEST_F(TalkMediaTest, OnlyTheAcceptedOrLiveTalkOfARoomConnects)
{
    const QByteArray offer = offerThat("sendonly");
    const QString invited = talk(false);
    EXPECT_EQ(call("POST", sidePath(invited, QStringLiteral("publish")), offer).status, 403);

    // This second invitation replaces the first. The id in invited answered 403 while it was
    // merely not accepted, and answers 404 from here on.
    const QString accepted = talk();
    struct Case
    {
        const char *what;
        QByteArray method;
        QString path;
        QByteArray type;
        QByteArray body;
        int status;
    };
    const QString publish = sidePath(accepted, QStringLiteral("publish"));
    // Rows differ from a valid publish request in one respect or in the method, so the status can
    // be put down to that. A wrong content type gives 415 even with a good offer, and a good type
    // with an unreadable body gives 400.
    const Case cases[] = {
        {"an unknown talk", "POST", sidePath(QStringLiteral("talk-nobody"), QStringLiteral("publish")),
            "application/sdp", offer, 404},
        {"an unknown side", "POST", sidePath(accepted, QStringLiteral("watch")), "application/sdp", offer,
            404},
        {"a replaced talk", "POST", sidePath(invited, QStringLiteral("listen")), "application/sdp", offer,
            404},
        {"another type", "POST", publish, "text/plain", offer, 415},
        {"an offer that is none", "POST", publish, "application/sdp", "hello", 400},
        {"a GET", "GET", publish, "application/sdp", {}, 404},
        {"an unknown resource", "DELETE", publish + QStringLiteral("/99"), "application/sdp", {}, 404},
    };
    for (const Case &c : cases)
        EXPECT_EQ(call(c.method, c.path, c.body, c.type).status, c.status) << c.what;

    // Going live keeps the talk connectable, and ending it turns the same request into 403. It is
    // not 404, because an ended talk is still known, unlike a replaced one.
    backend->liveRooms().talkLive(ashaCaller(), kTalkClass, accepted);
    EXPECT_EQ(call("POST", publish, offer).status, 201);
    backend->liveRooms().endTalk(ashaCaller(), kTalkClass, accepted, false);
    EXPECT_EQ(call("POST", publish, offer).status, 403);
}

TEST_F(TalkMediaTest, TheSidesOfATalkThatEndsAreEnded)
{
    const QString talkId = talk();
    ASSERT_EQ(call("POST", sidePath(talkId, QStringLiteral("publish")), offerThat("sendonly")).status, 201);
    ASSERT_EQ(call("POST", sidePath(talkId, QStringLiteral("listen")), offerThat("recvonly")).status, 201);
    // A tick while the talk stands must leave both sides open; without this check, a tick that
    // closes everything would pass the test too.
    backend->tick();
    EXPECT_EQ(backend->talkMedia().openSides(), 2);
    backend->liveRooms().endTalkByTeacher(kCoaching, kTalkClass);
    // The sides are counted after a tick following the end of the talk, so the test does not
    // demand that they close within endTalkByTeacher itself.
    backend->tick();
    EXPECT_EQ(backend->talkMedia().openSides(), 0);
}

} // namespace
