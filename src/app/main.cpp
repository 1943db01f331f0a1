#include "main.h"

#include "app.h"
#include "config.h"
#include "features/home/home_controller.h"
#include "l10n/locale_controller.h"
#include "providers.h"
#include "push/push_messaging.h"
#include "session/secure_key_value_store.h"
#include "session/session_store.h"
#include "ui/first_frame.h"
#include "ui/freed_memory.h"
#include "ui/kit_fonts.h"
#include "ui/reduced_motion.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <memory>
#include <optional>

namespace qv {
namespace {

// What one run of the app owns, in the order it was made; it goes with the
// window, and its members go in reverse order, so the app and the scope are
// gone before the stores they use.
class AppRun : public QObject
{
public:
    using QObject::QObject;

    std::unique_ptr<SecureKeyValueStore> keyValueStore;
    std::unique_ptr<SessionStore> sessionStore;
    std::unique_ptr<PushMessaging> pushMessaging;
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
};

// What the first page needs before it is built: the stored sign-ins, the
// language and the push service, and the splash on screen.
struct StartState
{
    std::optional<Sessions> sessions;
    std::optional<QString> locale;
    bool loaded = false;
    bool drawn = false;
};

// Builds the app and lets the root page build its pages, once the loads are
// done and the splash has been drawn, whichever comes last.
void finishStart(QPointer<QQuickView> window, QPointer<AppRun> run, const std::shared_ptr<StartState> &state)
{
    if (!state->loaded || !state->drawn || !window || !run)
        return;
    AppScope::Overrides overrides;
    overrides.keyValueStore = run->keyValueStore.get();
    overrides.sessionStore = run->sessionStore.get();
    overrides.initialSessions = std::move(*state->sessions);
    overrides.initialLocale = std::move(state->locale);
    overrides.pushMessaging = run->pushMessaging.get();
    run->scope = std::make_unique<AppScope>(std::move(overrides));
    run->app = std::make_unique<StudentApp>(*run->scope);
    run->app->followWindow(*window);
    run->app->attach(*window->engine());
    // The first screen's values are asked before its page is built.
    HomeController::askFirstScreen(*run->app);
    window->setTitle(run->app->title());

    // A network reply sends its request once the event loop runs, and the
    // pages take a while to build: they are built after the asks above have
    // gone out, so that the answers come back while they are built.
    QMetaObject::invokeMethod(
        window.data(),
        [window] {
            // The splash draws no text: the fonts come in before the first
            // page.
            installFonts();
            if (QQuickItem *root = window->rootObject())
                root->setProperty("appReady", true);
        },
        Qt::QueuedConnection);
}

// The loads finish one after the other before the pages are built, so the
// first page already knows the restored sign-ins and the language. They
// start with the window rather than after its first frame: what they wait
// for is the secret store's service, another process, so it answers while
// this process draws the splash.
QCoro::Task<> loadStartState(
    QPointer<QQuickView> window, QPointer<AppRun> run, std::shared_ptr<StartState> state)
{
    run->keyValueStore = std::make_unique<SecureKeyValueStore>();
    run->sessionStore = std::make_unique<SessionStore>(*run->keyValueStore);
    Sessions sessions = co_await run->sessionStore->load();
    std::optional<QString> locale = co_await LocaleController::load(*run->keyValueStore);
    std::unique_ptr<PushMessaging> push = co_await FirebasePushMessaging::start();
    if (!window || !run)
        co_return;
    run->pushMessaging = std::move(push);
    state->sessions = std::move(sessions);
    state->locale = std::move(locale);
    state->loaded = true;
    finishStart(window, run, state);
}

// The scene graph's texture atlas takes the window's size rounded up to
// powers of two (2048 × 1024 on a full-HD screen) and is made whole with the
// first small picture. Ours are marks and icons, so a quarter of that holds
// them; under software rendering the atlas lies in the program's own memory.
void limitTextureAtlas()
{
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH"))
        qputenv("QSG_ATLAS_WIDTH", "1024");
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT"))
        qputenv("QSG_ATLAS_HEIGHT", "512");
}

} // namespace

void main(QQuickView &window)
{
    setDesktopBuild();
    limitTextureAtlas();
    installStyle();
    followDesktopReducedMotion(window);
    window.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    window.setColor(QColor(0xF7, 0xF6, 0xFA));
    // The root page draws the brand splash at once; its pages wait for the
    // app, which is made once the loads are done and the splash is drawn.
    window.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Quorvel/Main.qml")));
    // The start is over once the splash has played: the memory that its
    // pictures and the building of the first pages left free goes back.
    if (auto *splash = window.rootObject()->findChild<QQuickItem *>(QStringLiteral("brandSplash"))) {
        QObject::connect(splash, &QQuickItem::visibleChanged, splash, [splash] {
            if (!splash->isVisible())
                releaseFreedMemory();
        });
    }
    const QPointer<QQuickView> view(&window);
    const QPointer<AppRun> run(new AppRun(&window));
    auto state = std::make_shared<StartState>();
    afterFirstFrame(window, [view, run, state] {
        state->drawn = true;
        finishStart(view, run, state);
    });
    loadStartState(view, run, state);
}

} // namespace qv
