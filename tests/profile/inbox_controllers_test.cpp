/*
 * Runs the notifications, devices, exams list and exam form controllers without their screens.
 * Inbox and device data come from a loopback backend through DataProviders, while writes are fake
 * coroutines that count or record calls and can be made to fail. A test hands the controller its
 * dependencies with use, waits until the first load is done, acts, then checks messages, routes
 * and how often a list was fetched. The fakes never suspend, so the effects of a write can be
 * checked right after the call, whereas a new fetch has to be waited for. The last test covers the
 * sign-out texts, which need none of this.
 */
#include "data/data_providers.h"
#include "eventually.h"
#include "fake_clock.h"
#include "features/profile/devices_controller.h"
#include "features/profile/exam_form_controller.h"
#include "features/profile/my_exams_screen_controller.h"
#include "features/profile/notifications_controller.h"
#include "features/profile/signed_out_texts.h"
#include "print_qstring.h"
#include "root_field_backend.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The id doubles as the title, as tests only tell items apart by id, kind and read state.
QJsonObject inboxTestItem(const QString &id, const QString &kind, bool read)
{
    return {{u"id"_s, id}, {u"kind"_s, kind}, {u"title"_s, id}, {u"read"_s, read},
        {u"at"_s, u"2001-09-08T10:00:00Z"_s}};
}

// The space in "course 1" and the slash in "mat/1" are deliberate: both must be escaped when the
// notice opens its lesson.
QJsonObject inboxTestComment(const QString &id, bool unread)
{
    return {{u"id"_s, id}, {u"courseId"_s, u"course 1"_s}, {u"materialId"_s, u"mat/1"_s},
        {u"materialTitle"_s, u"Graphs"_s}, {u"body"_s, u"Why?"_s}, {u"unread"_s, unread},
        {u"lastAt"_s, u"2001-09-08T10:00:00Z"_s},
        {u"replies"_s,
            QJsonArray{QJsonObject{{u"id"_s, u"r1"_s}, {u"author"_s, u"STAFF"_s}, {u"body"_s, u"Because."_s},
                {u"at"_s, u"2001-09-08T11:00:00Z"_s}}}}};
}

MyExam inboxTestExam(const QString &id, bool personal)
{
    MyExam exam;
    exam.id = id;
    exam.name = id;
    exam.personal = personal;
    return exam;
}

// The screens' controllers over a loopback backend (the inbox and devices
// lists) or a state of their own (the exams), with fake writes.
class InboxControllersTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    // The destructor body runs before the members are destroyed, so requests still under way can
    // finish while network, api and data exist. Without the wait a reply could arrive for objects
    // already gone.
    ~InboxControllersTest() override
    {
        qvtest::eventually([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }

    // Makes a fake write that adds to the caller's counter, then fails if asked to. The counter is
    // held by reference and must outlive the controller that keeps the function, so tests declare
    // it first.
    std::function<QCoro::Task<>()> counted(int &calls, bool fails = false)
    {
        return [&calls, fails]() -> QCoro::Task<> {
            // Counted before the throw, so a refused call still shows up in the number.
            ++calls;
            if (fails)
                throw std::runtime_error("refused");
            // This statement makes the lambda a coroutine, so the throw above is kept in the task
            // and reaches whoever awaits it.
            co_return;
        };
    }

    // Members are built in this order: api needs config and network, and config needs the server
    // from the base class. Moving api up would use them before they exist.
    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network, {}));
    DataProviders data{[this] { return api; }};
    QStringList messages;
    QStringList pushed;
};

} // namespace

TEST_F(InboxControllersTest, MarkAllReadWithOnlyRepliesUnreadReadsTheCommentsAndNotTheInbox)
{
    // The reply item is the inbox's only unread one, and the backend counts
    // it with the comments: nothing in the inbox itself is unread.
    answer(u"Quorvel_tutorMyInbox"_s,
        QJsonObject{{u"items"_s,
                        QJsonArray{inboxTestItem(u"reply"_s, u"COMMENT_REPLY"_s, false),
                            inboxTestItem(u"news"_s, u"NEWS"_s, true)}},
            {u"unread"_s, 0}});
    answer(u"Quorvel_tutorMyComments"_s, QJsonArray{inboxTestComment(u"c1"_s, true)});
    int inboxReads = 0;
    int commentReads = 0;
    NotificationsController controller;
    controller.use({.data = &data,
        .push = [this](const QString &route) { pushed.append(route); },
        .readInbox = counted(inboxReads),
        .readComments = counted(commentReads),
        .showMessage = [this](const QString &text) { messages.append(text); }});
    ASSERT_TRUE(qvtest::eventually([&] { return controller.ready(); }));
    // Two inbox items arrive, but the COMMENT_REPLY one isn't listed among the updates, leaving
    // only the news. The comment itself is the single notice, and unreadTotal is 0 from the inbox
    // plus 1 from the comments.
    EXPECT_EQ(controller.updates().size(), 1);
    ASSERT_EQ(controller.notices().size(), 1);
    EXPECT_EQ(controller.unreadTotal(), 1);

    // Taken before readAll, so that exactly one more fetch can be checked however many the first
    // load needed.
    const int inboxAsked = asked.value(u"Quorvel_tutorMyInbox"_s);
    controller.readAll();
    EXPECT_EQ(commentReads, 1);
    EXPECT_EQ(inboxReads, 0);
    EXPECT_TRUE(messages.isEmpty());
    // Then both lists and the unread count are asked again.
    ASSERT_TRUE(qvtest::eventually([&] { return !controller.refreshing(); }));
    EXPECT_EQ(asked.value(u"Quorvel_tutorMyInbox"_s), inboxAsked + 1);

    // A reply opens its lesson with both ids encoded.
    controller.openNotice(u"c1"_s);
    EXPECT_EQ(pushed, QStringList{u"/material/mat%2F1?course=course%201"_s});
}

TEST_F(InboxControllersTest, MarkAllReadReadsTheInboxWhenItCountsUnreadAndTellsAFailure)
{
    // The inbox counts 1 unread and there are no comments, so only the inbox write may run, and it
    // is set to fail.
    answer(u"Quorvel_tutorMyInbox"_s,
        QJsonObject{{u"items"_s, QJsonArray{inboxTestItem(u"news"_s, u"NEWS"_s, false)}}, {u"unread"_s, 1}});
    answer(u"Quorvel_tutorMyComments"_s, QJsonArray{});
    int inboxReads = 0;
    int commentReads = 0;
    NotificationsController controller;
    controller.use({.data = &data,
        .readInbox = counted(inboxReads, true),
        .readComments = counted(commentReads),
        .showMessage = [this](const QString &text) { messages.append(text); }});
    ASSERT_TRUE(qvtest::eventually([&] { return controller.ready(); }));
    EXPECT_EQ(controller.unreadTotal(), 1);
    controller.readAll();
    EXPECT_EQ(inboxReads, 1);
    EXPECT_EQ(commentReads, 0);
    // The failure becomes a general message, and unreadTotal stays at 1 because nothing was marked
    // as read.
    EXPECT_EQ(messages, QStringList{u"Something went wrong."_s});
    EXPECT_EQ(controller.unreadTotal(), 1);
}

TEST_F(InboxControllersTest, TheInboxFailingAloneShowsTheRepliesUnderACard)
{
    // Only the comments get an answer; the inbox request has none here and so fails. The comment
    // is already read, which must not keep it off the page.
    answer(u"Quorvel_tutorMyComments"_s, QJsonArray{inboxTestComment(u"c1"_s, false)});
    NotificationsController controller;
    controller.use({.data = &data});
    // ready turns true although one of the two lists failed. The failure is reported by
    // inboxFailed alone, and pageError stays clear because there are still replies to show.
    ASSERT_TRUE(qvtest::eventually([&] { return controller.ready(); }));
    EXPECT_TRUE(controller.inboxFailed());
    EXPECT_FALSE(controller.pageError().failed());
    EXPECT_FALSE(controller.empty());
    EXPECT_EQ(controller.notices().size(), 1);
}

TEST_F(InboxControllersTest, OnlyAnotherDeviceSignsOutAndTheListIsAskedAgain)
{
    // No device limit is sent, so the text checked below relies on the default of 2.
    answer(u"Quorvel_tutorMyDevices"_s,
        QJsonObject{{u"devices"_s,
            QJsonArray{
                QJsonObject{{u"deviceId"_s, u"mine"_s}, {u"platform"_s, u"LINUX"_s}, {u"thisDevice"_s, true}},
                QJsonObject{{u"deviceId"_s, u"phone"_s}, {u"deviceModel"_s, u"Redmi"_s}}}}});
    QStringList signedOut;
    // Read by the fake at each call, so flipping it later turns the same controller's second
    // attempt into a success.
    bool refuse = true;
    DevicesController controller;
    controller.use({.data = &data,
        .signOut = [&](QString deviceId) -> QCoro::Task<> {
            signedOut.append(deviceId);
            if (refuse)
                throw std::runtime_error("refused");
            co_return;
        },
        .showMessage = [this](const QString &text) { messages.append(text); }});
    ASSERT_TRUE(qvtest::eventually([&] { return controller.hasValue(); }));
    EXPECT_EQ(controller.limitText(),
        u"Your coaching allows 2 devices at a time. Signing in on another one signs out the device you used "
        "least recently."_s);
    ASSERT_EQ(controller.devices().size(), 2);
    EXPECT_EQ(controller.devices().first().platform, u"Linux computer"_s);

    // The entry marked thisDevice is left alone: the fake records no call.
    controller.signOut(u"mine"_s);
    EXPECT_TRUE(signedOut.isEmpty());

    const int listed = asked.value(u"Quorvel_tutorMyDevices"_s);
    controller.signOut(u"phone"_s);
    EXPECT_EQ(messages, QStringList{u"Something went wrong."_s});
    // busy has to be cleared after a refusal, or the device could not be tried again. The list
    // isn't fetched again either, as nothing changed.
    EXPECT_FALSE(controller.devices().last().busy);
    EXPECT_EQ(asked.value(u"Quorvel_tutorMyDevices"_s), listed);

    refuse = false;
    controller.signOut(u"phone"_s);
    // The id appears twice, once for the refused attempt and once for the accepted one. Only the
    // second leads to a new fetch of the list.
    EXPECT_EQ(signedOut, (QStringList{u"phone"_s, u"phone"_s}));
    EXPECT_EQ(messages.last(), u"Device signed out."_s);
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorMyDevices"_s) == listed + 1; }));
}

TEST_F(InboxControllersTest, ABackendWithoutDevicesIsNotAnError)
{
    // The backend answers that it doesn't know the field. The controller treats that as a loaded
    // value with unavailable set, not as an error to show.
    answers.insert(u"Quorvel_tutorMyDevices"_s,
        Answer::graphqlError(u"The field `Quorvel_tutorMyDevices` does not exist."_s));
    DevicesController controller;
    controller.use({.data = &data});
    ASSERT_TRUE(qvtest::eventually([&] { return controller.hasValue(); }));
    EXPECT_TRUE(controller.unavailable());
    EXPECT_FALSE(controller.error().failed());
}

TEST_F(InboxControllersTest, FiveOwnExamsGiveTheLimitMessageAndFourOpenTheForm)
{
    // One coaching exam and four own ones make five entries, yet only the four count towards the
    // limit, so add is still allowed.
    QList<MyExam> list{inboxTestExam(u"coaching"_s, false)};
    for (int i = 0; i < 4; ++i)
        list.append(inboxTestExam(u"own-%1"_s.arg(i), true));
    QueryOf<std::optional<QList<MyExam>>> exams([&list]() -> QCoro::Task<std::optional<QList<MyExam>>> {
        // A copy: QCoro moves from whatever `co_return` names.
        std::optional<QList<MyExam>> copy = list;
        co_return copy;
    });
    ASSERT_TRUE(qvtest::eventually([&] { return exams.hasValue(); }));
    MyExamsScreenController controller;
    controller.use({.exams = &exams, .showMessage = [this](const QString &text) { messages.append(text); }});
    int opened = 0;
    // The controller opens no form itself; it emits addAllowed, and the counter stands in for the
    // screen that would react.
    QObject::connect(&controller, &MyExamsScreenController::addAllowed, [&] { ++opened; });

    controller.add();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(messages.isEmpty());

    list.append(inboxTestExam(u"own-5"_s, true));
    // The query holds its own copy, so appending to list isn't enough; setValue passes the fifth
    // own exam on. The next add then leaves opened at 1 and gives the message instead.
    exams.setValue(list);
    controller.add();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(messages, QStringList{u"You can add up to 5 exams of your own."_s});

    // A backend without personal exams offers no adding.
    exams.setValue(std::nullopt);
    EXPECT_FALSE(controller.canAdd());
    EXPECT_TRUE(controller.empty());
}

TEST_F(InboxControllersTest, TheFormSendsTheDayKeyAndTrimmedNameAndKeepsItsInputWhenRefused)
{
    struct Sent
    {
        QString date;
        std::optional<QString> id;
        QString name;
    };
    // Declared before the form, as are refuse and the other captured state the save function uses,
    // so they outlive it.
    QList<Sent> sent;
    bool refuse = true;
    ExamFormController form;
    form.use({.save = [&](QString date, std::optional<QString> id, QString name) -> QCoro::Task<> {
                  sent.append({date, id, name});
                  if (refuse)
                      throw std::runtime_error("refused");
                  co_return;
              },
        .today = [] { return QDate(2028, 2, 29); }});
    int saved = 0;
    int failed = 0;
    QObject::connect(&form, &ExamFormController::saved, [&] { ++saved; });
    QObject::connect(&form, &ExamFormController::failed, [&] { ++failed; });

    // Starting with nothing means a new exam. With today fixed at 29 February 2028, the latest day
    // is 28 February 2033 and the picker opens on today.
    form.start({}, {}, {});
    EXPECT_EQ(form.latest(), QDate(2033, 2, 28));
    EXPECT_EQ(form.pickerStart(), QDate(2028, 2, 29));
    form.setName(u"  Boards  "_s);
    // A name alone can't be saved; the day set next completes the form.
    EXPECT_FALSE(form.canSave());
    form.setDay(QDate(2028, 3, 5));
    ASSERT_TRUE(form.canSave());

    form.save();
    ASSERT_EQ(sent.size(), 1);
    // The day travels as a year-month-day key with zeros filled in, so 5 March becomes
    // "2028-03-05". A new exam sends no id.
    EXPECT_EQ(sent[0].date, u"2028-03-05"_s);
    EXPECT_EQ(sent[0].id, std::nullopt);
    EXPECT_EQ(sent[0].name, u"Boards"_s);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(form.saving());
    // Only the sent name is trimmed. The form keeps what was typed, spaces included, and saving is
    // false again so the student can retry.
    EXPECT_EQ(form.name(), u"  Boards  "_s);

    // Editing sends the exam's id; a stored day before today opens the picker on today.
    refuse = false;
    form.start(u"own-1"_s, u"Mock"_s, u"2028-02-01"_s);
    EXPECT_EQ(form.day(), QDate(2028, 2, 1));
    EXPECT_EQ(form.pickerStart(), QDate(2028, 2, 29));
    form.save();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].id, std::optional(u"own-1"_s));
    // The picker's fallback to today is only where it opens. Saving without picking sends the
    // stored past day unchanged.
    EXPECT_EQ(sent[1].date, u"2028-02-01"_s);
    EXPECT_EQ(saved, 1);
}

TEST(SignedOutReasons, AllDevicesReadsAsStaffAndAnUnknownReasonAsPlainlySignedOut)
{
    const QString staff = u"Your coaching signed you out on this phone."_s;
    const QString plain = u"You are signed out on this phone."_s;
    // Reasons are matched exactly, so lower-case "staff" gets the plain text, as does a null
    // reason.
    const QList<std::pair<QString, QString>> cases{
        {u"STAFF"_s, staff},
        {u"ALL_DEVICES"_s, staff},
        {u"LIMIT"_s, u"You were signed out because your account was opened on another phone."_s},
        {u"STUDENT"_s, u"This phone was signed out from your other device."_s},
        {u"staff"_s, plain},
        {QString(), plain},
    };
    for (const auto &[reason, text] : cases)
        EXPECT_EQ(SignedOutTexts::reason(reason, u"en"_s), text) << reason.toStdString();
}
