/*
 * Checks the client side of the hub protocol on plain byte strings and URLs, with no socket or
 * event loop. Incoming data takes two steps: HubRecordReader joins frames and cuts them at the
 * 0x1e separator, then parseHubMessage reads one record whose separator is already gone. The
 * writers go the other way and end their records with 0x1e, so a round trip has to chop the last
 * byte before parsing. The negotiate tests cover what comes before the socket: building both URLs
 * and reading the answer. Input that cannot be read is expected to raise HubException in the
 * reader and in the parsers alike.
 */
#include "signalr/hub_exception.h"
#include "signalr/hub_negotiate.h"
#include "signalr/hub_protocol.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace qv;

namespace {

// One reader takes all the frames, so a tail left by one frame is completed by the next. The check
// at the end makes this helper fit only for input whose last byte is a separator; a test for
// leftovers needs its own reader.
QList<QByteArray> feedAll(const QList<QByteArray> &frames)
{
    HubRecordReader reader;
    QList<QByteArray> records;
    for (const QByteArray &frame : frames)
        records += reader.feed(frame);
    EXPECT_FALSE(reader.hasPartialRecord());
    return records;
}

} // namespace

TEST(HubRecordReader, CutsFramesIntoRecords)
{
    struct Case
    {
        const char *name;
        QList<QByteArray> frames;
        QList<QByteArray> records;
    };
    // For a separator alone, the first feed returns nothing and the second returns {"a":1}. The
    // multi-byte case cuts the three bytes e0 a4 b9 after the second, so bytes must be joined
    // before they are decoded as text. When adding cases, remember that \x takes every hex digit
    // after it: "\x1e" must be followed by a character such as { or by the end of the literal.
    const QList<Case> cases{
        {"one record", {"{\"type\":6}\x1e"}, {"{\"type\":6}"}},
        {"two records in one frame", {"{\"a\":1}\x1e{\"b\":2}\x1e"}, {"{\"a\":1}", "{\"b\":2}"}},
        {"one record over two frames", {"{\"a\":", "1}\x1e"}, {"{\"a\":1}"}},
        {"record over three frames", {"{", "\"a\"", ":1}\x1e"}, {"{\"a\":1}"}},
        {"tail of one and a whole one", {"{\"a\":1}\x1e{\"b\"", ":2}\x1e{\"c\":3}\x1e"},
            {"{\"a\":1}", "{\"b\":2}", "{\"c\":3}"}},
        {"separator alone ends the pending record", {"{\"a\":1}", "\x1e"}, {"{\"a\":1}"}},
        {"multi-byte text split inside a record", {"{\"t\":\"\xe0\xa4", "\xb9\"}\x1e"},
            {"{\"t\":\"\xe0\xa4\xb9\"}"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(feedAll(c.frames), c.records) << c.name;
}

TEST(HubRecordReader, KeepsAnUnfinishedTail)
{
    HubRecordReader reader;
    // The finished record comes out at once and does not wait for the tail behind it.
    EXPECT_TRUE(reader.feed("{\"type\":6}\x1e{\"ty").size() == 1);
    EXPECT_TRUE(reader.hasPartialRecord());
}

TEST(HubRecordReader, RefusesRecordsPastItsLimit)
{
    // Against a limit of 12 bytes, the finished record has 18. The unfinished one has 11 after its
    // first frame, which still fits, and 16 after the second, so the limit has to hold before any
    // separator arrives. In the last case {} passes and the 16 bytes behind it do not: the limit
    // is per record, not per frame.
    const QList<QPair<const char *, QList<QByteArray>>> cases{
        {"finished record", {"{\"a\":\"0123456789\"}\x1e"}},
        {"unfinished tail", {"{\"a\":\"01234", "56789"}},
        {"after a record that fits", {"{}\x1e{\"a\":\"0123456789"}},
    };
    for (const auto &[name, frames] : cases) {
        HubRecordReader reader(12);
        // The whole loop is inside the macro because the throw may come at the first frame or at a
        // later one.
        EXPECT_THROW(
            {
                for (const QByteArray &frame : frames)
                    reader.feed(frame);
            },
            HubException)
            << name;
        // A refusal also drops the bytes held so far, so the reader does not stay with half a
        // record.
        EXPECT_FALSE(reader.hasPartialRecord()) << name;
    }
    // The limit is inclusive and does not count the separator: {"a":1} is 7 bytes and passes a
    // limit of 7, though the frame has 8.
    HubRecordReader exact(7);
    EXPECT_EQ(exact.feed("{\"a\":1}\x1e"), QList<QByteArray>{"{\"a\":1}"});
}

TEST(HubProtocol, ReadsMessages)
{
    // Without an invocationId the call still parses and the id is empty, which marks a call that
    // expects no answer.
    const HubMessage invocation
        = parseHubMessage(R"({"type":1,"target":"message","arguments":[{"id":"7"},2]})");
    EXPECT_TRUE(invocation.is(HubMessageType::Invocation));
    EXPECT_EQ(invocation.target, u"message");
    EXPECT_TRUE(invocation.invocationId.isEmpty());
    ASSERT_EQ(invocation.arguments.size(), 2);
    EXPECT_EQ(invocation.arguments.at(1).toInt(), 2);

    const HubMessage withResult = parseHubMessage(R"({"type":3,"invocationId":"4","result":{"ok":true}})");
    EXPECT_EQ(withResult.invocationId, u"4");
    EXPECT_TRUE(withResult.result.toObject().value(u"ok").toBool());
    EXPECT_FALSE(withResult.error);

    const HubMessage withError
        = parseHubMessage(R"({"type":3,"invocationId":"5","error":"HubException: No seat left"})");
    EXPECT_EQ(withError.error, QStringLiteral("HubException: No seat left"));

    // A completion may carry neither result nor error. The result is then undefined, which stays
    // distinct from the explicit null read below.
    const HubMessage neither = parseHubMessage(R"({"type":3,"invocationId":"6"})");
    EXPECT_TRUE(neither.result.isUndefined());
    EXPECT_FALSE(neither.error);

    const HubMessage nullResult = parseHubMessage(R"({"type":3,"invocationId":"6","result":null})");
    EXPECT_TRUE(nullResult.result.isNull());

    // The close message shares the error field with completions. An absent allowReconnect reads as
    // false, so reconnecting needs the server's explicit consent.
    const HubMessage close = parseHubMessage(R"({"type":7,"error":"Going away","allowReconnect":true})");
    EXPECT_EQ(close.error, QStringLiteral("Going away"));
    EXPECT_TRUE(close.allowReconnect);
    EXPECT_FALSE(parseHubMessage(R"({"type":7})").allowReconnect);

    // An unknown type is not an error: its number is kept and the caller can skip the message.
    EXPECT_EQ(parseHubMessage(R"({"type":42,"future":1})").type, 42);
}

TEST(HubProtocol, RefusesMalformedRecords)
{
    // These records are valid JSON except for the first, and fail on shape: no object, a type that
    // is missing or is text, a required field missing or empty, or a field of the wrong kind. A
    // completion with both error and result is refused too, since it would be unclear which one
    // holds.
    const QList<QByteArray> bad{
        "not json",
        "[1,2]",
        R"({"target":"x"})",
        R"({"type":"1"})",
        R"({"type":1,"arguments":[]})",
        R"({"type":1,"target":""})",
        R"({"type":1,"target":"x","invocationId":5})",
        R"({"type":1,"target":"x","arguments":{}})",
        R"({"type":3})",
        R"({"type":3,"invocationId":"1","error":"e","result":1})",
        R"({"type":3,"invocationId":"1","error":3})",
        R"({"type":2,"item":1})",
        R"({"type":8})",
    };
    for (const QByteArray &record : bad)
        EXPECT_THROW(parseHubMessage(record), HubException) << record.constData();
}

TEST(HubProtocol, HandshakeAndWriters)
{
    EXPECT_EQ(hubHandshakeRequest(), QByteArray("{\"protocol\":\"json\",\"version\":1}\x1e"));
    // An empty object means the handshake succeeded, so no error comes back. A refusal by the
    // server is returned as text, while a broken answer throws.
    EXPECT_FALSE(parseHubHandshakeResponse("{}"));
    EXPECT_EQ(parseHubHandshakeResponse(R"({"error":"Protocol not supported"})"),
        QStringLiteral("Protocol not supported"));
    EXPECT_THROW(parseHubHandshakeResponse("{"), HubException);

    // The record goes through writer and parser, so the two must agree on field names. The default
    // QJsonValue is null and must keep its place as the second argument.
    const HubMessage call = parseHubMessage(hubInvocationRecord(
        QStringLiteral("3"), QStringLiteral("Join"), QJsonArray{QStringLiteral("s1"), QJsonValue()})
                                                .chopped(1));
    EXPECT_EQ(call.invocationId, u"3");
    EXPECT_EQ(call.target, u"Join");
    EXPECT_TRUE(call.arguments.at(1).isNull());
    // An empty id leaves the invocationId field out altogether instead of writing an empty string.
    EXPECT_TRUE(hubInvocationRecord(QString(), QStringLiteral("Typing"), {}).endsWith('\x1e'));
    EXPECT_FALSE(hubInvocationRecord(QString(), QStringLiteral("Typing"), {}).contains("invocationId"));
    EXPECT_TRUE(parseHubMessage(hubPingRecord().chopped(1)).is(HubMessageType::Ping));
}

TEST(HubNegotiate, Addresses)
{
    struct Case
    {
        const char *hub;
        const char *negotiate;
        const char *socket;
    };
    // The scheme turns from http to ws and from https to wss. A trailing slash is not doubled
    // before negotiate, and the socket URL keeps it. An existing query stays in front of the added
    // item, with %2F still encoded.
    const QList<Case> cases{
        {"https://api.example/hubs/study/chat",
            "https://api.example/hubs/study/chat/negotiate?negotiateVersion=1",
            "wss://api.example/hubs/study/chat?id=abc"},
        {"http://127.0.0.1:8787/hubs/study/live/",
            "http://127.0.0.1:8787/hubs/study/live/negotiate?negotiateVersion=1",
            "ws://127.0.0.1:8787/hubs/study/live/?id=abc"},
        {"https://x.example/hub?asrs.op=%2Fclient",
            "https://x.example/hub/negotiate?asrs.op=%2Fclient&negotiateVersion=1",
            "wss://x.example/hub?asrs.op=%2Fclient&id=abc"},
    };
    for (const Case &c : cases) {
        const QUrl hub(QString::fromLatin1(c.hub));
        EXPECT_EQ(hubNegotiateUrl(hub).toString(), QString::fromLatin1(c.negotiate)) << c.hub;
        EXPECT_EQ(hubWebSocketUrl(hub, QStringLiteral("abc")).toString(), QString::fromLatin1(c.socket))
            << c.hub;
    }
    // An id may hold characters that mean something in a query. A bare & would end the value early
    // and give back a+b/c=, so it has to be encoded.
    const QUrl odd
        = hubWebSocketUrl(QUrl(QStringLiteral("https://x.example/hub")), QStringLiteral("a+b/c=&d"));
    EXPECT_EQ(QUrlQuery(odd).queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded), u"a+b/c=&d");
}

TEST(HubNegotiate, ReadsAnswers)
{
    // WebSockets stands second in the list, so the whole list must be searched and not just its
    // first entry.
    const HubNegotiation v1 = HubNegotiation::fromJson(
        R"({"negotiateVersion":1,"connectionId":"c1","connectionToken":"t1",
            "availableTransports":[{"transport":"ServerSentEvents"},{"transport":"WebSockets"}]})");
    EXPECT_EQ(v1.connectionId, u"c1");
    EXPECT_EQ(v1.connectionToken, u"t1");
    EXPECT_TRUE(v1.offersWebSockets);
    EXPECT_FALSE(v1.error);

    // An answer without negotiateVersion has no connectionToken; the connectionId takes its place,
    // so callers can use the token in both cases.
    const HubNegotiation v0 = HubNegotiation::fromJson(
        R"({"connectionId":"c0","availableTransports":[{"transport":"LongPolling"}]})");
    EXPECT_EQ(v0.connectionToken, u"c0");
    EXPECT_FALSE(v0.offersWebSockets);

    // A redirect names another hub and its token but has no connection id, and must still be read
    // without an exception.
    const HubNegotiation redirect
        = HubNegotiation::fromJson(R"({"url":"https://other.example/hub","accessToken":"r"})");
    EXPECT_EQ(redirect.redirectUrl, QUrl(QStringLiteral("https://other.example/hub")));
    EXPECT_EQ(redirect.redirectToken, QStringLiteral("r"));

    EXPECT_EQ(
        HubNegotiation::fromJson(R"({"error":"Hub is closed"})").error, QStringLiteral("Hub is closed"));
    // An HTML page instead of JSON throws, unlike the well-formed error above, which is returned
    // in the error field.
    EXPECT_THROW(HubNegotiation::fromJson("<html>"), HubException);
}
