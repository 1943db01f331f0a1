/*
 * Builds the app's long-running services in one constructor and joins them with raw pointers,
 * lambdas and signals. Order matters there: the data providers come first because most of the rest
 * reads through them, and the live part comes late because it uses the push controller. Afterwards
 * two events drive the code. A session change is compared with the cached `m_active`, and services
 * are told according to what differs; a push refresh is turned into a reload of the matching data
 * list. The free coroutines at the top carry out single requests and hold in their own frames what
 * those requests need.
 */
#include "app_services.h"

#include "api/server_clock.h"
#include "api/study_api.h"
#include "chat/chat_availability.h"
#include "chat/chat_live.h"
#include "chat/signalr_chat_hub.h"
#include "data/data_providers.h"
#include "desktop/desk_sidebar_state.h"
#include "downloads/downloads_controller.h"
#include "features/home/my_exams_controller.h"
#include "features/home/my_streak_controller.h"
#include "features/lesson/rating_prompt.h"
#include "features/live_room/live_floating_messages.h"
#include "features/news/my_news_controller.h"
#include "features/profile/app_updates.h"
#include "features/profile/browser_google_sign_in.h"
#include "features/profile/my_photo_address.h"
#include "features/safety/comment_safety.h"
#include "features/shorts/my_shorts_controller.h"
#include "features/shorts/shorts_sound.h"
#include "features/store/coupons_seen.h"
#include "features/store/store_catalog.h"
#include "features/student_videos/refresh_student_videos.h"
#include "features/student_videos/video_upload_logging.h"
#include "features/student_videos/video_uploads_controller.h"
#include "live_test/device_sound_player.h"
#include "live_test/live_lag_meter.h"
#include "live_test/live_test_clock.h"
#include "live_test/live_test_controller.h"
#include "live_test/live_test_muted.h"
#include "live_test/signalr_live_test_hub.h"
#include "player/autoplay_controller.h"
#include "player/desktop_wake_lock.h"
#include "player/player_volume.h"
#include "player/screen_awake.h"
#include "providers.h"
#include "push/home_tab_requests.h"
#include "push/push_controller.h"
#include "session/app_lifecycle.h"
#include "session/dismissed_policies.h"
#include "session/session_controller.h"
#include "ui/error_text.h"
#include "ui/kit_helpers.h"
#include "usage/screen_time_controller.h"
#include "usage/study_log_controller.h"

#include <QPointer>
#include <QTimer>

namespace qv {

namespace {

// A screen-time report for one sign-in through a client of its own: its own
// token, the 30-second limit and no expiry callbacks, so a refused token fails
// the report and signs nobody out.
QCoro::Task<> sendReport(AppConfig config, QNetworkAccessManager *http, SignIn signIn, QJsonObject input)
{
    GraphqlClient::Options options;
    options.token = signIn.token;
    // The facade is a local of the coroutine, so it stays alive in the frame until the report has
    // ended.
    const std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, *http, std::move(options)));
    QCoro::Task<> pending = api->reportApp(input);
    co_await std::move(pending);
}

// A facade for one stored sign-in with its own token; with `expire`, a
// refused token signs that coaching out as for the active sign-in.
std::shared_ptr<StudyApi> facadeFor(AppScope &scope, const SignIn &signIn, bool expire)
{
    GraphqlClient::Options options;
    // With `expire` the options come whole from the scope, built around this sign-in's token;
    // without it only the token is set, so a refusal does no more than fail the call.
    if (expire)
        options = scope.sessionOptions(signIn.token);
    else
        options.token = signIn.token;
    return StudyApi::create(GraphqlClient(scope.config(), scope.httpClient(), std::move(options)));
}

// Resumes the stored uploads; a failure only goes to the log.
QCoro::Task<> resumeVideoUploads(QPointer<VideoUploadsController> uploads)
{
    // A QPointer turns null once the controller is destroyed. It is tested before `resumeAll` and
    // not used again after the await.
    if (!uploads)
        co_return;
    try {
        QCoro::Task<> resuming = uploads->resumeAll();
        co_await std::move(resuming);
    } catch (const std::exception &error) {
        qCDebug(lcVideoUpload).noquote()
            << QStringLiteral("Resuming video uploads: ") + QString::fromUtf8(error.what());
    }
}

// The facade is held until the mark is in, whatever sign-in comes meanwhile.
QCoro::Task<> markChatRead(std::shared_ptr<StudyApi> api, QString chatId)
{
    QCoro::Task<> marking = api->readMyChat(std::move(chatId));
    co_await std::move(marking);
}

} // namespace

// Each service is made only after those whose pointers it takes. The lambdas capture `scope` by
// reference and run long after this constructor returns, which is why the scope has to outlive the
// object.
AppServices::AppServices(AppScope &scope, QObject *parent) : QObject(parent), m_scope(&scope)
{
    // Asks the scope on each call instead of keeping one facade, so a controller built now still
    // gets the facade of a later sign-in.
    const auto api = [&scope] { return scope.studyApi(); };
    // `m_data` is the first of the owning members, so it is destroyed last and the raw pointers
    // and references handed out below stay valid while their holders end.
    m_data = std::make_unique<DataProviders>(api);
    connect(&scope, &AppScope::studyApiChanged, m_data.get(), &DataProviders::studyApiChanged);
    m_exams = std::make_unique<MyExamsController>(*m_data, api);
    m_streak = std::make_unique<MyStreakController>(*m_data, api);
    m_news = std::make_unique<MyNewsController>(*m_data, api);
    m_shorts = std::make_unique<MyShortsController>(*m_data, api);
    m_shortsSound = std::make_unique<ShortsSound>();
    m_autoplay = std::make_unique<AutoplayController>(scope.keyValueStore());
    m_ratingPrompt = std::make_unique<RatingPrompt>();
    m_homeTabs = std::make_unique<HomeTabRequests>();
    m_dismissedPolicies = std::make_unique<DismissedPolicies>();
    m_myPhoto = std::make_unique<MyPhotoAddress>(MyPhotoAddress::Dependencies{.data = m_data.get(),
        .resolve = [&scope](const QString &path) { return scope.config().resolve(path); }});
    m_stores = std::make_unique<StoreCatalog>([&scope] { return scope.anonymousStudyApi(); });
    m_deskSidebar = std::make_unique<DeskSidebarState>();
    m_playerVolume = std::make_unique<PlayerVolume>();
    m_wakeLock = std::make_unique<DesktopWakeLock>();
    // The callback holds a raw pointer to the wake lock. `m_wakeLock` is declared before
    // `m_screenAwake` and therefore outlives it; keep that order in the header.
    m_screenAwake
        = std::make_unique<ScreenAwake>([lock = m_wakeLock.get()](bool on) { return lock->set(on); });
    m_updates = AppUpdates::forApp(scope);

    // The starting point for `onSessionsChanged`, which later compares the scope's sign-in with
    // this copy. The services below are started from the same value.
    m_active = scope.activeSignIn();
    m_studyLog = std::make_unique<StudyLogController>(scope.keyValueStore());
    m_studyLog->build(m_active ? std::optional(m_active->coachingCode) : std::nullopt);
    m_couponsSeen = std::make_unique<CouponsSeen>(scope.keyValueStore(), *m_data);
    m_couponsSeen->setCoaching(m_active ? std::optional(m_active->coachingCode) : std::nullopt);

    // Made before the accounting that gets its pointer, and declared before it too, so the
    // register is still there when the accounting is destroyed.
    m_screenAreas = std::make_unique<ScreenAreas>();
    ScreenTimeController::Dependencies usage;
    usage.store = &scope.keyValueStore();
    usage.areas = m_screenAreas.get();
    usage.lifecycle = &scope.lifecycle();
    usage.identity = &scope.deviceIdentity();
    // The config is captured by value and the sign-in arrives with each call, so a report goes out
    // under the sign-in it was made for, even when another one is active by then.
    usage.reporter = [config = scope.config(), http = &scope.httpClient()](SignIn signIn, QJsonObject input) {
        return sendReport(config, http, std::move(signIn), std::move(input));
    };
    m_screenTime = std::make_unique<ScreenTimeController>(std::move(usage));
    m_screenTime->start(m_active);

    PushController::Dependencies push;
    push.sessions = &scope.sessions();
    // The push controller names the sign-in itself, so it can call for one that is not active, and
    // it decides per call whether a refused token ends that sign-in.
    push.api = [&scope](const SignIn &signIn, bool expire) { return facadeFor(scope, signIn, expire); };
    push.courses = [data = m_data.get()] { return data->myCourses().get(); };
    push.linkOpener = scope.linkOpener();
    push.homeTabs = m_homeTabs.get();
    push.messaging = &scope.pushMessaging();
    push.store = &scope.keyValueStore();
    m_push = std::make_unique<PushController>(std::move(push));
    connect(m_push.get(), &PushController::refreshRequested, this, &AppServices::refresh);

    // The language is looked up when an error is put into words, so a change of language applies
    // to the next message.
    m_commentSafety = std::make_unique<CommentSafety>(
        api, *m_data, [](const std::exception_ptr &error) { return errorText(error, currentLanguage()); });
    connect(m_commentSafety.get(), &CommentSafety::messageRequested, KitHelpers::instance(),
        &KitHelpers::showMessage);

    // The controller is made empty, gets its dependencies through `use`, and only then learns
    // whose downloads it handles.
    m_downloads = std::make_unique<DownloadsController>();
    DownloadsController::Dependencies downloads;
    downloads.api = api;
    downloads.http = &scope.httpClient();
    downloads.keys = &scope.keyValueStore();
    downloads.root = scope.offlineRoot();
    m_downloads->use(std::move(downloads));
    // Not read yet: the home screen reads them (and resumes those the last
    // run left unfinished) once its first frame is on screen, so that
    // reading them takes nothing from the start.
    m_downloads->setSignIn(m_active);

    startVideoUploads(scope);
    startLive(scope);
    // Connected last because the handler dereferences the chat, live-test and downloads members
    // without checking them; by now they all exist.
    connect(&scope.sessions(), &SessionController::changed, this, &AppServices::onSessionsChanged);
}

// The body runs before any member is destroyed, so the sounds object is still there to be told.
// The task is kept in a local and not awaited.
AppServices::~AppServices()
{
    // The players let go of the audio output before the app ends.
    auto disposing = m_liveTestSounds->dispose();
}

// Uploads look up their facade by coaching code at the time of the call. The resume is queued with
// the controller as the timer's context, so it is dropped if the controller is gone first.
void AppServices::startVideoUploads(AppScope &scope)
{
    VideoUploadsController::Dependencies uploads;
    uploads.store = &scope.keyValueStore();
    uploads.http = &scope.httpClient();
    // Any stored sign-in of the upload's coaching, not only the active one;
    // a refused token ends that sign-in as for the active one.
    uploads.apiFor = [&scope](const QString &coachingCode) -> std::shared_ptr<StudyApi> {
        // The list is searched anew on each call, so a renewed token is picked up. The first
        // sign-in with the code wins: with sign-ins for "a" and "b", "b" gives the second one's
        // facade and "c" gives null.
        for (const SignIn &signIn : scope.sessions().sessions().signIns) {
            if (signIn.coachingCode == coachingCode)
                return facadeFor(scope, signIn, true);
        }
        return nullptr;
    };
    m_videoUploads = std::make_unique<VideoUploadsController>(std::move(uploads));
    // A video that arrived, or was refused for good, changes its request or
    // lecture.
    connect(m_videoUploads.get(), &VideoUploadsController::uploadEnded, this,
        [data = m_data.get()] { refreshStudentVideos(*data); });
    // On the next turn of the event loop: nothing of it delays the start.
    QTimer::singleShot(0, m_videoUploads.get(),
        [uploads = QPointer(m_videoUploads.get())] { auto resuming = resumeVideoUploads(uploads); });
}

// Runs after the push controller is made, since the live test reads its location and listens to
// its signals. Both hubs exist before the controllers that receive their raw pointers.
void AppServices::startLive(AppScope &scope)
{
    // Each attempt of a hub asks for the token of the moment, so a renewal
    // reaches the next reconnect without a new connection.
    const auto token = [&scope] {
        const std::optional<SignIn> signIn = scope.activeSignIn();
        // With nobody signed in the hub is given an empty token.
        return signIn ? signIn->token : QString();
    };
    const auto activeSignIn = [&scope] { return scope.activeSignIn(); };
    // Shared by chat and live test: both ask for a reload by list name and need not know the data
    // providers.
    const auto refresh = [data = m_data.get()](const QString &name) { data->refreshHeld(name); };

    SignalrChatHub::Options chat;
    chat.accessToken = token;
    m_chatHub = std::make_unique<SignalrChatHub>(
        scope.config().resolve(QStringLiteral("/hubs/study/chat")), scope.httpClient(), std::move(chat));
    ChatLive::Dependencies chatLive;
    chatLive.hub = m_chatHub.get();
    chatLive.lifecycle = &scope.lifecycle();
    chatLive.activeSignIn = activeSignIn;
    chatLive.refresh = refresh;
    // The facade is fetched when a chat is marked, not when `ChatLive` is built, and then travels
    // by value into the coroutine.
    chatLive.markRead
        = [&scope](QString chatId) { return markChatRead(scope.studyApi(), std::move(chatId)); };
    chatLive.clock = &scope.liveTestClock();
    m_chatLive = std::make_unique<ChatLive>(std::move(chatLive));
    m_chatAvailability = std::make_unique<ChatAvailability>(
        ChatAvailability::Dependencies{.data = m_data.get(), .activeSignIn = activeSignIn});

    SignalrLiveTestHub::Options live;
    live.accessToken = token;
    m_liveTestHub = std::make_unique<SignalrLiveTestHub>(
        scope.config().resolve(QStringLiteral("/hubs/study/livetest")), scope.httpClient(), std::move(live));
    LiveTestClock &clock = scope.liveTestClock();
    // `clock` is itself a reference, so the lambda refers to the scope's clock and not to a local
    // of this method; it stays valid after the return.
    m_lagMeter = std::make_unique<LiveLagMeter>([&clock] { return clock.nowMs(); });
    m_liveTestSounds = std::make_unique<AssetLiveTestSounds>(&DeviceSoundPlayer::forAsset);
    m_liveTestMuted = std::make_unique<LiveTestMuted>(
        scope.keyValueStore(), [sounds = m_liveTestSounds.get()] { auto stopping = sounds->stop(); });
    m_liveFloatingMessages = std::make_unique<LiveFloatingMessages>(scope.keyValueStore());
    LiveTestController::Dependencies test;
    test.hub = m_liveTestHub.get();
    // The same hub object that `ChatLive` uses, so chat and live test share it and no second chat
    // hub is made.
    test.chat = m_chatHub.get();
    test.clock = &clock;
    test.lifecycle = &scope.lifecycle();
    test.lagMs = [meter = m_lagMeter.get()](qint64 offsetMs) { return meter->lagMs(offsetMs); };
    test.activeSignIn = activeSignIn;
    test.api = [&scope] { return scope.studyApi(); };
    // Read on each call, so a server offset corrected during the run is taken into account.
    test.serverOffsetMs = [] { return qint64(ServerClock::shared().offset().count()); };
    test.currentLocation = [push = m_push.get()] { return push->currentLocation(); };
    test.refresh = refresh;
    test.play
        = [sounds = m_liveTestSounds.get()](LiveTestSound sound) { auto playing = sounds->play(sound); };
    test.muted = [muted = m_liveTestMuted.get()] { return muted->muted(); };
    m_liveTest = std::make_unique<LiveTestController>(std::move(test));

    // The live test is the context of both connections, so they end with it. The returned tasks
    // are only held in a local: the slot starts the work and does not wait for it.
    connect(m_push.get(), &PushController::liveTestRequested, m_liveTest.get(),
        [test = m_liveTest.get()](const QString &id) { auto opening = test->open(id); });
    connect(m_push.get(), &PushController::liveTestCheckRequested, m_liveTest.get(),
        [test = m_liveTest.get()] { auto checking = test->checkNow(); });
}

// Compares at three levels: the whole sign-in, the coaching, and coaching plus student. Going from
// one student to another of the same coaching leaves the study log and coupons alone but moves the
// downloads; going to another coaching does both.
void AppServices::onSessionsChanged()
{
    // Copied before `m_active` is overwritten, because several services need the old and the new
    // sign-in.
    const std::optional<SignIn> previous = m_active;
    m_active = m_scope->activeSignIn();
    // The signal may also follow a change that leaves the active sign-in as it was; then nobody is
    // told.
    if (previous == m_active)
        return;
    const auto code = [](const std::optional<SignIn> &signIn) {
        return signIn ? std::optional(signIn->coachingCode) : std::nullopt;
    };
    // A missing sign-in counts as a value of its own, so signing out also gets here and passes
    // nullopt on.
    if (code(previous) != code(m_active)) {
        m_studyLog->build(code(m_active));
        m_couponsSeen->setCoaching(code(m_active));
    }
    m_screenTime->signInChanged(previous, m_active);
    m_chatLive->signInChanged(previous, m_active);
    // Takes no arguments: it was given a function that reads the active sign-in from the scope.
    m_chatAvailability->signInChanged();
    m_liveTest->signInChanged(previous, m_active);
    // A new token for the same student keeps the downloads running.
    const auto owner = [](const std::optional<SignIn> &signIn) {
        return signIn ? std::optional(std::pair(signIn->coachingCode, signIn->studentId)) : std::nullopt;
    };
    // The pair makes the same student id in two coachings two different owners.
    if (owner(previous) != owner(m_active)) {
        // Another student while the app runs: theirs are read at once when
        // the last student's were (the home screen that read those stays);
        // else by the next home screen, after its first frame.
        const bool wereLoaded = m_downloads->loaded();
        m_downloads->setSignIn(m_active);
        // After a sign-out there is no student to read downloads for, so only the owner is
        // cleared.
        if (wereLoaded && m_active)
            m_downloads->ensureLoaded();
    }
}

// Some lists are reached through their typed provider, others by name through `refreshHeld`. Those
// names are plain strings the compiler cannot check, so renaming a list means changing them here
// too.
void AppServices::refresh(PushRefresh what)
{
    // The lists of other features follow `PushController::refreshRequested`
    // themselves.
    switch (what) {
    case PushRefresh::Inbox:
        m_data->myInbox().refresh();
        break;
    case PushRefresh::UnreadComments:
        m_data->unreadComments().refresh();
        break;
    case PushRefresh::Certificates:
        m_data->myCertificates().refresh();
        break;
    // Both kinds lead to the same call that an ended upload makes.
    case PushRefresh::VideoRequests:
    case PushRefresh::Lectures:
        refreshStudentVideos(*m_data);
        break;
    case PushRefresh::Gallery:
        m_data->refreshHeld(QStringLiteral("myGallery"));
        break;
    case PushRefresh::LiveTestNow:
        m_data->refreshHeld(QStringLiteral("myLiveTestNow"));
        break;
    case PushRefresh::News:
        m_data->refreshHeld(QStringLiteral("myNews"));
        break;
    case PushRefresh::Shorts:
        m_data->refreshHeld(QStringLiteral("myShorts"));
        break;
    // Other values need nothing here. Because of this branch the compiler will not point out a
    // newly added value.
    default:
        break;
    }
}

// The link opener is fetched from the scope on the first call; later calls return the same
// connector, which this object owns.
YoutubeConnector &AppServices::youtubeConnector()
{
    if (!m_youtubeConnector) {
        m_youtubeConnector = std::make_unique<GoogleYoutubeConnector>(
            std::make_shared<BrowserGoogleSignIn>(m_scope->linkOpener()));
    }
    return *m_youtubeConnector;
}

} // namespace qv
