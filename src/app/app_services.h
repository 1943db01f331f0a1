#pragma once

// The app's background services and data providers, built on the provider
// scope: the data providers with their small controllers, the study log, the
// screen-time accounting, the push routing, comment safety, the chat hub and
// live tests. One object per run, next to the AppScope it was built from; it
// follows the scope's sign-ins and language by itself.

#include "player/fullscreen_step.h"
#include "session/sign_in.h"

#include <QObject>

#include <memory>
#include <optional>

namespace qv {

class AppScope;
class AppUpdates;
class AutoplayController;
class ChatAvailability;
class ChatLive;
class CommentSafety;
class CouponsSeen;
class DataProviders;
class DeskSidebarState;
class DesktopWakeLock;
class DownloadsController;
class DismissedPolicies;
class StoreCatalog;
class HomeTabRequests;
class LiveFloatingMessages;
class LiveLagMeter;
class LiveTestController;
class LiveTestMuted;
class LiveTestSounds;
class MyExamsController;
class MyPhotoAddress;
class MyNewsController;
class MyStreakController;
class MyShortsController;
class ShortsSound;
class PlayerVolume;
class PushController;
class RatingPrompt;
class ScreenAreas;
class ScreenAwake;
class ScreenTimeController;
class SignalrChatHub;
class SignalrLiveTestHub;
class StudyLogController;
class VideoUploadsController;
class YoutubeConnector;
enum class PushRefresh;

class AppServices : public QObject
{
    Q_OBJECT

public:
    // `scope` must outlive this object. Starts the screen-time accounting at
    // once.
    explicit AppServices(AppScope &scope, QObject *parent = nullptr);
    ~AppServices() override;

    // One provider per backend list, and the lists built from them.
    DataProviders &data() { return *m_data; }
    // myExamsProvider and myStreakProvider.
    MyExamsController &myExams() { return *m_exams; }
    MyStreakController &myStreak() { return *m_streak; }
    // myNewsProvider: the news feed, its further pages and changed posts.
    MyNewsController &myNews() { return *m_news; }
    // myShortsProvider, and the run's choice of sound for shorts.
    MyShortsController &myShorts() { return *m_shorts; }
    ShortsSound &shortsSound() { return *m_shortsSound; }
    // autoplayProvider, ratingPromptProvider, homeTabProvider: kept across
    // coachings.
    AutoplayController &autoplay() { return *m_autoplay; }
    RatingPrompt &ratingPrompt() { return *m_ratingPrompt; }
    HomeTabRequests &homeTabs() { return *m_homeTabs; }
    // couponsSeenProvider and newCouponsBadgeProvider of the active
    // coaching.
    CouponsSeen &couponsSeen() { return *m_couponsSeen; }
    // myPhotoUrlProvider: the student's photo address, and the lapsed
    // addresses already renewed in this run.
    MyPhotoAddress &myPhoto() { return *m_myPhoto; }
    // dismissedPoliciesProvider: the policies put off in this run.
    DismissedPolicies &dismissedPolicies() { return *m_dismissedPolicies; }
    // storeProvider: each coaching's store, read without a token, kept for
    // the run.
    StoreCatalog &stores() { return *m_stores; }
    // The open course tree and the collapsed rail that every desktop
    // sidebar shares.
    DeskSidebarState &deskSidebar() { return *m_deskSidebar; }
    // studyLogProvider: the log of the active coaching.
    StudyLogController &studyLog() { return *m_studyLog; }
    // screenTimeProvider, and the register of the screen area the student
    // is in, which screens enter and leave.
    ScreenTimeController &screenTime() { return *m_screenTime; }
    ScreenAreas &screenAreas() { return *m_screenAreas; }
    // pushControllerProvider: connect `goRequested` and `pushRequested` to
    // the router, feed it the router's location, then `start` it.
    PushController &push() { return *m_push; }
    // Reporting comments and blocking their authors.
    CommentSafety &commentSafety() { return *m_commentSafety; }
    // The one volume of every video player, and the keep-awake holders
    // (the desktop's screen saver inhibit).
    PlayerVolume &playerVolume() { return *m_playerVolume; }
    ScreenAwake &screenAwake() { return *m_screenAwake; }
    // A step to another lesson made in a player's full screen, for the next
    // lesson's player.
    FullscreenStep &fullscreenStep() { return m_fullscreenStep; }
    // downloadsProvider: the offline downloads of the signed-in student;
    // moved to another student when the active sign-in names another one.
    DownloadsController &downloads() { return *m_downloads; }
    // videoUploadsProvider: the student-video uploads of every stored
    // sign-in; the stored ones are resumed once, just after the start.
    VideoUploadsController &videoUploads() { return *m_videoUploads; }
    // chatLiveProvider: keeps the chat hub connected while the window is in
    // front and a student is signed in; its hub is the chat event stream.
    ChatLive &chatLive() { return *m_chatLive; }
    // chatAvailableProvider and chatUnreadProvider: what screens outside
    // chat show of it.
    ChatAvailability &chatAvailability() { return *m_chatAvailability; }
    // liveLagMeterProvider: the live-class screen feeds it.
    LiveLagMeter &liveLagMeter() { return *m_lagMeter; }
    // liveTestProvider: the student's live test. Connect `pushRequested` to
    // the router.
    LiveTestController &liveTest() { return *m_liveTest; }
    // liveTestMutedProvider: the switch over the live test's sounds.
    LiveTestMuted &liveTestMuted() { return *m_liveTestMuted; }
    // liveFloatingMessagesProvider: whether new chat messages float over the
    // full-screen class video.
    LiveFloatingMessages &liveFloatingMessages() { return *m_liveFloatingMessages; }
    // youtubeConnectorProvider: Google sign-in for the YouTube connection,
    // made on first use and kept for the run.
    YoutubeConnector &youtubeConnector();
    // appUpdaterProvider and the run's one offer of a newer build.
    AppUpdates &updates() { return *m_updates; }

private:
    void startLive(AppScope &scope);
    void startVideoUploads(AppScope &scope);
    void onSessionsChanged();
    void refresh(PushRefresh what);

    AppScope *m_scope;
    std::unique_ptr<DataProviders> m_data;
    std::unique_ptr<MyExamsController> m_exams;
    std::unique_ptr<MyStreakController> m_streak;
    std::unique_ptr<MyNewsController> m_news;
    std::unique_ptr<MyShortsController> m_shorts;
    std::unique_ptr<ShortsSound> m_shortsSound;
    std::unique_ptr<AutoplayController> m_autoplay;
    std::unique_ptr<RatingPrompt> m_ratingPrompt;
    std::unique_ptr<HomeTabRequests> m_homeTabs;
    std::unique_ptr<DismissedPolicies> m_dismissedPolicies;
    std::unique_ptr<MyPhotoAddress> m_myPhoto;
    std::unique_ptr<CouponsSeen> m_couponsSeen;
    std::unique_ptr<StoreCatalog> m_stores;
    std::unique_ptr<DeskSidebarState> m_deskSidebar;
    std::unique_ptr<StudyLogController> m_studyLog;
    std::unique_ptr<ScreenAreas> m_screenAreas;
    std::unique_ptr<ScreenTimeController> m_screenTime;
    std::unique_ptr<PushController> m_push;
    std::unique_ptr<CommentSafety> m_commentSafety;
    std::unique_ptr<PlayerVolume> m_playerVolume;
    std::unique_ptr<DesktopWakeLock> m_wakeLock;
    std::unique_ptr<ScreenAwake> m_screenAwake;
    FullscreenStep m_fullscreenStep;
    std::unique_ptr<DownloadsController> m_downloads;
    std::unique_ptr<VideoUploadsController> m_videoUploads;
    // The hubs go after their users: members end in reverse order.
    std::unique_ptr<SignalrChatHub> m_chatHub;
    std::unique_ptr<SignalrLiveTestHub> m_liveTestHub;
    std::unique_ptr<LiveLagMeter> m_lagMeter;
    std::unique_ptr<ChatLive> m_chatLive;
    std::unique_ptr<ChatAvailability> m_chatAvailability;
    // liveTestSoundsProvider: released when the services end.
    std::unique_ptr<LiveTestSounds> m_liveTestSounds;
    std::unique_ptr<LiveTestMuted> m_liveTestMuted;
    std::unique_ptr<LiveFloatingMessages> m_liveFloatingMessages;
    std::unique_ptr<LiveTestController> m_liveTest;
    std::optional<SignIn> m_active;
    std::unique_ptr<YoutubeConnector> m_youtubeConnector;
    std::unique_ptr<AppUpdates> m_updates;
};

} // namespace qv
