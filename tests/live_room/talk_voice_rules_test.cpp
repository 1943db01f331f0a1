// The voice link's pure rules: which answers refuse or say "not yet", where a
// side is deleted, which addresses are used, how long listening waits and
// webrtcbin's ICE server forms.
#include "print_qstring.h"

#include "features/live_room/talk_voice_rules.h"

#include <gtest/gtest.h>

using namespace qv;

TEST(TalkVoiceRules, RefusedAndNotReadyAnswers)
{
    struct Case
    {
        int status;
        const char *body;
        bool refused;
        bool notReady;
    };
    const Case cases[] = {
        {401, "", true, false},
        {403, "", true, false},
        {404, "", false, true},
        {400, "Authentication Failed for token", true, false},
        {500, "no one is publishing", false, true},
        {500, "No Stream Is Available here", false, true},
        {500, "nobody is publishing", false, false},
        {409, "stream is available", false, false},
        {200, "", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        SCOPED_TRACE(c.body);
        EXPECT_EQ(talkRefused(c.status, QString::fromUtf8(c.body)), c.refused);
        EXPECT_EQ(talkNotReady(c.status, QString::fromUtf8(c.body)), c.notReady);
    }
}

TEST(TalkVoiceRules, ResourceOnlyAtThePostedOrigin)
{
    struct Case
    {
        const char *posted;
        const char *location;
        const char *resource; // "" when there is none
    };
    const Case cases[] = {
        {"https://media.example/whip/t1", "/whip/t1/res-9", "https://media.example/whip/t1/res-9"},
        {"https://media.example/whip/t1", "res-9", "https://media.example/whip/res-9"},
        {"http://127.0.0.1:8080/whep/t1", "/r/1?x=2", "http://127.0.0.1:8080/r/1?x=2"},
        {"https://media.example/whip/t1", "https://media.example/r/1", "https://media.example/r/1"},
        {"https://media.example/whip/t1", "", ""},
        // Elsewhere: another host, scheme or port never gets the DELETE.
        {"https://media.example/whip/t1", "https://evil.example/r/1", ""},
        {"https://media.example/whip/t1", "http://media.example/r/1", ""},
        {"https://media.example/whip/t1", "https://media.example:8443/r/1", ""},
        {"https://media.example/whip/t1", "//evil.example/r/1", ""},
        {"https://media.example/whip/t1", "http://[::1", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.location);
        const std::optional<QUrl> resource
            = talkResource(QUrl(QString::fromUtf8(c.posted)), QString::fromUtf8(c.location));
        EXPECT_EQ(resource ? resource->toString() : QString(), QString::fromUtf8(c.resource));
    }
}

TEST(TalkVoiceRules, AddressesAreHttpsOrLoopbackHttp)
{
    const std::pair<const char *, bool> cases[] = {
        {"https://media.example/whip/t1", true},
        {"http://127.0.0.1:9000/whip", true},
        {"http://[::1]:9000/whip", true},
        {"http://localhost/whip", true},
        {"http://media.example/whip", false},
        {"http://192.0.2.4/whip", false},
        {"https://user:pw@media.example/whip", false},
        {"ftp://media.example/whip", false},
        {"", false},
    };
    for (const auto &[address, allowed] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(talkAddressAllowed(QUrl(QString::fromUtf8(address))), allowed);
    }
}

TEST(TalkVoiceRules, ListenWaitsByFailure)
{
    using F = TalkVoiceFailure;
    const std::tuple<TalkVoiceException, std::optional<int>> cases[] = {
        {TalkVoiceException(F::Network, QStringLiteral("notReady")), 1500},
        {TalkVoiceException(F::Network, QStringLiteral("timed out")), 3000},
        {TalkVoiceException(F::Network), 3000},
        {TalkVoiceException(F::Refused, QStringLiteral("notReady")), std::nullopt},
    };
    for (const auto &[failure, wait] : cases) {
        SCOPED_TRACE(failure.what());
        EXPECT_EQ(talkListenRetryMs(failure), wait);
    }
}

TEST(TalkVoiceRules, TextForms)
{
    EXPECT_EQ(TalkVoiceException(TalkVoiceFailure::NoMic).text(),
        QStringLiteral("TalkVoiceException(TalkVoiceFailure.noMic)"));
    EXPECT_EQ(TalkVoiceException(TalkVoiceFailure::Refused, QStringLiteral("go away")).text(),
        QStringLiteral("TalkVoiceException(TalkVoiceFailure.refused: go away)"));
    EXPECT_STREQ(
        TalkVoiceException(TalkVoiceFailure::Network).what(), "TalkVoiceException(TalkVoiceFailure.network)");
    EXPECT_EQ(talkVoiceStatusName(TalkVoiceStatus::Hearing), QStringLiteral("hearing"));
}

TEST(TalkVoiceRules, GstreamerIceServers)
{
    const QList<LiveIceServer> servers = {
        {{QStringLiteral("stun:stun.example:3478"), QStringLiteral("ftp:x")}, {}, {}},
        {{QStringLiteral("turn:turn.example:3478?transport=udp"), QStringLiteral("turns:turn.example:443")},
            QStringLiteral("u:1@x"), QStringLiteral("p/w")},
        // TURN without credentials cannot be used.
        {{QStringLiteral("turn:bare.example:3478")}, {}, {}},
    };
    const GstIceServers forms = gstIceServers(servers);
    EXPECT_EQ(forms.stun, QStringList{QStringLiteral("stun://stun.example:3478")});
    EXPECT_EQ(forms.turn,
        (QStringList{QStringLiteral("turn://u%3A1%40x:p%2Fw@turn.example:3478?transport=udp"),
            QStringLiteral("turns://u%3A1%40x:p%2Fw@turn.example:443")}));
}
