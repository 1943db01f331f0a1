// The downloads screens in the app's window, offscreen, over a store in a
// temporary folder; and the error view's way to them.
#include "print_qstring.h"

#include "../app/app_window.h"
#include "api/live_models.h"
#include "app.h"
#include "downloads/offline_store.h"
#include "providers.h"
#include "router.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"

#include "../session/session_test_support.h"
#include "../ui/quick_scene.h"
#include "await_task.h"
#include "eventually.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

class DownloadsViewsTest : public ::testing::Test
{
protected:
    DownloadsViewsTest()
    {
        const SignIn student = qvtest::signIn(u"ABC123"_s, u"token-a"_s);
        offline = std::make_unique<OfflineStore>([this] { return root.path(); },
            OfflineStore::ownerOf(student.coachingCode, student.studentId), store);
        AppScope::Overrides overrides
            = qvtest::appOverrides(store, sessionStore, Sessions{{student}, {}}, u"http://127.0.0.1:9"_s);
        overrides.offlineRoot = [this] { return root.path(); };
        scope = std::make_unique<AppScope>(std::move(overrides));
        app = std::make_unique<StudentApp>(*scope);
    }

    void add(
        const QString &id, const QString &title, DownloadStatus status, std::optional<QString> error = {})
    {
        OfflineVideo video;
        video.materialId = id;
        video.title = title;
        video.rendition = u"360p"_s;
        video.bytes = 3 * 1048576;
        video.segmentCount = 4;
        video.key = u"AAECAwQFBgcICQoLDA0ODw=="_s;
        video.keyUri = u"key"_s;
        video.playlist = u"#EXTM3U\n#EXTINF:2,\nhttp://127.0.0.1:9/a.ts\n"_s;
        const DownloadRecord record
            = DownloadRecord::fromOffline(video).with(2, status).withStatus(status, error);
        qvtest::awaitTask(offline->create(video, record));
    }
    void show()
    {
        view = qvtest::showApp(*app);
        if (QQuickItem *splash = find(u"brandSplash"_s))
            splash->setVisible(false);
    }
    QQuickItem *find(const QString &name) const { return qvtest::findItem(view->contentItem(), name); }
    QStringList texts(const QString &name) const { return qvtest::visibleTexts(find(name)); }
    void go(const QString &location)
    {
        app->router()->go(location);
        ASSERT_TRUE(qvtest::eventually([&] { return !find(u"routerView"_s)->property("busy").toBool(); }));
    }

    QTemporaryDir root;
    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    std::unique_ptr<OfflineStore> offline;
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    std::unique_ptr<QQuickView> view;
};

TEST_F(DownloadsViewsTest, ListsDownloadsByTitleWithTheirStateAndDamagedOnes)
{
    add(u"b"_s, u"b lesson"_s, DownloadStatus::Paused, DownloadRecord::offline);
    add(u"a"_s, u"A lesson"_s, DownloadStatus::Failed, u"Disk full"_s);
    add(u"c"_s, u"C lesson"_s, DownloadStatus::Ready);
    QFile broken(offline->dirOf(u"zz"_s) + u"/meta.json"_s);
    QDir().mkpath(offline->dirOf(u"zz"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{");
    broken.close();
    show();
    go(u"/downloads"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"download-c"_s)); }));
    // Paused with "offline" is resumed at once and, with no server to
    // answer, soon waits for the internet again.
    ASSERT_TRUE(qvtest::eventually(
        [&] { return texts(u"download-b"_s).contains(u"360p · 3 MB · Waiting for the internet"_s); }, 15000));
    EXPECT_EQ(texts(u"download-a"_s), (QStringList{u"A lesson"_s, u"360p · 3 MB · Download failed"_s}));
    EXPECT_EQ(texts(u"download-c"_s), (QStringList{u"C lesson"_s, u"360p · 3 MB · Downloaded"_s}));
    EXPECT_TRUE(texts(u"download-zz"_s).contains(u"This download is damaged"_s));
    const QQuickItem *list = find(u"downloads-list"_s);
    ASSERT_TRUE(list);
    // By title without case: A, b, C, then the untitled damaged one first.
    QList<qreal> ys;
    for (const QString &id : {u"zz"_s, u"a"_s, u"b"_s, u"c"_s})
        ys.append(find(u"download-"_s + id)->y());
    EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end()));
}

TEST_F(DownloadsViewsTest, NoDownloadsIsEmptyAndTheErrorViewLeadsHere)
{
    show();
    QQmlComponent component(view->engine());
    component.setData("import QtQuick\nimport Quorvel\nErrorView { width: 400; height: 300; "
                      "error: Kit.failure(2); router: StudentApp.router }",
        QUrl(u"qrc:/downloads-test/Made.qml"_s));
    std::unique_ptr<QObject> errorView(component.create());
    ASSERT_TRUE(errorView) << component.errorString().toStdString();
    auto *item = qobject_cast<QQuickItem *>(errorView.get());
    item->setParentItem(view->rootObject());
    QQuickItem *open = qvtest::findItem(item, u"open-downloads"_s);
    ASSERT_TRUE(qvtest::isShown(open));
    QMetaObject::invokeMethod(open, "clicked");
    ASSERT_TRUE(qvtest::eventually([&] { return app->router()->location() == u"/downloads"_s; }));
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"downloads-empty"_s)); }));
    EXPECT_TRUE(
        texts(u"downloads-empty"_s)
            .contains(u"No downloads yet. A video your coaching lets you keep shows a Download button."_s));
}

TEST_F(DownloadsViewsTest, AnUnreadableFolderShowsAnErrorNotAnEmptyList)
{
    // An owner folder that cannot be listed (here a file in its place).
    QFile blocker(offline->ownerDir());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    show();
    go(u"/downloads"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"downloads-error"_s)); }));
    EXPECT_FALSE(qvtest::isShown(find(u"downloads-empty"_s)));
}

TEST_F(DownloadsViewsTest, AFinishedDownloadWithoutItsKeyAsksToDownloadAgain)
{
    add(u"x/1"_s, u"Lost key"_s, DownloadStatus::Ready);
    qvtest::awaitTask(store.write(OfflineStore::keyName(offline->owner(), u"x/1"_s), std::nullopt));
    show();
    go(u"/downloads/x%2F1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"offline-notice"_s)); }));
    EXPECT_EQ(find(u"offline-notice"_s)->property("text").toString(), u"Download it again to watch it."_s);

    go(u"/downloads/nothing"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"offline-notice"_s)); }));
    EXPECT_EQ(
        find(u"offline-notice"_s)->property("text").toString(), u"This download cannot be played here."_s);
}

} // namespace
