// The downloads screens in the app's window, offscreen, over a store in a
// temporary folder and a loopback backend: the list, the offline player's
// notices, the download button with its rendition sheet and the action sheet
// of a download; and the error view's way to the list.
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
#include "fixture_server.h"
#include "heard_texts.h"
#include "root_field_backend.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QQmlComponent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The fixture runs the whole app over one temporary folder and one key store, both shared with
// `offline`, a second store for the same student. A test puts downloads on disk through `offline`
// and sets the backend's answers, then calls show(), and from there drives the window by object
// names. The later members depend on the earlier ones, so their order matters: the button goes
// before the window, the window before the app and the app before its scope.
class DownloadsViewsTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    DownloadsViewsTest()
    {
        const SignIn student = qvtest::signIn(u"ABC123"_s, u"token-a"_s);
        // The owner is worked out from the same sign-in that the app's session gets below;
        // otherwise add() would write to a folder the app does not read.
        offline = std::make_unique<OfflineStore>([this] { return root.path(); },
            OfflineStore::ownerOf(student.coachingCode, student.studentId), store);
        AppScope::Overrides overrides
            = qvtest::appOverrides(store, sessionStore, Sessions{{student}, {}}, server.baseUrl());
        overrides.offlineRoot = [this] { return root.path(); };
        scope = std::make_unique<AppScope>(std::move(overrides));
        // The app works on the scope by reference, so the scope is made first and outlives it.
        app = std::make_unique<StudentApp>(*scope);
    }

    // Writes a download as if an earlier run of the app had left it. Call it before show(), so
    // that the app finds it when it loads the folder. No segment files are written and the count
    // stays at 2 of 4 even for Ready, so it suits tests of what is shown, not of playback. The
    // size, 3 * 1048576 bytes, is shown as "3 MB".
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
    // Makes the window, which find() and the helpers built on it need, so it comes before them.
    // The splash is hidden at once rather than waited for.
    void show()
    {
        view = qvtest::showApp(*app);
        if (QQuickItem *splash = find(u"brandSplash"_s))
            splash->setVisible(false);
    }
    // The lesson's download button for `materialId`, drawn as the lesson
    // draws it, on the app's root page.
    void showButton(const QString &materialId)
    {
        // The component takes the place of a lesson: it gives the action a chip as its delegate
        // and binds the chip to the action's label, icon and look.
        QQmlComponent component(view->engine());
        component.setData(
            "import QtQuick\nimport Quorvel\n"
            "VideoDownloadAction { id: download; x: 20; y: 80\n"
            " delegate: ActionChip { objectName: \"download-video\"; text: download.label;"
            " iconName: download.iconName; active: download.active; onClicked: download.tap() } }",
            QUrl(u"qrc:/downloads-test/Button.qml"_s));
        // Creation is split in two so that the parent and the material id are set before the
        // component completes, as they would be when the lesson's own page declares them.
        QObject *made = component.beginCreate(view->engine()->rootContext());
        ASSERT_TRUE(made) << component.errorString().toStdString();
        // An earlier button is destroyed here, before the new one joins the window, so a name such
        // as "download-video" matches one item.
        button.reset(qobject_cast<QQuickItem *>(made));
        // This sets the visual parent alone. `button` goes on owning the item, and the root object
        // does not list it among its children.
        button->setParentItem(view->rootObject());
        button->setProperty("materialId", materialId);
        component.completeCreate();
        ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"download-video"_s)); }));
    }
    QString buttonText() const { return find(u"download-video"_s)->property("text").toString(); }
    // Emits the item's signal rather than sending a mouse event, so its place in the window does
    // not matter. A failed ASSERT leaves this helper but not the test that called it.
    void click(const QString &name)
    {
        QQuickItem *item = find(name);
        ASSERT_TRUE(qvtest::isShown(item)) << name.toStdString();
        QMetaObject::invokeMethod(item, "clicked");
    }
    // Whether the sheet `name` of the button or of the page shown is open.
    bool sheetOpen(const QString &name) const
    {
        // findChildren follows ownership, not what is drawn, so the sheets of a separately made
        // button have to be looked up from the button itself.
        QList<QObject *> sheets = view->rootObject()->findChildren<QObject *>(name);
        if (button)
            sheets += button->findChildren<QObject *>(name);
        return std::any_of(sheets.cbegin(), sheets.cend(),
            [](QObject *sheet) { return sheet->property("opened").toBool(); });
    }
    QString message() const { return find(u"snackText"_s)->property("text").toString(); }
    void setLanguage(const QString &language)
    {
        qvtest::awaitTask(scope->locale().set(language));
        // Pending events are run so that texts bound to the language are up to date when the
        // caller reads them.
        QCoreApplication::processEvents();
    }
    // The backend offers these renditions of every video, after `delay`.
    void offerRenditions(const QJsonArray &options, std::chrono::milliseconds delay = 0ms)
    {
        // The answer is stored under its root field and replaces an earlier one, so a test can
        // change what the backend says between two openings of the sheet.
        Answer answer = Answer::data(QJsonObject{{u"Quorvel_tutorVideoDownloadOptions"_s,
            QJsonObject{{u"materialId"_s, u"m1"_s}, {u"options"_s, options}}}});
        answer.delay = delay;
        answers.insert(u"Quorvel_tutorVideoDownloadOptions"_s, answer);
    }
    // The backend's offline copy of m1: two segments from `segments`.
    void offerCopy()
    {
        segments.setHandler([](const FixtureServer::Request &) { return Answer::raw(200, "segment"); });
        QString playlist = u"#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"k\"\n"_s;
        // Two entries, to agree with the `segmentCount` of 2 below.
        for (int i = 0; i < 2; ++i)
            playlist += u"#EXTINF:2,\n"_s + segments.baseUrl() + u"/s"_s + QString::number(i) + u".ts\n"_s;
        answer(u"Quorvel_tutorDownloadVideo"_s,
            QJsonObject{{u"materialId"_s, u"m1"_s}, {u"title"_s, u"Reading graphs"_s},
                {u"rendition"_s, u"360p"_s}, {u"playlist"_s, playlist}, {u"keyUri"_s, u"k"_s},
                {u"key"_s, u"AAECAwQFBgcICQoLDA0ODw=="_s}, {u"bytes"_s, 5000}, {u"segmentCount"_s, 2}});
    }

    QQuickItem *find(const QString &name) const { return qvtest::findItem(view->contentItem(), name); }
    QStringList texts(const QString &name) const { return qvtest::visibleTexts(find(name)); }
    void go(const QString &location)
    {
        app->router()->go(location);
        // The router view stays busy while it changes pages. Waiting for it keeps a test from
        // finding an item of the page being left.
        ASSERT_TRUE(qvtest::eventually([&] { return !find(u"routerView"_s)->property("busy").toBool(); }));
    }

    QTemporaryDir root;
    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    std::unique_ptr<OfflineStore> offline;
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    std::unique_ptr<QQuickView> view;
    std::unique_ptr<QQuickItem> button;
    FixtureServer segments;
};

TEST_F(DownloadsViewsTest, ListsDownloadsByTitleWithTheirStateAndDamagedOnes)
{
    // The small "b" between "A" and "C" is deliberate: compared with case it would come after
    // both.
    add(u"b"_s, u"b lesson"_s, DownloadStatus::Paused, DownloadRecord::offline);
    add(u"a"_s, u"A lesson"_s, DownloadStatus::Failed, u"Disk full"_s);
    add(u"c"_s, u"C lesson"_s, DownloadStatus::Ready);
    QFile broken(offline->dirOf(u"zz"_s) + u"/meta.json"_s);
    // The folder has to be there before the file in it can be opened for writing. A lone "{" is
    // not whole JSON, so the record cannot be read.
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
    // The ids stand in the order expected on screen, so their positions must come out ascending.
    for (const QString &id : {u"zz"_s, u"a"_s, u"b"_s, u"c"_s})
        ys.append(find(u"download-"_s + id)->y());
    EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end()));
}

TEST_F(DownloadsViewsTest, NoDownloadsIsEmptyAndTheErrorViewLeadsHere)
{
    // Started before the window is shown, so that what the page announces can be checked at the
    // end.
    qvtest::startScreenReading();
    show();
    QQmlComponent component(view->engine());
    // The error view is made on its own but gets the app's router, so its button moves the real
    // app.
    component.setData("import QtQuick\nimport Quorvel\nErrorView { width: 400; height: 300; "
                      "error: Kit.failure(2); router: StudentApp.router }",
        QUrl(u"qrc:/downloads-test/Made.qml"_s));
    std::unique_ptr<QObject> errorView(component.create());
    ASSERT_TRUE(errorView) << component.errorString().toStdString();
    auto *item = qobject_cast<QQuickItem *>(errorView.get());
    // An item needs a place in the window before it can count as shown.
    item->setParentItem(view->rootObject());
    QQuickItem *open = qvtest::findItem(item, u"open-downloads"_s);
    ASSERT_TRUE(qvtest::isShown(open));
    QMetaObject::invokeMethod(open, "clicked");
    ASSERT_TRUE(qvtest::eventually([&] { return app->router()->location() == u"/downloads"_s; }));
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"downloads-empty"_s)); }));
    const QString empty = u"No downloads yet. A video your coaching lets you keep shows a Download button."_s;
    EXPECT_TRUE(texts(u"downloads-empty"_s).contains(empty));
    // The text must be announced as well as drawn: a screen reader user would otherwise meet a
    // silent page.
    EXPECT_TRUE(qvtest::heard(view.get(), empty));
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
    // The slash in the id makes the route below need its %2F; as a plain slash it would split the
    // id in two.
    add(u"x/1"_s, u"Lost key"_s, DownloadStatus::Ready);
    // Writing no value removes the key from the store the app shares. The record still says Ready,
    // so the player has to look for the key itself and not go by the status.
    qvtest::awaitTask(store.write(OfflineStore::keyName(offline->owner(), u"x/1"_s), std::nullopt));
    show();
    go(u"/downloads/x%2F1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"offline-notice"_s)); }));
    EXPECT_EQ(find(u"offline-notice"_s)->property("text").toString(), u"Download it again to watch it."_s);

    go(u"/downloads/nothing"_s);
    // go() has waited for the page change, so this is the notice of the new page although the name
    // is the same. An id without a record gets other words than a lost key, since downloading
    // again is no answer to it.
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"offline-notice"_s)); }));
    EXPECT_EQ(
        find(u"offline-notice"_s)->property("text").toString(), u"This download cannot be played here."_s);
}

} // namespace

namespace {

TEST_F(DownloadsViewsTest, TheButtonAsksForTheRenditionsAndDownloadsTheOneChosen)
{
    // The sizes check both units: 48 * 1048576 bytes is "48 MB", and 1610612736 is 1.5 *
    // 1073741824, so "1.5 GB". The larger size goes to the smaller rendition, so sorting by size
    // would not give the same order as sorting by quality.
    offerRenditions(QJsonArray{QJsonObject{{u"rendition"_s, u"720p"_s}, {u"bytes"_s, 48 * 1048576}},
                        QJsonObject{{u"rendition"_s, u"360p"_s}, {u"bytes"_s, 1610612736}}},
        300ms);
    // Set before the tap on a quality, which asks for the copy and begins fetching its segments.
    offerCopy();
    show();
    showButton(u"m1"_s);
    EXPECT_EQ(buttonText(), u"Download"_s);
    EXPECT_FALSE(find(u"download-video"_s)->property("active").toBool());

    // Asked as the sheet opens; it waits, then offers both in the backend's
    // order.
    click(u"download-video"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return sheetOpen(u"rendition-sheet"_s); }));
    // The 300 ms delay holds the answer back long enough for the loading state to be seen.
    EXPECT_TRUE(qvtest::isShown(find(u"loading"_s)));
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorVideoDownloadOptions"_s) == 1; }));
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"download-quality-360p"_s)); }));
    EXPECT_FALSE(qvtest::isShown(find(u"loading"_s)));
    EXPECT_EQ(
        find(u"download-options-heading"_s)->property("text").toString(), u"Download in which quality?"_s);
    EXPECT_EQ(texts(u"download-quality-720p"_s), QStringList{u"720p · 48 MB"_s});
    EXPECT_EQ(texts(u"download-quality-360p"_s), QStringList{u"360p · 1.5 GB"_s});
    // 720p was offered first and so has to stand above 360p.
    EXPECT_LT(find(u"download-quality-720p"_s)->y(), find(u"download-quality-360p"_s)->y());

    click(u"download-quality-360p"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !sheetOpen(u"rendition-sheet"_s); }));
    ASSERT_TRUE(qvtest::eventually([&] { return !sent(u"Quorvel_tutorDownloadVideo"_s).isEmpty(); }));
    // Looks into the request itself: the quality tapped must reach the backend, not the first one
    // in the list.
    EXPECT_EQ(sent(u"Quorvel_tutorDownloadVideo"_s)
                  .at(0)
                  .json()
                  .value(u"variables"_s)
                  .toObject()
                  .value(u"rendition"_s),
        u"360p"_s);
    ASSERT_TRUE(qvtest::eventually(
        [&] { return message() == u"Downloading. Watch it offline from Profile › Downloads."_s; }));
    // The button follows the download by itself: it was drawn without a record and is not made
    // again.
    ASSERT_TRUE(qvtest::eventually([&] { return buttonText() == u"Downloaded"_s; }));
    EXPECT_TRUE(find(u"download-video"_s)->property("active").toBool());
    EXPECT_EQ(find(u"download-video"_s)->property("iconName").toString(), u"download_done"_s);

    setLanguage(u"hi"_s);
    // The same button changes language in place, so its label has to be worked out anew when the
    // language changes.
    EXPECT_EQ(buttonText(), u"डाउनलोड हो गया"_s);
    setLanguage(u"en"_s);
}

TEST_F(DownloadsViewsTest, TheRenditionSheetSaysWhenThereIsNoneOrWhyItFailedAndADismissStartsNothing)
{
    // An empty list is a proper answer, not an error: the sheet stays open and its heading gives
    // the reason.
    offerRenditions(QJsonArray{});
    show();
    showButton(u"m1"_s);
    click(u"download-video"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"download-options-heading"_s)); }));
    EXPECT_EQ(find(u"download-options-heading"_s)->property("text").toString(),
        u"This video is not ready to download yet."_s);
    EXPECT_FALSE(find(u"download-quality-720p"_s));
    // The language changes while the sheet is open, so the heading has to follow without being
    // opened again.
    setLanguage(u"hi"_s);
    EXPECT_EQ(find(u"download-options-heading"_s)->property("text").toString(),
        u"यह वीडियो अभी डाउनलोड के लिए तैयार नहीं है।"_s);
    setLanguage(u"en"_s);
    QTest::keyClick(view.get(), Qt::Key_Escape);
    ASSERT_TRUE(qvtest::eventually([&] { return !sheetOpen(u"rendition-sheet"_s); }));

    // The next tap has to ask the backend again; a sheet that kept the empty list would never show
    // this error.
    answers.insert(u"Quorvel_tutorVideoDownloadOptions"_s,
        Answer::businessError(u"Only videos can be downloaded."_s, u"Quorvel_tutorVideoDownloadOptions"_s));
    click(u"download-video"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"download-options-error"_s)); }));
    EXPECT_EQ(
        find(u"download-options-error"_s)->property("text").toString(), u"Only videos can be downloaded."_s);
    // Error and heading exclude each other, or the sheet would also say that the video is not
    // ready.
    EXPECT_FALSE(qvtest::isShown(find(u"download-options-heading"_s)));
    QTest::keyClick(view.get(), Qt::Key_Escape);
    ASSERT_TRUE(qvtest::eventually([&] { return !sheetOpen(u"rendition-sheet"_s); }));
    // A download started by mistake would begin after the sheet closes. This pause gives its
    // request time to arrive, so that the count of 0 means something.
    QTest::qWait(100);
    EXPECT_EQ(asked.value(u"Quorvel_tutorDownloadVideo"_s), 0);
    EXPECT_EQ(buttonText(), u"Download"_s);
}

TEST_F(DownloadsViewsTest, TheButtonOfADownloadShowsItsStateAndOffersWhatItAllows)
{
    // `rows` holds the names of the rows expected, in the order in which the loop below looks for
    // them.
    struct Case
    {
        QString id;
        DownloadStatus status;
        std::optional<QString> error;
        QString label;
        QString icon;
        QStringList rows;
    };
    // The paused one carries no error on purpose: with the offline error it would be resumed on
    // loading and its label would not stay "Paused".
    const Case cases[] = {
        {u"p"_s, DownloadStatus::Paused, std::nullopt, u"Paused"_s, u"pause_circle"_s,
            {u"download-resume"_s, u"download-delete"_s}},
        {u"f"_s, DownloadStatus::Failed, u"Disk full"_s, u"Download failed"_s, u"error_outline"_s,
            {u"download-resume"_s, u"download-delete"_s}},
        {u"r"_s, DownloadStatus::Ready, std::nullopt, u"Downloaded"_s, u"download_done"_s,
            {u"download-watch"_s, u"download-delete"_s}},
    };
    // The downloads are written before the window opens, so that they are found by the app's first
    // load.
    for (const Case &c : cases)
        add(c.id, c.label + u" lesson"_s, c.status, c.error);
    show();
    for (const Case &c : cases) {
        showButton(c.id);
        ASSERT_TRUE(qvtest::eventually([&] { return buttonText() == c.label; }))
            << buttonText().toStdString();
        EXPECT_EQ(find(u"download-video"_s)->property("iconName").toString(), c.icon);
        click(u"download-video"_s);
        ASSERT_TRUE(qvtest::eventually([&] { return sheetOpen(u"download-actions-sheet"_s); }));
        QStringList rows;
        // Names are tried in a fixed order and the shown ones kept, so one comparison covers both
        // missing and surplus rows. For the paused download, resume and delete remain.
        for (const QString &name :
            {u"download-watch"_s, u"download-pause"_s, u"download-resume"_s, u"download-delete"_s}) {
            if (qvtest::isShown(find(name)))
                rows << name;
        }
        EXPECT_EQ(rows, c.rows) << c.label.toStdString();
        // Trying again uses the same row as resuming; the text alone tells them apart.
        if (c.status == DownloadStatus::Failed) {
            EXPECT_EQ(find(u"download-resume"_s)->property("text").toString(), u"Try again"_s);
        }
        // The sheet is closed before the next round, which destroys this button and makes another.
        QTest::keyClick(view.get(), Qt::Key_Escape);
        ASSERT_TRUE(qvtest::eventually([&] { return !sheetOpen(u"download-actions-sheet"_s); }));
    }

    // "Watch offline" opens the offline player of the finished one.
    click(u"download-video"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"download-watch"_s)); }));
    click(u"download-watch"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return app->router()->location() == u"/downloads/r"_s; }));
}

TEST_F(DownloadsViewsTest, DeletingAsksFirstAndACancelKeepsTheDownload)
{
    // The slash in the id checks that list rows and the delete work with the id as it is, not with
    // its encoded form.
    add(u"x/1"_s, u"Reading graphs"_s, DownloadStatus::Ready);
    show();
    go(u"/downloads"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"download-x/1"_s)); }));
    click(u"download-more-x/1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"download-delete"_s)); }));
    EXPECT_EQ(find(u"download-delete"_s)->property("text").toString(), u"Delete download"_s);

    click(u"download-delete"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"confirm-no"_s)); }));
    // The question is searched for in the whole window, since a dialog need not lie inside the
    // page.
    const QStringList question = qvtest::visibleTexts(view->contentItem());
    EXPECT_TRUE(question.contains(u"Delete \"Reading graphs\" from this device?"_s))
        << question.join(u'|').toStdString();
    EXPECT_TRUE(question.contains(u"Delete download"_s));
    click(u"confirm-no"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !qvtest::isShown(find(u"confirm-no"_s)); }));
    // The row is still there after the question has closed, so asking alone removes nothing.
    EXPECT_TRUE(qvtest::isShown(find(u"download-x/1"_s)));

    // The way is gone through again from the row's menu, this time to a yes.
    click(u"download-more-x/1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"download-delete"_s)); }));
    click(u"download-delete"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"confirm-yes"_s)); }));
    click(u"confirm-yes"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(find(u"downloads-empty"_s)); }));
    // The list could be empty with the files still there, so the folder itself is checked: a
    // delete has to free the space.
    EXPECT_FALSE(QDir(offline->dirOf(u"x/1"_s)).exists());
}

} // namespace
