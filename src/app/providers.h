#pragma once

// AppScope: the provider graph of the app.
//
// One AppScope owns the long-lived services and controllers and hands them out
// by reference. `main` builds it with the values it loaded before the first
// frame (store, sign-ins, language); each test builds its own with fakes in
// `Overrides`. A provider is an accessor here: it builds its object on first
// use and keeps it for the run, unless its comment says when it is rebuilt.
//
// To add a provider: a member (a std::unique_ptr or std::optional), an
// accessor that builds it on first use from the other accessors, and, when
// tests must replace it, a field in `Overrides`. Objects that depend on the
// active sign-in reset themselves on `studyApiChanged`. Nothing here retries a
// failed build by itself.

#include "api/graphql_client.h"
#include "brand.h"
#include "config.h"
#include "links/link_opener.h"
#include "session/device_identity.h"
#include "session/sign_in.h"

#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace qv {

class AppLifecycle;
class FileDialogs;
class FileSaver;
class KeyValueStore;
class ListeningAudioPlayer;
class LiveTestClock;
class LocaleController;
class MediaPicker;
class PushMessaging;
class SessionController;
class SessionRefresher;
class SessionStore;
class ShareSheet;
class SignedOutNotices;
class StudyApi;
class StudyFiles;
class Translations;
class VoiceRecorder;

class AppScope : public QObject
{
    Q_OBJECT

public:
    // What `main` injects and what tests replace. Pointers are not owned and
    // must outlive the scope.
    struct Overrides
    {
        // keyValueStoreProvider: the app's store.
        KeyValueStore *keyValueStore = nullptr;
        // sessionStoreProvider: the store the sign-ins were loaded from.
        SessionStore *sessionStore = nullptr;
        // initialSessionsProvider: the sign-ins loaded at start.
        Sessions initialSessions;
        // initialLocaleProvider: the language choice loaded at start.
        std::optional<QString> initialLocale;
        // pushMessagingProvider: the push source chosen at start; push that
        // does nothing when none.
        PushMessaging *pushMessaging = nullptr;

        // configProvider: the built-in configuration when none.
        std::optional<AppConfig> config;
        // httpClientProvider: a client of the scope's own when none.
        QNetworkAccessManager *httpClient = nullptr;
        // linkOpenerProvider: the desktop's opener when none.
        LinkOpener linkOpener;
        // The system's preferred languages; the system's own when none.
        std::optional<QStringList> systemLanguages;
        // The device's identity; this machine's when none.
        DeviceIdentity::IdentitySource appIdentity;
        // The present moment, for the token refresh.
        std::function<QDateTime()> clock;

        // The media helpers; the desktop's own when none.
        // fileSaverProvider, mediaPickerProvider, shareSheetProvider.
        FileSaver *fileSaver = nullptr;
        MediaPicker *mediaPicker = nullptr;
        ShareSheet *shareSheet = nullptr;
        // voiceRecorderProvider: makes a recorder.
        std::function<std::shared_ptr<VoiceRecorder>()> voiceRecorder;
        // listeningPlayerProvider.
        std::function<std::unique_ptr<ListeningAudioPlayer>()> listeningPlayers;
        // offlineRootProvider: the folder of downloaded lessons; "qv-offline"
        // in the app's data folder when none.
        std::function<QString()> offlineRoot;
        // The live test's clock and timers; the machine's when none. Must
        // outlive the scope.
        LiveTestClock *liveTestClock = nullptr;
        // A talk's microphone and speaker as GStreamer descriptions; the
        // machine's default devices when empty.
        QString talkMicrophone;
        QString talkSpeaker;
        // The update feed's address; the build's own when none.
        std::optional<QUrl> updateFeed;
    };

    explicit AppScope(Overrides overrides, QObject *parent = nullptr);
    ~AppScope() override;

    // keyValueStoreProvider. Throws std::logic_error("keyValueStoreProvider")
    // when none was given.
    KeyValueStore &keyValueStore() const;
    // sessionStoreProvider. Throws std::logic_error("sessionStoreProvider")
    // when none was given.
    SessionStore &sessionStore() const;
    // configProvider.
    const AppConfig &config() const { return m_config; }
    // httpClientProvider: the one HTTP client all backend traffic shares.
    QNetworkAccessManager &httpClient() const { return *m_httpClient; }
    // brandProvider.
    const Brand &brand() const { return Brand::builtIn(); }

    // sessionsProvider.
    SessionController &sessions() { return *m_sessions; }
    // activeSignInProvider.
    std::optional<SignIn> activeSignIn() const;
    // signedOutNoticeProvider.
    SignedOutNotices &signedOutNotices() { return *m_notices; }

    // studyApiProvider: the facade of the active sign-in (no token when
    // nobody is signed in), whose expiry reports sign that coaching out.
    // Rebuilt, with fresh adaptation flags, whenever the active sign-in
    // becomes another record; `studyApiChanged` tells its users.
    std::shared_ptr<StudyApi> studyApi();
    // anonymousStudyApiProvider: no token and no expiry reports, built once;
    // for the sign-in steps and the store.
    std::shared_ptr<StudyApi> anonymousStudyApi();
    // studyFilesProvider: the file transfers of the active sign-in, with its
    // token (none when nobody is signed in) and the same expiry reports as
    // `studyApi`. Holds no state, so each call builds it for the sign-in
    // active at that moment.
    StudyFiles studyFiles() const;

    // localeProvider, and the translations that follow it.
    LocaleController &locale() { return *m_locale; }
    Translations &translations() { return *m_translations; }
    // deviceIdProvider and thisDeviceProvider.
    DeviceIdentity &deviceIdentity();
    // The app's lifecycle (resumed, hidden).
    AppLifecycle &lifecycle() { return *m_lifecycle; }
    // sessionRefreshProvider: created and started on first use, then kept.
    SessionRefresher &sessionRefresh();

    // pushMessagingProvider.
    PushMessaging &pushMessaging() const { return *m_pushMessaging; }

    // linkOpenerProvider: opens https, mail and phone links outside the app.
    const LinkOpener &linkOpener() const { return m_linkOpener; }
    // pageViewerProvider: this desktop has no in-app browser view, so pages
    // open outside the app too.
    const LinkOpener &pageViewer() const { return m_linkOpener; }

    // fileSaverProvider, mediaPickerProvider and shareSheetProvider: built
    // on first use, then kept.
    FileSaver &fileSaver();
    MediaPicker &mediaPicker();
    ShareSheet &shareSheet();
    // voiceRecorderProvider: the recorder its readers share; once every
    // reader has let go of it, the next read makes a new one.
    std::shared_ptr<VoiceRecorder> voiceRecorder();
    // listeningPlayerProvider: makes a new player at each call.
    std::function<std::unique_ptr<ListeningAudioPlayer>()> listeningPlayers() const;
    // offlineRootProvider: asked each time a download's path is built.
    std::function<QString()> offlineRoot() const;
    // The live test's clock and timers.
    LiveTestClock &liveTestClock();
    // A talk's microphone and speaker; empty for the default devices.
    QString talkMicrophone() const { return m_overrides.talkMicrophone; }
    QString talkSpeaker() const { return m_overrides.talkSpeaker; }
    // The update feed's address, when not the build's own.
    std::optional<QUrl> updateFeed() const { return m_overrides.updateFeed; }

    // The client options of one stored sign-in: its token, and expiry
    // reports that sign that coaching out.
    GraphqlClient::Options sessionOptions(const QString &token) const;

Q_SIGNALS:
    // The active sign-in became another record: `studyApi` gives a new facade
    // and every query that used the old one should ask again.
    void studyApiChanged();

private:
    void onSessionsChanged();

    Overrides m_overrides;
    AppConfig m_config;
    std::unique_ptr<QNetworkAccessManager> m_ownHttpClient;
    QNetworkAccessManager *m_httpClient;
    LinkOpener m_linkOpener;
    std::unique_ptr<PushMessaging> m_ownPushMessaging;
    PushMessaging *m_pushMessaging;
    std::unique_ptr<SignedOutNotices> m_notices;
    std::unique_ptr<SessionController> m_sessions;
    std::unique_ptr<LocaleController> m_locale;
    std::unique_ptr<Translations> m_translations;
    std::unique_ptr<AppLifecycle> m_lifecycle;
    std::unique_ptr<DeviceIdentity> m_deviceIdentity;
    std::unique_ptr<SessionRefresher> m_refresher;
    std::unique_ptr<FileDialogs> m_fileDialogs;
    std::unique_ptr<FileSaver> m_ownFileSaver;
    std::unique_ptr<MediaPicker> m_ownMediaPicker;
    std::unique_ptr<ShareSheet> m_ownShareSheet;
    std::unique_ptr<LiveTestClock> m_ownLiveTestClock;
    std::weak_ptr<VoiceRecorder> m_voiceRecorder;

    std::optional<SignIn> m_studyApiSignIn;
    std::shared_ptr<StudyApi> m_studyApi;
    std::shared_ptr<StudyApi> m_anonymousStudyApi;
};

} // namespace qv
