/*
 * Builds and hands out the services the application shares, taking a given override first and its
 * own default otherwise. The constructor makes what is needed from the start, such as sessions,
 * locale and lifecycle; most other services are made on first request and kept. A refused token
 * travels from a client's callback to the session controller, and when the active sign-in changes,
 * the signed-in facade is dropped and studyApiChanged tells users to fetch a new one.
 */
#include "providers.h"

#include "api/study_api.h"
#include "api/study_files.h"
#include "l10n/locale_controller.h"
#include "l10n/translations.h"
#include "links/desktop_link_opener.h"
#include "live_test/live_test_clock.h"
#include "media/file_saver.h"
#include "media/listening_player.h"
#include "media/media_picker.h"
#include "media/quick_file_dialogs.h"
#include "media/share_sheet.h"
#include "media/voice_recorder.h"
#include "push/push_messaging.h"
#include "session/app_lifecycle.h"
#include "session/session_controller.h"
#include "session/session_logging.h"
#include "session/session_refresher.h"
#include "session/session_store.h"
#include "ui/kit_helpers.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QStandardPaths>

#include <stdexcept>

namespace qv {

namespace {

// The server refused a token: sign its coaching out. Runs in the background;
// a failure to save goes to the debug log.
QCoro::Task<> expireInBackground(
    QPointer<SessionController> sessions, QString token, std::optional<QString> reason)
{
    // The callback may run after the controller is gone.
    if (!sessions)
        co_return;
    // Nobody awaits this task, so a failure has to be dealt with here.
    try {
        co_await sessions->expire(std::move(token), std::move(reason));
    } catch (const std::exception &error) {
        qCDebug(lcSession) << "Ending a refused sign-in:" << error.what();
    }
}

// One token renewal through a facade built for that sign-in alone.
QCoro::Task<std::optional<RenewedToken>> renewToken(
    AppConfig config, QNetworkAccessManager *http, GraphqlClient::Options options, DeviceRecord device)
{
    // The local pointer keeps the facade alive while the request is awaited.
    const std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, *http, std::move(options)));
    const std::optional<StudentLogin> login = co_await api->refreshLogin(device.toJson());
    // No login in the answer means no renewal; the caller gets an empty result, not an exception.
    if (!login)
        co_return std::nullopt;
    co_return RenewedToken{login->accessToken, momentOf(login->expiresAt)};
}

} // namespace

AppScope::AppScope(Overrides overrides, QObject *parent)
    : QObject(parent), m_overrides(std::move(overrides)),
      m_config(m_overrides.config.value_or(AppConfig::builtIn())), m_httpClient(m_overrides.httpClient),
      m_linkOpener(m_overrides.linkOpener ? m_overrides.linkOpener : LinkOpener(&openLinkOnDesktop)),
      m_pushMessaging(m_overrides.pushMessaging)
{
    // The raw pointer is what the rest of the class uses; the owning one is filled only for the
    // default, so an override stays the property of whoever passed it.
    if (!m_pushMessaging) {
        m_ownPushMessaging = std::make_unique<NoPushMessaging>();
        m_pushMessaging = m_ownPushMessaging.get();
    }
    if (!m_httpClient) {
        m_ownHttpClient = std::make_unique<QNetworkAccessManager>();
        m_httpClient = m_ownHttpClient.get();
    }
    // Made before the sessions, which are given a reference to it.
    m_notices = std::make_unique<SignedOutNotices>();
    m_sessions = std::make_unique<SessionController>(
        m_overrides.initialSessions, m_overrides.sessionStore, m_overrides.keyValueStore, *m_notices);
    // Remembered so that onSessionsChanged() can tell a real change of the active sign-in from
    // other session changes.
    m_studyApiSignIn = m_sessions->active();
    connect(m_sessions.get(), &SessionController::changed, this, &AppScope::onSessionsChanged);

    m_locale = std::make_unique<LocaleController>(m_overrides.initialLocale, m_overrides.keyValueStore,
        m_overrides.systemLanguages.value_or(QLocale::system().uiLanguages()));
    m_translations = std::make_unique<Translations>();
    // Applied once by hand, since the connection below covers only later changes.
    m_translations->apply(m_locale->localeName());
    connect(m_locale.get(), &LocaleController::changed, this,
        [this] { m_translations->apply(m_locale->localeName()); });

    m_lifecycle = std::make_unique<AppLifecycle>();
}

AppScope::~AppScope()
{
    // The refresher goes first: it uses the sessions and the device identity.
    m_refresher.reset();
    // The share sheet saves through the file saver, which asks the dialogs.
    m_ownShareSheet.reset();
    // The picker and the saver were built on m_fileDialogs, so they go while the dialogs still
    // exist.
    m_ownMediaPicker.reset();
    m_ownFileSaver.reset();
}

KeyValueStore &AppScope::keyValueStore() const
{
    // There is no default store: running without this override is a setup error and throws on
    // first use.
    if (!m_overrides.keyValueStore)
        throw std::logic_error("keyValueStoreProvider");
    return *m_overrides.keyValueStore;
}

std::optional<SignIn> AppScope::activeSignIn() const
{
    return m_sessions->active();
}

SessionStore &AppScope::sessionStore() const
{
    // Required in the same way as the key-value store.
    if (!m_overrides.sessionStore)
        throw std::logic_error("sessionStoreProvider");
    return *m_overrides.sessionStore;
}

GraphqlClient::Options AppScope::sessionOptions(const QString &token) const
{
    // The callbacks find the controller when they run, not when the client
    // is built.
    const QPointer<SessionController> sessions = m_sessions.get();
    GraphqlClient::Options options;
    options.token = token;
    // An expired token carries no reason, while a sign-out by the server passes its reason on.
    // Both name the refused token, so the right sign-in is ended even if another has become active
    // since.
    options.onExpired
        = [sessions](const QString &refused) { expireInBackground(sessions, refused, std::nullopt); };
    options.onSignedOut = [sessions](const QString &refused, const QString &reason) {
        expireInBackground(sessions, refused, reason);
    };
    return options;
}

std::shared_ptr<StudyApi> AppScope::studyApi()
{
    if (!m_studyApi) {
        const std::optional<SignIn> active = m_sessions->active();
        GraphqlClient::Options options;
        // Without an active sign-in the options stay at their defaults and the facade has no
        // token.
        if (active)
            options = sessionOptions(active->token);
        m_studyApi = StudyApi::create(GraphqlClient(m_config, *m_httpClient, std::move(options)));
    }
    return m_studyApi;
}

StudyFiles AppScope::studyFiles() const
{
    // Built anew on each call, so it carries the token that is active at that moment; a caller
    // that keeps the result also keeps that token.
    StudyFiles::Options options;
    if (const std::optional<SignIn> active = m_sessions->active()) {
        GraphqlClient::Options session = sessionOptions(active->token);
        options.token = std::move(session.token);
        options.onExpired = std::move(session.onExpired);
        options.onSignedOut = std::move(session.onSignedOut);
    }
    // Signed out, the options are left empty and the files are asked for without a token.
    return StudyFiles(m_config, *m_httpClient, std::move(options));
}

std::shared_ptr<StudyApi> AppScope::anonymousStudyApi()
{
    // Made once without session options. A change of sign-in does not touch it, unlike the facade
    // from studyApi().
    if (!m_anonymousStudyApi)
        m_anonymousStudyApi = StudyApi::create(GraphqlClient(m_config, *m_httpClient));
    return m_anonymousStudyApi;
}

void AppScope::onSessionsChanged()
{
    const std::optional<SignIn> active = m_sessions->active();
    // Changes that leave the active sign-in equal keep the current facade, so its users need not
    // fetch it again.
    if (active == m_studyApiSignIn)
        return;
    m_studyApiSignIn = active;
    // Requests of the old facade still in flight keep it alive until they
    // end; their answers reach only the callers that asked.
    m_studyApi.reset();
    // Emitted after the reset, so a listener that calls studyApi() at once gets a facade for the
    // new sign-in.
    Q_EMIT studyApiChanged();
}

DeviceIdentity &AppScope::deviceIdentity()
{
    if (!m_deviceIdentity) {
        DeviceIdentity::IdentitySource identity = m_overrides.appIdentity
            ? m_overrides.appIdentity
            : DeviceIdentity::IdentitySource([] { return std::optional(AppIdentity::current()); });
        // Goes through keyValueStore(), so the first call throws when no store was given.
        m_deviceIdentity = std::make_unique<DeviceIdentity>(keyValueStore(), std::move(identity));
    }
    return *m_deviceIdentity;
}

SessionRefresher &AppScope::sessionRefresh()
{
    if (!m_refresher) {
        const AppConfig config = m_config;
        QNetworkAccessManager *http = m_httpClient;
        // The options are built from the sign-in being renewed, which need not be the active one.
        // The lambda uses this object when it runs, so the refresher must not outlive it.
        SessionRefresher::Renewer renewer = [this, config, http](SignIn signIn, DeviceRecord device) {
            return renewToken(config, http, sessionOptions(signIn.token), std::move(device));
        };
        m_refresher = std::make_unique<SessionRefresher>(*m_sessions, deviceIdentity(), m_lifecycle.get(),
            std::move(renewer),
            m_overrides.clock ? m_overrides.clock : SessionRefresher::Clock(&QDateTime::currentDateTimeUtc));
        // Started once, on creation; later calls return the running refresher.
        m_refresher->start();
    }
    return *m_refresher;
}

FileSaver &AppScope::fileSaver()
{
    if (m_overrides.fileSaver)
        return *m_overrides.fileSaver;
    if (!m_ownFileSaver) {
        // The dialogs are shared with mediaPicker(); whichever is asked first creates them.
        if (!m_fileDialogs)
            m_fileDialogs = std::make_unique<QuickFileDialogs>();
        m_ownFileSaver = std::make_unique<DeviceFileSaver>(*m_fileDialogs);
    }
    return *m_ownFileSaver;
}

MediaPicker &AppScope::mediaPicker()
{
    if (m_overrides.mediaPicker)
        return *m_overrides.mediaPicker;
    if (!m_ownMediaPicker) {
        // May already exist through fileSaver().
        if (!m_fileDialogs)
            m_fileDialogs = std::make_unique<QuickFileDialogs>();
        m_ownMediaPicker = std::make_unique<DeviceMediaPicker>(*m_fileDialogs);
    }
    return *m_ownMediaPicker;
}

ShareSheet &AppScope::shareSheet()
{
    if (m_overrides.shareSheet)
        return *m_overrides.shareSheet;
    if (!m_ownShareSheet) {
        // Uses fileSaver(), so an overridden saver also serves the default share sheet.
        m_ownShareSheet = std::make_unique<DeviceShareSheet>(
            fileSaver(), [](const QString &message) { KitHelpers::instance()->showMessage(message); });
    }
    return *m_ownShareSheet;
}

std::shared_ptr<VoiceRecorder> AppScope::voiceRecorder()
{
    // Only a weak pointer is kept: callers share one recorder while any of them holds it, and
    // after the last lets go the next call makes a new one.
    if (std::shared_ptr<VoiceRecorder> shared = m_voiceRecorder.lock())
        return shared;
    std::shared_ptr<VoiceRecorder> made
        = m_overrides.voiceRecorder ? m_overrides.voiceRecorder() : std::make_shared<DeviceVoiceRecorder>();
    // Stored for overridden recorders too, so they are shared in the same way.
    m_voiceRecorder = made;
    return made;
}

ListeningPlayerFactory AppScope::listeningPlayers() const
{
    if (m_overrides.listeningPlayers)
        return m_overrides.listeningPlayers;
    // Each call of the factory makes a separate player, owned by the caller.
    return [] { return std::make_unique<DeviceListeningPlayer>(); };
}

LiveTestClock &AppScope::liveTestClock()
{
    if (m_overrides.liveTestClock)
        return *m_overrides.liveTestClock;
    if (!m_ownLiveTestClock)
        m_ownLiveTestClock = std::make_unique<SystemLiveTestClock>();
    return *m_ownLiveTestClock;
}

std::function<QString()> AppScope::offlineRoot() const
{
    if (m_overrides.offlineRoot)
        return m_overrides.offlineRoot;
    // The path is looked up when the function is called, not when it is handed out.
    return [] {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/qv-offline");
    };
}

} // namespace qv
