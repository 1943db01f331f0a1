/*
 * Builds real AppScope objects and checks what they rebuild, send and end when the active sign-in
 * is switched, renewed or refused. Most session tests queue an answer on the fixture server, run a
 * call to its end with awaitTask, then read the Authorization header of the last request to learn
 * which token went out. The answer is queued first because awaitTask comes back only when the call
 * is over. The server, the stores and the sign-ins A and B belong to the fixture, and makeScope
 * hands them to the scope. The last tests cover language, links and media helpers, which need no
 * answer from the server.
 */
#include "../media/fake_file_dialogs.h"
#include "api/study_api.h"
#include "api/study_files.h"
#include "await_task.h"
#include "fixture_server.h"
#include "l10n/locale_controller.h"
#include "l10n/translations.h"
#include "links/desktop_link_opener.h"
#include "media/file_saver.h"
#include "media/listening_player.h"
#include "media/media_picker.h"
#include "media/share_sheet.h"
#include "media/voice_recorder.h"
#include "providers.h"
#include "session/app_lifecycle.h"
#include "session/memory_key_value_store.h"
#include "session/session_controller.h"
#include "session/session_refresher.h"
#include "session/store_keys.h"
#include "session_test_support.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

using namespace qv;
using qvtest::awaitTask;
using Answer = FixtureServer::Answer;

namespace {

class AppScopeTest : public ::testing::Test
{
protected:
    // The scope gets bare addresses of the fixture's stores, so it must go before them. A scope
    // held in a local of the test body does, since the fixture is destroyed after the body ends.
    std::unique_ptr<AppScope> makeScope(Sessions initial)
    {
        AppScope::Overrides overrides;
        overrides.keyValueStore = &store;
        overrides.sessionStore = &sessionStore;
        overrides.initialSessions = std::move(initial);
        overrides.config = AppConfig(server.baseUrl());
        // A fixed language keeps the result independent of the machine that runs the test.
        overrides.systemLanguages = QStringList{QStringLiteral("en-US")};
        overrides.appIdentity = [] { return std::optional<AppIdentity>(); };
        return std::make_unique<AppScope>(std::move(overrides));
    }
    // Needs at least one request on record, so call it after ask() or another awaited call.
    QByteArray lastAuthorization() const { return server.requests().last().header("authorization"); }
    // Sends a throwaway query whose empty answer does not matter; what counts is the request it
    // leaves for lastAuthorization().
    void ask(const std::shared_ptr<StudyApi> &api)
    {
        server.enqueue(Answer::data({}));
        awaitTask(api->graphql().query(QStringLiteral("{ ping }")));
    }

    FixtureServer server;
    MemoryKeyValueStore store{{{StoreKeys::deviceId(), QStringLiteral("0123456789abcdef0123456789abcdef")}}};
    // Built on `store`, so it has to be declared after it.
    SessionStore sessionStore{store};
    // The two tokens differ so that the header alone tells which sign-in a request used.
    const SignIn a = qvtest::signIn(QStringLiteral("A"), QStringLiteral("token-a"));
    const SignIn b = qvtest::signIn(QStringLiteral("B"), QStringLiteral("token-b"));
};

TEST_F(AppScopeTest, SwitchingTheActiveCoachingRebuildsTheFacadeOnce)
{
    const auto scope = makeScope(Sessions{{a, b}, QStringLiteral("A")});
    // The spy is attached after the scope is built, so it counts later rebuilds only.
    QSignalSpy rebuilt(scope.get(), &AppScope::studyApiChanged);
    // Holding the old facade keeps its address in use, so the later inequality with `second`
    // cannot fail by chance through a reused address.
    const std::shared_ptr<StudyApi> first = scope->studyApi();
    EXPECT_EQ(scope->studyApi(), first);
    ask(first);
    EXPECT_EQ(lastAuthorization(), "Bearer token-a");

    awaitTask(scope->sessions().open(QStringLiteral("B")));
    EXPECT_EQ(rebuilt.size(), 1);
    const std::shared_ptr<StudyApi> second = scope->studyApi();
    EXPECT_NE(second, first);
    ask(second);
    EXPECT_EQ(lastAuthorization(), "Bearer token-b");

    // Opening the coaching that is already active changes no record.
    awaitTask(scope->sessions().open(QStringLiteral("B")));
    EXPECT_EQ(rebuilt.size(), 1);
    EXPECT_EQ(scope->studyApi(), second);
}

TEST_F(AppScopeTest, OnlyATokenChangeOfTheActiveSignInRebuilds)
{
    const auto scope = makeScope(Sessions{{a, b}, QStringLiteral("A")});
    QSignalSpy rebuilt(scope.get(), &AppScope::studyApiChanged);
    const std::shared_ptr<StudyApi> first = scope->studyApi();

    // B is not active here, so neither its new token nor its sign-out may touch the facade built
    // for A.
    awaitTask(scope->sessions().replaceToken(
        QStringLiteral("B"), QStringLiteral("token-b"), QStringLiteral("token-b2"), b.expiresAt));
    awaitTask(scope->sessions().signOut(QStringLiteral("B")));
    EXPECT_EQ(rebuilt.size(), 0);
    EXPECT_EQ(scope->studyApi(), first);

    // The call names the token being replaced as well as the new one.
    awaitTask(scope->sessions().replaceToken(
        QStringLiteral("A"), QStringLiteral("token-a"), QStringLiteral("token-a2"), a.expiresAt));
    EXPECT_EQ(rebuilt.size(), 1);
    ask(scope->studyApi());
    EXPECT_EQ(lastAuthorization(), "Bearer token-a2");

    // The last sign-out leaves a facade without a token.
    awaitTask(scope->sessions().signOut(QStringLiteral("A")));
    // The spy counts from the start of the test: one rebuild for the new token, one for the
    // sign-out.
    EXPECT_EQ(rebuilt.size(), 2);
    ask(scope->studyApi());
    EXPECT_FALSE(server.requests().last().hasHeader("authorization"));
}

TEST_F(AppScopeTest, TheAnonymousFacadeNeverSendsATokenNorEndsASession)
{
    const auto scope = makeScope(Sessions{{a}, QStringLiteral("A")});
    const std::shared_ptr<StudyApi> anonymous = scope->anonymousStudyApi();
    ask(anonymous);
    EXPECT_FALSE(server.requests().last().hasHeader("authorization"));

    // For the active facade such a 401 would end the session and give a reason to show. Here the
    // caller still gets the exception, but A stays signed in and no notice appears.
    server.enqueue(Answer::raw(401, "{}").withHeader("x-student-signed-out", "LIMIT"));
    EXPECT_THROW(awaitTask(anonymous->graphql().query(QStringLiteral("{ ping }"))), SessionExpiredException);
    EXPECT_TRUE(scope->sessions().signedIn());
    EXPECT_FALSE(scope->signedOutNotices().shown());
    EXPECT_EQ(scope->anonymousStudyApi(), anonymous);
}

TEST_F(AppScopeTest, ARefusedTokenSignsOnlyThatCoachingOut)
{
    // The name is set because the notice shows it to the user.
    SignIn named = a;
    named.coachingName = QStringLiteral("Bright Minds");
    const auto scope = makeScope(Sessions{{named, b}, QStringLiteral("A")});

    server.enqueue(Answer::raw(401, "{}").withHeader("x-student-signed-out", "ALL_DEVICES"));
    EXPECT_THROW(
        awaitTask(scope->studyApi()->graphql().query(QStringLiteral("{ ping }"))), SessionExpiredException);
    // The notice joins the name from the sign-in record with the reason taken from the response
    // header.
    EXPECT_EQ(scope->signedOutNotices().notice(),
        (SignedOutNotice{QStringLiteral("Bright Minds"), QStringLiteral("ALL_DEVICES")}));
    EXPECT_EQ(scope->activeSignIn(), b);
    // The store started with nothing but the device id, so A was written while the scope ran. It
    // stays the last coaching although B is now the active one.
    EXPECT_EQ(store.values().value(StoreKeys::lastCoaching()), QStringLiteral("A"));

    // Without this the first notice would still be shown, and the final check could not tell
    // whether the second refusal raised one.
    scope->signedOutNotices().dismiss();
    // This refusal comes as a GraphQL error code and carries no reason header: it ends B's session
    // just the same, but silently.
    server.enqueue(Answer::graphqlError(QStringLiteral("Not signed in"),
        {{QStringLiteral("code"), QStringLiteral("AUTH_NOT_AUTHENTICATED")}}));
    EXPECT_THROW(
        awaitTask(scope->studyApi()->graphql().query(QStringLiteral("{ ping }"))), SessionExpiredException);
    EXPECT_FALSE(scope->sessions().signedIn());
    EXPECT_FALSE(scope->signedOutNotices().shown());
}

TEST_F(AppScopeTest, FileTransfersGoWithTheActiveTokenAndEndItsSession)
{
    // The transfers are asked for again after the switch, and the second one carries B's token
    // without any set-up in between.
    const auto scope = makeScope(Sessions{{a, b}, QStringLiteral("A")});
    server.enqueue(Answer::raw(401, "{}"));
    EXPECT_THROW(awaitTask(scope->studyFiles().removePhoto()), SessionExpiredException);
    EXPECT_EQ(lastAuthorization(), "Bearer token-a");
    EXPECT_EQ(scope->activeSignIn(), b);

    server.enqueue(Answer::json({}));
    awaitTask(scope->studyFiles().removePhoto());
    EXPECT_EQ(lastAuthorization(), "Bearer token-b");
}

TEST_F(AppScopeTest, TheRefresherRenewsThroughTheBackendWithTheDeviceRecord)
{
    // This token has neither a `did` nor an `iat` claim, while the renewed one has both. Nothing
    // below asks for a renewal: the scope starts it by itself.
    const QString noDid = qvtest::jwt({{QStringLiteral("sub"), QStringLiteral("s")}});
    const QString renewed = qvtest::jwt({{QStringLiteral("did"), QStringLiteral("0123")},
        {QStringLiteral("iat"), double(QDateTime::currentSecsSinceEpoch())}});
    // No active coaching is named, yet activeSignIn() below still finds the single sign-in.
    const auto scope = makeScope(Sessions{{qvtest::signIn(QStringLiteral("A"), noDid)}, std::nullopt});
    server.enqueue(Answer::data({{QStringLiteral("Quorvel_tutorRefreshLogin"),
        QJsonObject{{QStringLiteral("accessToken"), renewed},
            {QStringLiteral("expiresAt"), QStringLiteral("2099-01-01T00:00:00Z")},
            {QStringLiteral("studentId"), QStringLiteral("s")}}}}));
    // The wait runs the event loop, so the answer and the spy must both be in place before it.
    QSignalSpy walked(&scope->sessionRefresh(), &SessionRefresher::walkFinished);
    ASSERT_TRUE(walked.wait());

    // Exactly one request also shows that the fresh token was not renewed again. It is an ASSERT
    // because first() needs an entry.
    ASSERT_EQ(server.requests().size(), 1);
    const FixtureServer::Request &request = server.requests().first();
    EXPECT_EQ(request.header("authorization"), "Bearer " + noDid.toLatin1());
    EXPECT_TRUE(request.json()
                    .value(QStringLiteral("query"))
                    .toString()
                    .contains(QStringLiteral("Quorvel_tutorRefreshLogin")));
    // The device id is the one seeded into the fixture's store, which proves that the record is
    // read from there.
    EXPECT_EQ(request.json()[QStringLiteral("variables")][QStringLiteral("device")].toObject(),
        (QJsonObject{{QStringLiteral("deviceId"), QStringLiteral("0123456789abcdef0123456789abcdef")},
            {QStringLiteral("platform"), QStringLiteral("LINUX")}}));
    EXPECT_EQ(scope->activeSignIn()->token, renewed);
}

TEST_F(AppScopeTest, TheStartLanguageFollowsTheStoredChoice)
{
    // The stored choice "hi" must win over the system's "en-US". No stores are passed, and unlike
    // the media helpers they have no default, so asking for one throws.
    AppScope::Overrides hindi;
    hindi.initialLocale = QStringLiteral("hi");
    hindi.systemLanguages = QStringList{QStringLiteral("en-US")};
    AppScope scope(std::move(hindi));
    EXPECT_EQ(scope.translations().language(), QStringLiteral("hi"));
    EXPECT_THROW(scope.keyValueStore(), std::logic_error);
    EXPECT_THROW(scope.sessionStore(), std::logic_error);
    // The switch happens even though nothing can store it.
    EXPECT_THROW(awaitTask(scope.locale().set(QStringLiteral("en"))), std::logic_error);
    EXPECT_EQ(scope.translations().language(), QStringLiteral("en"));
}

TEST(LinkOpener, RefusesWhatIsNotOpenable)
{
    // Which addresses are openable is table-tested with the link rules.
    EXPECT_FALSE(awaitTask(openLinkOnDesktop(QUrl(QStringLiteral("file:///etc/passwd")))));
    // The text before the @ is user info, so the real host is evil.example and not the bank named
    // in front. Refusal is a false result, not an exception.
    EXPECT_FALSE(awaitTask(openLinkOnDesktop(QUrl(QStringLiteral("https://bank.example@evil.example/")))));
}

TEST_F(AppScopeTest, MediaHelpersComeFromTheOverridesOrTheDesktop)
{
    // Made by nobody else: the desktop's own.
    const auto scope = makeScope({});
    EXPECT_NE(dynamic_cast<DeviceFileSaver *>(&scope->fileSaver()), nullptr);
    EXPECT_NE(dynamic_cast<DeviceMediaPicker *>(&scope->mediaPicker()), nullptr);
    EXPECT_NE(dynamic_cast<DeviceShareSheet *>(&scope->shareSheet()), nullptr);
    // The same address twice: the scope keeps one saver instead of making one per call.
    EXPECT_EQ(&scope->fileSaver(), &scope->fileSaver());
    // The first call returns a factory, the second makes a player that the caller owns.
    const std::unique_ptr<ListeningAudioPlayer> player = scope->listeningPlayers()();
    EXPECT_NE(dynamic_cast<DeviceListeningPlayer *>(player.get()), nullptr);
    EXPECT_NE(scope->listeningPlayers()(), nullptr);

    // The recorder is shared while anyone holds it, and made anew after.
    int made = 0;
    // `made`, `dialogs` and `saver` are declared before `custom` because it refers to them and
    // must be destroyed first.
    AppScope::Overrides overrides;
    overrides.voiceRecorder = [&made] {
        ++made;
        return std::make_shared<DeviceVoiceRecorder>();
    };
    FakeFileDialogs dialogs;
    DeviceFileSaver saver(dialogs);
    overrides.fileSaver = &saver;
    AppScope custom(std::move(overrides));
    EXPECT_EQ(&custom.fileSaver(), &saver);
    std::shared_ptr<VoiceRecorder> first = custom.voiceRecorder();
    EXPECT_EQ(custom.voiceRecorder(), first);
    EXPECT_EQ(made, 1);
    // This drops the last holder, so the next request has to run the factory again and `made` goes
    // from 1 to 2.
    first.reset();
    EXPECT_NE(custom.voiceRecorder(), nullptr);
    EXPECT_EQ(made, 2);
}

} // namespace
