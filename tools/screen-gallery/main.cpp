// The screen gallery: signs the sample student in against the sample backend
// program, opens each route of the walk in turn, waits until its page has
// left its loading state, and writes one PNG per route, language and width:
//   screen-gallery [--area NAME] [output folder]
// Without a folder it only walks (the test that CI runs, one case per area of
// the walk; --area walks only that one), and leaves each page alone once its
// motion is over to count the frames it draws. It fails when a page ends in
// an error, stays loading, prints a QML warning, or, when it only walks, keeps
// drawing frames left alone.
//   screen-gallery --areas NAME...
// fails unless the names are the walk's areas, so that CTest's list of cases
// leaves none out.
// scripts/screens.sh runs it under a private X server, so that the graphical
// effects draw with OpenGL as they do in the program.

#include "accessibility_check.h"
#include "gallery_assignment.h"
#include "gallery_downloads.h"
#include "gallery_live_test.h"
#include "gallery_video_requests.h"
#include "idle_check.h"
#include "screen_walk.h"

#include "app.h"
#include "app_services.h"
#include "config.h"
#include "l10n/locale_controller.h"
#include "providers.h"
#include "router.h"
#include "sample_backend_process.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"
#include "ui/kit_fonts.h"

#include "await_task.h"
#include "crash_trace.h"
#include "frame_counter.h"
#include "sample_student.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

bool g_qmlWarned = false;

void noteQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type >= QtWarningMsg && message.startsWith("qrc:/"_L1))
        g_qmlWarned = true;
    QTextStream(stderr) << qFormatLogMessage(type, context, message) << '\n';
}

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

bool shown(const QQuickItem *item)
{
    return item && item->isVisible() && item->opacity() > 0;
}

// Whether anything under `item` still loads or fades, and whether an error
// shows.
void scan(const QQuickItem *item, bool &busy, bool &failed)
{
    if (!shown(item))
        return;
    const QString name = item->objectName();
    if (name == "loading"_L1 || (item->property("busy").toBool() && name == "routerView"_L1))
        busy = true;
    if (name == "errorState"_L1)
        failed = true;
    // An AsyncView slot in the middle of its cross-fade.
    if ((name == "error"_L1 || name == "empty"_L1 || name == "data"_L1) && item->opacity() < 1)
        busy = true;
    for (const QQuickItem *child : item->childItems())
        scan(child, busy, failed);
}

enum class PageState { Ready, Loading, Failed };

// The routed page of `location` is on screen.
bool pageShown(const QQuickItem *item, const QString &location)
{
    if (!shown(item))
        return false;
    if (item->objectName() == "page:"_L1 + location)
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(),
        [&](const QQuickItem *child) { return pageShown(child, location); });
}

// Waits until the window has taken its new width (a window system may
// resize later), the page of `location` shows and has left its loading
// state, and no row is still being made, at most 20 s.
PageState settle(QQuickView &view, const QString &location, int width)
{
    const QDeadlineTimer limit(std::chrono::seconds(20));
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        bool busy = view.rootObject()->width() != width || !pageShown(view.contentItem(), location);
        // A list builds the rows around the shown ones a few at a time
        // between frames; a row still being made stands unplaced.
        if (const QQmlIncubationController *incubation = view.engine()->incubationController())
            busy = busy || incubation->incubatingObjectCount() > 0;
        bool failed = false;
        scan(view.contentItem(), busy, failed);
        if (failed)
            return PageState::Failed;
        if (!busy)
            return PageState::Ready;
        if (limit.hasExpired())
            return PageState::Loading;
    }
}

// The desktop layout at the program's sizes (and 360 for a narrow layout);
// with the desktop flag off, the narrow and the wide layout.
QList<int> widthsOf(const ScreenShot &shot, bool desktop)
{
    if (!desktop)
        return {360, 1100};
    return shot.narrow ? QList<int>{1280, 1920, 360} : QList<int>{1280, 1920};
}

int heightFor(int width)
{
    return width >= 1920 ? 1080 : width >= 1280 ? 800 : 780;
}

// The frames are counted once per layout, in English: the desktop one at
// 1280 (1920 shows the same cards, wider) and the narrow one at 360 (the
// wide one at 1100 arranges the narrow one's cards in columns). The Hindi
// texts move nothing.
bool countsFramesAt(const QString &language, int width)
{
    return language == u"en"_s && (width == 1280 || width == 360);
}

// The app over `sessions`, shown in a window, walking its part of `shots`:
// in the desktop layout every shot, with the flag off the shots that have
// layouts of their own there.
bool walk(const QList<ScreenShot> &shots, const QString &baseUrl, const Sessions &sessions, bool signedIn,
    const std::optional<QDir> &pictures, bool desktop = true, const QString &studentPhone = {})
{
    const auto inWalk = [&](const ScreenShot &shot) {
        return shot.signedIn == signedIn && (desktop || shot.regular)
            && (!signedIn || shot.studentPhone == studentPhone);
    };
    if (std::none_of(shots.cbegin(), shots.cend(), inWalk))
        return true;
    setDesktopBuild(desktop);
    MemoryKeyValueStore store;
    SessionStore sessionStore(store);
    AppScope::Overrides overrides;
    overrides.keyValueStore = &store;
    overrides.sessionStore = &sessionStore;
    overrides.initialSessions = sessions;
    overrides.config = AppConfig(baseUrl);
    overrides.updateFeed = QUrl(baseUrl + u"/updates/linux.json"_s);
    overrides.systemLanguages = QStringList{u"en-US"_s};
    // Downloads go to a folder of the walk's own.
    QTemporaryDir offline;
    overrides.offlineRoot = [path = offline.path()] { return path; };
    overrides.liveTestClock = &galleryLiveTestClock();
    // A talk speaks a test tone and plays into nothing.
    overrides.talkMicrophone = u"audiotestsrc is-live=true"_s;
    overrides.talkSpeaker = u"fakesink sync=false"_s;
    if (signedIn)
        seedVideoUpload(store);
    // Answer pages come from a picker of the walk's own; spoken answers
    // record a test tone.
    overrides.mediaPicker = &galleryAnswerPicker();
    overrides.voiceRecorder = galleryVoiceRecorder;
    AppScope scope(std::move(overrides));
    StudentApp app(scope);
    if (signedIn)
        seedDownloads(app.services().downloads());
    // On before the pages are made, as with a screen reader running.
    qvtest::activateAccessibility();
    QQuickView view;
    view.engine()->addImportPath(u"qrc:/qt/qml"_s);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setColor(QColor(0xF7, 0xF6, 0xFA));
    app.attach(*view.engine());
    view.setSource(QUrl(u"qrc:/qt/qml/Quorvel/Main.qml"_s));
    if (view.status() != QQuickView::Ready) {
        for (const QQmlError &error : view.errors())
            QTextStream(stderr) << error.toString() << '\n';
        return false;
    }
    // As main does once the stored sign-ins and language are loaded.
    view.rootObject()->setProperty("appReady", true);
    view.resize(1280, heightFor(1280));
    view.show();
    // The scope is built with its sign-ins and language, as main has them
    // when it lets the pages in.
    view.rootObject()->setProperty("appReady", true);
    // The brand splash is not what the gallery shows.
    if (auto *splash = view.rootObject()->findChild<QQuickItem *>(u"brandSplash"_s))
        splash->setVisible(false);

    const qvtest::FrameCounter frames(view);
    bool ok = true;
    for (const ScreenShot &shot : shots) {
        if (!inWalk(shot))
            continue;
        app.router()->go(shot.route);
        if (shot.prepare) {
            settle(view, shot.route, view.width());
            shot.prepare(view.contentItem());
        }
        for (const QString &language : {u"en"_s, u"hi"_s}) {
            qvtest::awaitTask(scope.locale().set(language));
            for (const int width : widthsOf(shot, desktop)) {
                view.resize(width, heightFor(width));
                PageState state = settle(view, shot.route, width);
                // A picture waits until the entrances are over.
                if (pictures && state == PageState::Ready) {
                    QTest::qWait(1000);
                    state = settle(view, shot.route, width);
                }
                const QString label
                    = u"%1 %2 (%3, %4)"_s.arg(shotName(shot), shot.route, language).arg(width);
                if (state != PageState::Ready) {
                    QTextStream(stderr)
                        << label << (state == PageState::Failed ? " shows an error\n" : " stays loading\n");
                    ok = false;
                    continue;
                }
                if (app.router()->location() != shot.route) {
                    QTextStream(stderr) << label << " went to " << app.router()->location() << '\n';
                    ok = false;
                    continue;
                }
                if (!pictures && countsFramesAt(language, width)) {
                    QString report;
                    if (staysQuietLeftAlone(view, frames, shot, report)) {
                        out() << label << ": " << report << Qt::endl;
                    } else {
                        QTextStream(stderr) << label << ' ' << report << '\n';
                        ok = false;
                    }
                }
                if (!pictures) {
                    const QStringList problems = qvtest::accessibilityProblems(view);
                    for (const QString &problem : problems)
                        QTextStream(stderr) << label << " a11y: " << problem << '\n';
                    if (!problems.isEmpty())
                        ok = false;
                    out() << label << ": ready\n";
                    continue;
                }
                pictures->mkpath(language);
                const QString file
                    = pictures->filePath(u"%1/%2-%3.png"_s.arg(language, shotName(shot)).arg(width));
                if (!view.grabWindow().save(file)) {
                    QTextStream(stderr) << "Could not write " << file << '\n';
                    ok = false;
                }
                out() << file << '\n';
            }
        }
    }
    qvtest::awaitTask(scope.locale().set(u"en"_s));
    return ok;
}

// Whether `names` are the walk's areas, each once; says which differ.
bool namesEveryArea(const QStringList &names)
{
    QStringList areas;
    for (const WalkArea &area : screenWalk())
        areas.append(area.name);
    bool ok = true;
    for (const QString &area : areas) {
        if (names.count(area) != 1) {
            QTextStream(stderr) << "screen-gallery: the area " << area << " is not named once\n";
            ok = false;
        }
    }
    for (const QString &name : names) {
        if (!areas.contains(name)) {
            QTextStream(stderr) << "screen-gallery: no area is called " << name << '\n';
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    // The walk talks to the sample backend on loopback only.
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    installCrashTrace();
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption areaOption(u"area"_s, u"Walks only this area."_s, u"name"_s);
    const QCommandLineOption areasOption(u"areas"_s, u"Checks that the names given are the walk's areas."_s);
    parser.addOptions({areaOption, areasOption});
    parser.addPositionalArgument(u"folder"_s, u"Where the pictures go (none: only walk)."_s);
    parser.process(application);
    if (parser.isSet(areasOption))
        return namesEveryArea(parser.positionalArguments()) ? 0 : 1;

    QList<WalkArea> areas = screenWalk();
    if (parser.isSet(areaOption)) {
        const QString name = parser.value(areaOption);
        areas.removeIf([&](const WalkArea &area) { return area.name != name; });
        if (areas.isEmpty()) {
            QTextStream(stderr) << "screen-gallery: no area is called " << name << '\n';
            return 1;
        }
    }
    qInstallMessageHandler(noteQmlWarnings);
    // The program runs in the desktop layout, so that is what the gallery shows.
    setDesktopBuild();
    installTheme();

    const QString folder = parser.positionalArguments().value(0);
    const std::optional<QDir> pictures = folder.isEmpty() ? std::nullopt : std::optional(QDir(folder));
    if (pictures)
        QDir().mkpath(folder);

    try {
        SampleBackendProcess backend;
        QNetworkAccessManager network;
        // Each student whose shots the walk holds signs in once, when first
        // needed.
        QHash<QString, Sessions> signedIn;
        const auto sessionsOf = [&](const QString &phone) {
            if (!signedIn.contains(phone)) {
                const SignIn student = phone.isEmpty() ? qvtest::signInSampleStudent(backend, network)
                                                       : qvtest::signInSampleStudent(backend, network, phone);
                signedIn.insert(phone, Sessions{{student}, student.coachingCode});
            }
            return signedIn.value(phone);
        };
        bool ok = true;
        for (const WalkArea &area : areas) {
            ok = walk(area.shots, backend.baseUrl(), Sessions{}, false, pictures) && ok;
            QStringList phones;
            for (const ScreenShot &shot : area.shots) {
                if (shot.signedIn && !phones.contains(shot.studentPhone))
                    phones.append(shot.studentPhone);
            }
            for (const QString &phone : std::as_const(phones)) {
                const Sessions sessions = sessionsOf(phone);
                ok = walk(area.shots, backend.baseUrl(), sessions, true, pictures, true, phone) && ok;
                ok = walk(area.shots, backend.baseUrl(), sessions, true, pictures, false, phone) && ok;
            }
        }
        return ok && !g_qmlWarned ? 0 : 1;
    } catch (const std::exception &error) {
        QTextStream(stderr) << "screen-gallery: " << error.what() << '\n';
        return 1;
    }
}
