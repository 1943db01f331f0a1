// Downloading a lesson in the app against the sample backend program: from
// the lesson's download button and its rendition sheet to the downloads list,
// then played offline once the backend has stopped.
#include "api/study_api.h"
#include "app.h"
#include "player/hls_player_controller.h"
#include "providers.h"
#include "router.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"
#include "ui/kit_fonts.h"

#include "../app/app_window.h"
#include "../ui/quick_scene.h"
#include "await_task.h"
#include "eventually.h"
#include "print_qstring.h"
#include "sample_backend_process.h"
#include "sample_student.h"

#include <QNetworkAccessManager>
#include <QQuickView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace { } // namespace

TEST(DownloadEndToEnd, AStudentDownloadsALessonFindsItListedAndWatchesItWithTheBackendStopped)
{
    // Cleared before any request is made, so a proxy from the environment cannot come between the
    // test and its local servers.
    qunsetenv("http_proxy");
    installTheme();
    // Held by pointer so that the backend can be stopped halfway through the test.
    auto backend = std::make_unique<SampleBackendProcess>();
    QNetworkAccessManager network;
    const SignIn asha = qvtest::signInSampleStudent(*backend, network);
    const QString materialId = u"mat-phy-kin-intro"_s;

    // Declared ahead of the scope and the app, because locals are destroyed in reverse: the folder
    // and the stores must outlive what uses them. The offlineRoot callback holds this folder by
    // reference.
    QTemporaryDir offline;
    MemoryKeyValueStore store;
    SessionStore sessionStore(store);
    AppScope::Overrides overrides
        = qvtest::appOverrides(store, sessionStore, Sessions{{asha}, asha.coachingCode}, backend->baseUrl());
    overrides.offlineRoot = [&offline] { return offline.path(); };
    AppScope scope(std::move(overrides));
    StudentApp app(scope);
    const std::unique_ptr<QQuickView> view = qvtest::showApp(app);
    if (QQuickItem *splash = qvtest::findItem(view->contentItem(), u"brandSplash"_s))
        splash->setVisible(false);
    // Looks the item up afresh on each call, since pages change during the test and a kept pointer
    // could dangle. The result can be null.
    const auto find = [&](const QString &name) { return qvtest::findShownItem(view->contentItem(), name); };
    // Emits the item's own signal instead of sending a mouse event, choosing tapped where there is
    // no clicked. A failed ASSERT leaves only this lambda, so the waits after each click are what
    // stop the test.
    const auto click = [&](const QString &name) {
        QQuickItem *item = find(name);
        ASSERT_TRUE(qvtest::isShown(item)) << name.toStdString();
        if (item->metaObject()->indexOfSignal("clicked()") >= 0)
            QMetaObject::invokeMethod(item, "clicked");
        else
            QMetaObject::invokeMethod(item, "tapped");
    };

    // The lesson, opened as a course page opens it, offers its download.
    app.router()->push(u"/material/"_s + materialId + u"?course=course-jee-physics"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"download-video"_s)); }, 20000));
    EXPECT_EQ(find(u"download-video"_s)->property("text").toString(), u"Download"_s);
    click(u"download-video"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"download-quality-360p"_s)); }, 10000));
    EXPECT_TRUE(qvtest::isShown(find(u"download-quality-720p"_s)));
    click(u"download-quality-360p"_s);
    // The message may not exist yet when polled, hence the null check before its text is read.
    ASSERT_TRUE(qvtest::eventually(
        [&] {
            QQuickItem *snack = find(u"snackText"_s);
            return snack
                && snack->property("text").toString()
                == u"Downloading. Watch it offline from Profile › Downloads."_s;
        },
        10000));
    // Gives an empty string while the button is absent, so polling simply goes on.
    const auto label = [&] {
        QQuickItem *button = find(u"download-video"_s);
        return button ? button->property("text").toString() : QString();
    };
    // It counts up to done.
    ASSERT_TRUE(qvtest::eventually([&] { return label() == u"Downloaded"_s; }, 30000))
        << label().toStdString();

    // Listed among the downloads.
    app.router()->go(u"/downloads"_s);
    const QString row = u"download-"_s + materialId;
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(row)); }, 10000));
    const QStringList shown = qvtest::visibleTexts(find(row));
    EXPECT_TRUE(shown.contains(u"Distance, displacement and speed"_s)) << shown.join(u'|').toStdString();
    // Two texts are expected, the title and a detail line; the check also guards the at(1) below.
    ASSERT_EQ(shown.size(), 2) << shown.join(u'|').toStdString();
    // Only the start and end of the detail line are compared; the part between them is left open.
    EXPECT_TRUE(shown.at(1).startsWith(u"360p · "_s) && shown.at(1).endsWith(u" · Downloaded"_s))
        << shown.at(1).toStdString();

    // The backend stops; the download plays from the app's own server.
    backend.reset();
    // Clicked only after the backend is gone, so the page and the video have to come from what the
    // app has stored.
    click(u"download-open-"_s + materialId);
    ASSERT_TRUE(
        qvtest::eventually([&] { return app.router()->location() == u"/downloads/"_s + materialId; }, 10000));
    ASSERT_TRUE(qvtest::eventually([&] { return find(u"offline-player"_s) != nullptr; }, 10000));
    auto *player = find(u"offline-player"_s)->property("controller").value<HlsPlayerController *>();
    // The property conversion yields null if the controller is of another type.
    ASSERT_TRUE(player);
    // Reaching two seconds shows that playback moves on, which a player that merely opened the
    // address would not prove.
    const bool played = qvtest::eventually([&] { return player->positionMs() >= 2000; }, 30000);
    ASSERT_TRUE(played) << player->url().toStdString() << " " << player->failure().toStdString();
    // Only the prefix is compared, leaving the port free.
    EXPECT_TRUE(player->url().startsWith(u"http://127.0.0.1:"_s));
    EXPECT_TRUE(player->failure().isEmpty());
}
