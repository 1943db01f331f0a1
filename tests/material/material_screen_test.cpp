// The material screen's controller against a loopback backend: the view an
// opened record gets, the renewal timer on the server's clock, the study time
// and recent item it leaves, and the opener routes that leave nothing.
#include "print_qstring.h"

#include "api/study_api.h"
#include "await_task.h"
#include "eventually.h"
#include "fake_clock.h"
#include "features/material/material_screen_controller.h"
#include "features/material/reader_controller.h"
#include "root_field_backend.h"
#include "session/app_lifecycle.h"
#include "session/memory_key_value_store.h"
#include "session/store_keys.h"
#include "usage/screen_areas.h"
#include "usage/study_log_controller.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The root field of the usual open operation, used as the key both for the answer to give and for
// the count in `asked`.
const QString openField = u"Quorvel_tutorOpenMaterial"_s;
const QDateTime serverTime = qvtest::fakeDateStart();
const QDate studyDay = serverTime.date();

// A record of four pages in which only the expiry varies, so reaching page 3 makes a progress of
// 0.75.
QJsonObject pagesRecord(const QDateTime &expiresAt)
{
    return {{u"materialId"_s, u"notes-1"_s}, {u"title"_s, u"Kinematics notes"_s}, {u"kind"_s, u"PDF"_s},
        {u"pageCount"_s, 4}, {u"pageUrl"_s, u"/pages/notes-1?sig=a"_s},
        {u"expiresAt"_s, expiresAt.toString(Qt::ISODate)}, {u"watermark"_s, u"Asha · 3210"_s}};
}

// A page picture: white with a black square in its middle third.
QByteArray pagePicture()
{
    // The square covers x 100 to 200 of 300 and y 150 to 250 of 400. The aspect expected after
    // cropping is worked out from these numbers, so they have to change together.
    QImage picture(300, 400, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The painter is a temporary and ends with this statement, before the picture is saved.
    QPainter(&picture).fillRect(QRect(100, 150, 100, 100), Qt::black);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Runs the real controller against a loopback server, with time that moves only when a test moves
// it: `serverNow` for expiry, `elapsed` for study time. Tests set an answer, call `open` or
// `retry`, and wait for the phase or a count.
class MaterialScreenTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    MaterialScreenTest()
    {
        // Page pictures beside the GraphQL answers.
        server.setHandler([this](const FixtureServer::Request &request) {
            // Page requests are noted before they are answered. `pageAnswer` is read at each
            // request, so a test can replace it after the handler is set.
            if (request.path.startsWith(u"/pages/"_s)) {
                pageRequests.append(request.query);
                return pageAnswer(request);
            }
            // The operation is told by the first word in the query that starts with
            // `Quorvel_tutor`.
            static const QRegularExpression root(u"(Quorvel_tutor\\w+)"_s);
            const QString field = root.match(request.json().value(u"query").toString()).captured(1);
            ++asked[field];
            // A field without a prepared answer gets an error that names it, so the screen does
            // not wait for a reply that never comes.
            return answers.value(field, Answer::graphqlError(u"no answer for "_s + field));
        });
    }
    ~MaterialScreenTest() override
    {
        // The screen goes first, as it holds pointers to the log, the areas and the lifecycle.
        // Replies still under way are then given time to finish before `network` is destroyed.
        screen.reset();
        qvtest::eventually([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }

    void open(
        const QString &materialId = u"notes-1"_s, const QString &course = {}, const QVariantMap &opener = {})
    {
        // Replaces the screen of an earlier `open`. The old one is destroyed once the new one is
        // built, before the new one gets its id.
        screen = std::make_unique<MaterialScreenController>();
        screen->setMaterialId(materialId);
        screen->setCourse(course);
        screen->setOpener(opener);
        // The functions read the fixture's members when called, so a later change to `serverNow`,
        // `elapsed` or `courses` reaches a screen that is already open.
        screen->use({
            .api = [this] { return StudyApi::create(GraphqlClient(config, network)); },
            .studyLog = &log,
            .areas = &areas,
            .lifecycle = &lifecycle,
            .courses = [this] { return courses; },
            .serverNow = [this] { return serverNow; },
            .localNow = [] { return QDateTime(studyDay, QTime(15, 30)); },
            .elapsedMs = [this] { return elapsed; },
            .resolve = [this](const QString &address) { return config.resolve(address); },
            .openLink = [this](QUrl address) -> QCoro::Task<bool> {
                // The address is only noted and reported as opened; no browser starts.
                opened.append(address);
                co_return true;
            },
            .openNoteLink = [this](QUrl address) -> QCoro::Task<bool> {
                opened.append(address);
                co_return true;
            },
        });
    }
    bool openedTimes(int count)
    {
        // The count rises when the request arrives, before its answer has reached the screen, so
        // the phase is checked as well. During a renewal the phase may stay Shown throughout;
        // tests that renew wait for a further sign.
        return qvtest::eventually([&] {
            return asked.value(openField) >= count
                && screen->phase() != MaterialScreenController::Phase::Loading;
        });
    }
    // Whole seconds, while `studiedMs` counts milliseconds. A day without an entry gives 0.
    qint64 studiedToday() const { return log.log().days.value(StudyLog::dayKey(studyDay)); }
    // Opens a document of two pages whose address holds for ten minutes;
    // its record.
    QJsonObject openTwoPages()
    {
        // The record is returned so that a test can change its address and expiry and answer with
        // it as a renewal.
        QJsonObject record = pagesRecord(serverTime.addSecs(600));
        record.insert(u"pageCount"_s, 2);
        answer(openField, record);
        open();
        return record;
    }

    // The base class is built before the members, so the server already has its address here.
    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    MemoryKeyValueStore store;
    // Refers to `store`, which therefore has to be declared before it.
    StudyLogController log{store, [] { return QDateTime(studyDay, QTime(15, 30)); }};
    ScreenAreas areas;
    AppLifecycle lifecycle;
    std::optional<QList<MyCourse>> courses;
    QDateTime serverNow = serverTime;
    // Milliseconds on a clock that stands still until a test adds to it.
    qint64 elapsed = std::chrono::milliseconds(qvtest::fakeClockStart).count();
    QList<QUrl> opened;
    QList<QUrlQuery> pageRequests;
    std::function<Answer(const FixtureServer::Request &)> pageAnswer
        = [](const FixtureServer::Request &) { return Answer::raw(200, pagePicture()); };
    std::unique_ptr<MaterialScreenController> screen;
};

TEST_F(MaterialScreenTest, EachRecordGetsItsView)
{
    using View = MaterialScreenController::View;
    // Records with several sources show which one wins: pages before video, video before YouTube,
    // YouTube before a body, a body before a link. A record with none of them is still Shown, with
    // the Empty view. The same video is a Lesson by itself and a PlainVideo when opened from the
    // gallery.
    const struct
    {
        QJsonObject record;
        QVariantMap opener;
        View view;
    } cases[] = {
        {{{u"pageUrl"_s, u"demo:pages"_s}, {u"videoUrl"_s, u"/v.m3u8"_s}}, {}, View::Reader},
        {{{u"videoUrl"_s, u"/v.m3u8"_s}, {u"youtubeVideoId"_s, u"yt"_s}}, {}, View::Lesson},
        {{{u"videoUrl"_s, u"/v.m3u8"_s}}, {{u"kind"_s, u"galleryVideo"_s}, {u"itemId"_s, u"g-1"_s}},
            View::PlainVideo},
        {{{u"youtubeVideoId"_s, u"yt"_s}, {u"body"_s, u"<p>x</p>"_s}}, {}, View::YoutubeLesson},
        {{{u"body"_s, u"<p>x</p>"_s}, {u"url"_s, u"https://a.example/"_s}}, {}, View::Note},
        {{{u"url"_s, u"https://a.example/"_s}}, {}, View::Link},
        {{}, {}, View::Empty},
    };
    for (const auto &row : cases) {
        QJsonObject record = row.record;
        record.insert(u"materialId"_s, u"m-1"_s);
        record.insert(u"title"_s, u"A material"_s);
        answer(openField, record);
        // Both operations get the record, since the opener decides which of them is asked.
        answer(u"Quorvel_tutorOpenGalleryVideo"_s, record);
        open(u"m-1"_s, {}, row.opener);
        // `openedTimes` would not do here: the gallery row is counted under another field.
        ASSERT_TRUE(qvtest::eventually([&] {
            return screen->phase() != MaterialScreenController::Phase::Loading;
        })) << QJsonDocument(record).toJson().toStdString();
        EXPECT_EQ(screen->phase(), MaterialScreenController::Phase::Shown);
        EXPECT_EQ(screen->view(), row.view) << QJsonDocument(record).toJson().toStdString();
        asked.clear();
    }
    // The gallery's record came through its own operation.
    EXPECT_EQ(sent(u"Quorvel_tutorOpenGalleryVideo"_s).size(), 1);
}

TEST_F(MaterialScreenTest, PagesRenewThirtySecondsBeforeTheyExpireOnTheServersClock)
{
    // The device's clock is far ahead: only the server's time counts.
    answer(openField, pagesRecord(serverTime.addSecs(600)));
    open();
    ASSERT_TRUE(openedTimes(1));
    EXPECT_TRUE(screen->renewPending());
    // 600 s to the expiry less 30 s.
    EXPECT_EQ(screen->renewIntervalMs(), 570'000);
    // Asking for page 2 also fixes its address, which the check after the renewal relies on.
    EXPECT_EQ(screen->pages().page(2), config.resolve(u"/pages/notes-1?sig=a&page=2"_s));

    // An address about to expire waits 5 s; the renewal's new base serves the
    // pages not yet asked for, and asked ones keep theirs until forgotten.
    QJsonObject renewed = pagesRecord(serverTime.addSecs(20));
    renewed.insert(u"pageUrl"_s, u"/pages/notes-1?sig=b"_s);
    answer(openField, renewed);
    // Opens the material again at once, without waiting for the timer.
    screen->retry();
    ASSERT_TRUE(openedTimes(2));
    // The phase does not tell when the new record has been taken in, but the interval does: 20 -
    // 30 is below the least delay, so it becomes 5 s.
    ASSERT_TRUE(qvtest::eventually([&] { return screen->renewIntervalMs() == 5'000; }));
    EXPECT_EQ(screen->pages().page(2), config.resolve(u"/pages/notes-1?sig=a&page=2"_s));
    EXPECT_EQ(screen->pages().page(3), config.resolve(u"/pages/notes-1?sig=b&page=3"_s));
    screen->pages().forget(2);
    EXPECT_EQ(screen->pages().page(2), config.resolve(u"/pages/notes-1?sig=b&page=2"_s));
}

TEST_F(MaterialScreenTest, VideosNeverRenewByTimerAndAFailedRenewalKeepsTheRecord)
{
    answer(openField,
        QJsonObject{{u"materialId"_s, u"v-1"_s}, {u"title"_s, u"Lesson"_s}, {u"kind"_s, u"VIDEO"_s},
            {u"videoUrl"_s, u"/media/lessons/v-1/master.m3u8"_s},
            {u"expiresAt"_s, serverTime.addSecs(60).toString(Qt::ISODate)}});
    open(u"v-1"_s);
    ASSERT_TRUE(openedTimes(1));
    // The record expires in 60 s, yet no timer runs, because it has a video and no pages.
    EXPECT_FALSE(screen->renewPending());
    EXPECT_EQ(areas.current(), ScreenArea::Video);
    EXPECT_EQ(screen->videoUrl(), config.resolve(u"/media/lessons/v-1/master.m3u8"_s).toString());

    answers.insert(openField, FixtureServer::Answer::raw(500, "down"));
    screen->retry();
    ASSERT_TRUE(openedTimes(2));
    // A failed renewal leaves the phase as it was, so there is no change to wait for. The test
    // makes sure that the second request was sent and lets the event loop run before it checks
    // that the old record stands.
    ASSERT_TRUE(qvtest::eventually([&] { return sent(openField).size() == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->phase(), MaterialScreenController::Phase::Shown);
    EXPECT_EQ(screen->title(), u"Lesson"_s);
}

TEST_F(MaterialScreenTest, StudyTimeCountsOnlyWhileAMaterialIsShownInAWindowInUse)
{
    answers.insert(openField, FixtureServer::Answer::raw(500, "down"));
    // The course id given to `open` is looked up in this list; title and subject of the recent
    // item come from it.
    courses = QList<MyCourse>{MyCourse{u"c-1"_s, u"Physics XI"_s, u"Physics"_s, {}, {}}};
    open(u"notes-1"_s, u"c-1"_s);
    ASSERT_TRUE(
        qvtest::eventually([&] { return screen->phase() == MaterialScreenController::Phase::Failed; }));
    // A minute on the error page is not study.
    elapsed += 60'000;
    // The study clock has to start when the material is shown, not when the screen opens.
    EXPECT_EQ(screen->studiedMs(), 0);

    answer(openField, pagesRecord(serverTime.addSecs(3600)));
    screen->retry();
    ASSERT_TRUE(
        qvtest::eventually([&] { return screen->phase() == MaterialScreenController::Phase::Shown; }));
    EXPECT_EQ(areas.current(), ScreenArea::Reading);
    elapsed += 120'000;
    lifecycle.setState(AppLifecycle::State::Hidden);
    elapsed += 600'000; // minimised
    lifecycle.setState(AppLifecycle::State::Resumed);
    elapsed += 30'000;
    // 120 s before the window was hidden and 30 s after it came back; the 600 s between them are
    // left out.
    EXPECT_EQ(screen->studiedMs(), 150'000);
    // Page 3 of 4 becomes the progress of 0.75 in the recent item.
    screen->reportPage(3);

    // Leaving the screen is what writes the recent item. The write may finish later, so the log is
    // waited for, while the area is given back at once.
    screen.reset();
    EXPECT_EQ(areas.current(), ScreenArea::Other);
    ASSERT_TRUE(qvtest::eventually([&] { return !log.log().recent.isEmpty(); }));
    EXPECT_EQ(studiedToday(), 150);
    const RecentItem recent = log.log().recent.first();
    EXPECT_EQ(recent.id, u"notes-1"_s);
    EXPECT_EQ(recent.courseTitle, u"Physics XI"_s);
    EXPECT_EQ(recent.subject, u"Physics"_s);
    EXPECT_DOUBLE_EQ(recent.progressValue(), 0.75);
    EXPECT_EQ(recent.kind, u"PDF"_s);
}

TEST_F(MaterialScreenTest, AHideWritesTheStudyTimeSoFarAsASaveTheEndWaitsFor)
{
    answer(openField, pagesRecord(serverTime.addSecs(3600)));
    open();
    ASSERT_TRUE(
        qvtest::eventually([&] { return screen->phase() == MaterialScreenController::Phase::Shown; }));
    // 90.6 s: the log takes the 90 whole seconds, and the 600 ms left over have to be kept for the
    // next write.
    elapsed += 90'600;
    // Set up before the window is hidden, so that a signal sent at once is not missed.
    QSignalSpy settled(&lifecycle.saves(), &PendingSaves::settled);
    lifecycle.setState(AppLifecycle::State::Hidden);
    EXPECT_EQ(studiedToday(), 90);
    // Either the write is already done and none is pending, or its end is waited for, at most 2 s.
    ASSERT_TRUE(lifecycle.saves().count() == 0 || settled.wait(2000));
    // Read from the store itself, to show that the time was written and not just held in memory.
    const std::optional<QString> stored = qvtest::awaitTask(store.read(StoreKeys::studyLog(std::nullopt)));
    ASSERT_TRUE(stored);
    EXPECT_EQ(StudyLog::fromJson(
                  QJsonDocument::fromJson(stored->toUtf8()).object(), QDateTime(studyDay, QTime(15, 30)))
                  .days.value(StudyLog::dayKey(studyDay)),
        90);

    // The part of a second left over counts on leaving.
    lifecycle.setState(AppLifecycle::State::Resumed);
    // 20.5 s and the 0.6 s left over make 21.1 s, so 21 more seconds are logged: 90 + 21 = 111.
    // Had the rest been dropped at the hide, it would be 110.
    elapsed += 20'500;
    screen.reset();
    ASSERT_TRUE(qvtest::eventually([&] { return !log.log().recent.isEmpty(); }));
    EXPECT_EQ(studiedToday(), 111);
}

TEST_F(MaterialScreenTest, AnOpenerRouteLeavesNoStudyTimeAndNoRecentItem)
{
    answer(u"Quorvel_tutorOpenNewsAttachment"_s,
        QJsonObject{{u"materialId"_s, u"att-1"_s}, {u"title"_s, u"Circular"_s}, {u"kind"_s, u"PDF"_s},
            {u"pageCount"_s, 1}, {u"pageUrl"_s, u"demo:pages"_s}});
    open(u"att-1"_s, {},
        {{u"kind"_s, u"newsAttachment"_s}, {u"postId"_s, u"p-1"_s}, {u"attachmentId"_s, u"att-1"_s}});
    ASSERT_TRUE(
        qvtest::eventually([&] { return screen->phase() == MaterialScreenController::Phase::Shown; }));
    EXPECT_TRUE(screen->demoPages());
    // The opener chooses the operation, so the usual one is not asked at all.
    EXPECT_EQ(asked.value(openField), 0);
    const QJsonObject variables
        = sent(u"Quorvel_tutorOpenNewsAttachment"_s).first().json().value(u"variables"_s).toObject();
    EXPECT_EQ(variables.value(u"postId"_s).toString(), u"p-1"_s);
    // A minute that would count for a material opened in the usual way.
    elapsed += 60'000;
    screen.reset();
    // Nothing is expected to happen, so there is nothing to wait for; the event loop runs twice to
    // give an unwanted write the chance to show.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.log().recent.isEmpty());
    EXPECT_TRUE(log.log().days.isEmpty());
}

TEST_F(MaterialScreenTest, APagePictureLongerThanAnyFailsAndTheNextPageStillLoads)
{
    openTwoPages();
    ASSERT_TRUE(openedTimes(1));
    pageAnswer = [&](const FixtureServer::Request &request) {
        // Page 1 never ends. It comes in blocks of 64 KiB, so 512 of them make the 32 MiB of the
        // limit.
        if (request.query.queryItemValue(u"page"_s) == u"1"_s)
            return Answer::endless(QByteArray(64 * 1024, 'p'));
        return Answer::raw(200, pagePicture());
    };
    ReaderController reader;
    reader.use({.network = &network, .serverNow = [this] { return serverNow; }, .chromeDelay = 10ms});
    // The reader is given a plain pointer. As a local of the test it is gone before the fixture
    // destroys the screen.
    reader.setScreen(screen.get());

    using Status = ReaderController::Status;
    // 32 MiB go through before the limit: waited for on the reader's own
    // signal, in an event loop that never sleeps.
    QSignalSpy statuses(&reader, &ReaderController::statusesChanged);
    reader.want(1, 800);
    reader.want(2, 800);
    // Each turn waits for one change of status. The loop ends when page 1 is no longer loading, or
    // when 60 s pass without a signal.
    while (reader.statusOf(1) == Status::Loading && statuses.wait(60'000)) { }
    EXPECT_EQ(reader.statusOf(1), Status::Failed);
    // Page 2 was asked for while page 1 was still loading; the failure of one must not stop the
    // other.
    ASSERT_TRUE(qvtest::eventually([&] { return reader.statusOf(2) == Status::Ready; }));
}

TEST_F(MaterialScreenTest, AFailedPageIsTriedAgainAsOftenAsAskedAndExpiredAddressesAreRenewedFirst)
{
    const QJsonObject record = openTwoPages();
    ASSERT_TRUE(openedTimes(1));
    // The first two answers for page 1 fail.
    int failures = 2;
    pageAnswer = [&](const FixtureServer::Request &request) {
        // The count goes down for page 1 only, as the page is compared first. From 2 it lets two
        // requests fail; the third finds 0 and gets the picture.
        if (request.query.queryItemValue(u"page"_s) == u"1"_s && failures-- > 0)
            return Answer::raw(500, "down");
        return Answer::raw(200, pagePicture());
    };
    ReaderController reader;
    reader.use({.network = &network, .serverNow = [this] { return serverNow; }, .chromeDelay = 10ms});
    reader.setScreen(screen.get());
    // The reader starts on page 1 of 2, and its bars hide by themselves.
    EXPECT_DOUBLE_EQ(screen->progress(), 0.5);
    ASSERT_TRUE(qvtest::eventually([&] { return !reader.chromeShown(); }));

    using Status = ReaderController::Status;
    reader.want(1, 800);
    ASSERT_TRUE(qvtest::eventually([&] { return reader.statusOf(1) == Status::Failed; }));
    reader.retry(1);
    // The retry shows as loading at once, before any answer, so the old failure cannot be taken
    // for a new one.
    EXPECT_EQ(reader.statusOf(1), Status::Loading);
    // Two requests on the server prove that the second failure came from a new load.
    ASSERT_TRUE(
        qvtest::eventually([&] { return reader.statusOf(1) == Status::Failed && pageRequests.size() == 2; }));
    reader.retry(1);
    ASSERT_TRUE(qvtest::eventually([&] { return reader.statusOf(1) == Status::Ready; }));
    EXPECT_EQ(reader.retriesOf(1), 2);
    EXPECT_EQ(asked.value(openField), 1); // not expired: the same address
    // Cropped to the square with 2 % margins: (0.3133..0.6867) × (0.355..0.645).
    EXPECT_NEAR(reader.aspectOf(1), (0.68667 - 0.31333) * 300 / ((0.645 - 0.355) * 400), 1e-3);

    // Past the expiry (on the server's clock) a retry opens the material
    // again and asks for the page at the new address.
    reader.want(2, 800);
    ASSERT_TRUE(qvtest::eventually([&] { return reader.statusOf(2) == Status::Ready; }));
    QJsonObject renewed = record;
    renewed.insert(u"pageUrl"_s, u"/pages/notes-1?sig=b"_s);
    renewed.insert(u"expiresAt"_s, serverTime.addSecs(7200).toString(Qt::ISODate));
    answer(openField, renewed);
    // 700 s is past the 600 s of the first address and well within the 7200 s of the renewed one.
    serverNow = serverTime.addSecs(700);
    reader.retry(2);
    // Page 2 was Ready before the retry, so its status alone would prove nothing; the retry count
    // is checked with it.
    ASSERT_TRUE(
        qvtest::eventually([&] { return reader.retriesOf(2) == 1 && reader.statusOf(2) == Status::Ready; }));
    EXPECT_EQ(asked.value(openField), 2);
    EXPECT_EQ(pageRequests.last().queryItemValue(u"sig"_s), u"b"_s);
    EXPECT_EQ(pageRequests.last().queryItemValue(u"page"_s), u"2"_s);

    // The desktop column: the page follows the scrolling; the zoom keeps
    // within 50 % and 250 %.
    reader.deskScrolled(1.5 * 1000, 1000);
    // The scroll offset is one and a half times the second number, which lands on page 2, the
    // last, so the progress is 2 / 2.
    EXPECT_EQ(reader.page(), 2);
    EXPECT_DOUBLE_EQ(screen->progress(), 1.0);
    for (int i = 0; i < 10; ++i)
        reader.zoomIn();
    // After ten steps the zoom stands exactly at its limit, not beyond it.
    EXPECT_DOUBLE_EQ(reader.deskZoom(), 2.5);
    for (int i = 0; i < 10; ++i)
        reader.zoomOut();
    EXPECT_DOUBLE_EQ(reader.deskZoom(), 0.5);
}

} // namespace
