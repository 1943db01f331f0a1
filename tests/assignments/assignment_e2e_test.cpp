// Handing in from the app's window against the sample backend program: a
// photo and a PDF picked for the projectile report, then a spoken answer to
// the speaking cue card recorded on GStreamer's test tone; both go up
// through the upload endpoint, and both stand as handed in afterwards.
#include "api/graphql_client.h"
#include "api/study_api.h"
#include "app.h"
#include "features/assignments/assignment_form.h"
#include "features/assignments/assignment_screen_controller.h"
#include "features/assignments/assignments_controller.h"
#include "media/media_picker.h"
#include "media/voice_recorder.h"
#include "providers.h"
#include "router.h"

#include "../app/sample_app_run.h"
#include "await_task.h"
#include "eventually.h"
#include "print_qstring.h"
#include "sample_backend_process.h"
#include "shown_item.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Limit for a single wait, not for the whole test.
constexpr int handInE2eLimitMs = 30'000;

// Takes the file by value so that it lives in the coroutine's own frame. The picker's methods can
// then stay plain functions that hand back this task, already holding the result.
QCoro::Task<std::optional<PickedFile>> handInE2ePicked(PickedFile file)
{
    co_return file;
}

// A photo of a page and a one-page PDF, as if the student picked them.
class HandInE2ePicker : public MediaPicker
{
public:
    // Ignores both the camera choice and the size limit, and encodes a small blank page as JPEG in
    // memory, so the test needs no image on disk.
    QCoro::Task<std::optional<PickedFile>> pickPhoto(bool, qint64) override
    {
        // A new QImage has undefined pixels until it is filled.
        QImage page(300, 400, QImage::Format_RGB32);
        page.fill(Qt::white);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        page.save(&buffer, "JPEG");
        return handInE2ePicked({bytes, u"page-1.jpg"_s});
    }
    QCoro::Task<std::optional<PickedFile>> pickPdf() override
    {
        return handInE2ePicked(
            {"%PDF-1.4\n1 0 obj << >> endobj\ntrailer << >>\n%%EOF\n"_ba, u"working.pdf"_s});
    }
};

// Presses the shown button named `name`.
bool handInE2ePress(QQuickView &view, const QString &name)
{
    // Set inside the wait below, so the button checked and pressed afterwards is the one the last
    // poll found. A button that never shows and one that is disabled both give false.
    QQuickItem *button = nullptr;
    if (!qvtest::eventually(
            [&] { return (button = qvtest::shownItem(view.contentItem(), name)) != nullptr; }))
        return false;
    return button->isEnabled() && QMetaObject::invokeMethod(button, "clicked");
}

// The page's controller for `assignmentId`, once it has loaded.
AssignmentScreenController *handInE2ePage(QQuickView &view, const QString &assignmentId)
{
    // Stays null when the wait runs out, which callers must check before using the page.
    AssignmentScreenController *found = nullptr;
    (void)qvtest::eventually(
        [&] {
            // More than one page controller can be alive under the window, as the test pushes one
            // assignment on top of another, so the id decides which one counts. A page still
            // loading is passed over until a later poll.
            for (AssignmentScreenController *page :
                view.contentItem()->findChildren<AssignmentScreenController *>()) {
                if (page->assignmentId() == assignmentId && page->loaded())
                    found = page;
            }
            return found != nullptr;
        },
        handInE2eLimitMs);
    return found;
}

// Asks the backend for the state. An assignment missing from the list counts as Pending, so it
// fails a check for Submitted instead of slipping through.
SubmissionState handInE2eState(StudyApi &api, const QString &assignmentId)
{
    for (const MyAssignment &assignment : qvtest::awaitTask(api.myAssignments())) {
        if (assignment.id == assignmentId)
            return assignment.state;
    }
    return SubmissionState::Pending;
}

} // namespace

TEST(AssignmentEndToEnd, HandsInPagesAndASpokenAnswer)
{
    // The spoken half records real AAC audio, so without an encoder the whole test is skipped,
    // file half included.
    if (DeviceVoiceRecorder::aacEncoder().isEmpty())
        GTEST_SKIP() << "No AAC encoder is installed.";
    // Declared before the run because the app's overrides keep a pointer to it, so it must be
    // destroyed after the app.
    HandInE2ePicker picker;
    qvtest::SampleAppRun run({.adjust = [&](AppScope::Overrides &o) {
        o.mediaPicker = &picker;
        o.voiceRecorder = [] {
            DeviceVoiceRecorder::Options options;
            // A live test source delivers sound at real speed, so the wait for two recorded
            // seconds below takes about two seconds.
            options.source = u"audiotestsrc is-live=true"_s;
            return std::make_shared<DeviceVoiceRecorder>(options);
        };
    }});
    SampleBackendProcess &backend = run.backend;
    QNetworkAccessManager &network = run.network;
    const SignIn &asha = run.student;
    StudentApp &app = *run.app;
    const std::unique_ptr<QQuickView> &view = run.view;

    // The projectile report takes files: a photo, then a PDF, then Submit.
    const QString report = u"asg-phy-projectile-report"_s;
    app.router()->push(u"/assignments/"_s + report);
    AssignmentScreenController *page = handInE2ePage(*view, report);
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->showForm());
    ASSERT_TRUE(handInE2ePress(*view, u"assignment-gallery"_s));
    // The press returns before the file is picked and uploaded. Waiting for the count and for the
    // form to be idle keeps the next press from coming while the first file is still on its way.
    ASSERT_TRUE(qvtest::eventually(
        [&] { return page->form()->pageCount() == 1 && !page->form()->busy(); }, handInE2eLimitMs));
    ASSERT_TRUE(handInE2ePress(*view, u"assignment-pdf"_s));
    ASSERT_TRUE(qvtest::eventually(
        [&] { return page->form()->pageCount() == 2 && !page->form()->busy(); }, handInE2eLimitMs));
    // Back with pages not handed in asks first; "Stay" keeps the page.
    EXPECT_TRUE(page->form()->hasUnsentWork());
    QQuickItem *screen = qvtest::shownItem(view->contentItem(), u"assignmentScreen"_s);
    ASSERT_TRUE(screen);
    QMetaObject::invokeMethod(screen, "back");
    ASSERT_TRUE(handInE2ePress(*view, u"confirm-no"_s));
    // The first dialog must be gone before the next attempt to leave, or the next press of
    // "confirm-no" could find the old dialog's button and prove nothing about the second one.
    EXPECT_TRUE(qvtest::eventually([&] { return !qvtest::shownItem(view->contentItem(), u"confirm-no"_s); }));
    EXPECT_EQ(app.router()->location(), u"/assignments/"_s + report);
    // So does a jump elsewhere, as the sidebar's links make.
    app.router()->go(u"/downloads"_s);
    ASSERT_TRUE(handInE2ePress(*view, u"confirm-no"_s));
    EXPECT_TRUE(qvtest::eventually([&] { return !qvtest::shownItem(view->contentItem(), u"confirm-no"_s); }));
    EXPECT_EQ(app.router()->location(), u"/assignments/"_s + report);
    // Both refused exits must leave the two attached files in place, as they are what gets
    // submitted next.
    EXPECT_EQ(page->form()->pageCount(), 2);
    ASSERT_TRUE(handInE2ePress(*view, u"assignment-submit"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return page->showMine(); }, handInE2eLimitMs));
    EXPECT_EQ(page->state(), int(SubmissionState::Submitted));
    const QVariantList handedIn = page->mineFiles();
    // The files come back in the order they were added, the photo first and the PDF second.
    ASSERT_EQ(handedIn.size(), 2);
    EXPECT_EQ(handedIn.at(0).toMap().value(u"kind"_s), u"image"_s);
    EXPECT_EQ(handedIn.at(1).toMap().value(u"kind"_s), u"pdf"_s);
    EXPECT_FALSE(page->form()->hasUnsentWork());

    // The speaking cue card: record, start at once, stop, Submit.
    const QString speaking = u"asg-ielts-speaking"_s;
    app.router()->push(u"/assignments/"_s + speaking);
    page = handInE2ePage(*view, speaking);
    ASSERT_TRUE(page);
    AssignmentForm *form = page->form();
    ASSERT_TRUE(handInE2ePress(*view, u"assignment-record"_s));
    // The task has preparation time. "Start now" cuts it short, so the test need not sit through
    // it.
    ASSERT_TRUE(qvtest::eventually([&] { return form->micName() == u"preparing"_s; }, handInE2eLimitMs));
    ASSERT_TRUE(handInE2ePress(*view, u"assignment-start-now"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return form->micName() == u"recording"_s; }, handInE2eLimitMs));
    ASSERT_TRUE(qvtest::eventually([&] { return form->seconds() >= 2; }, handInE2eLimitMs));
    ASSERT_TRUE(handInE2ePress(*view, u"assignment-stop"_s));
    ASSERT_TRUE(
        qvtest::eventually([&] { return form->pageCount() == 1 && !form->busy(); }, handInE2eLimitMs));
    // The page count alone does not prove the upload, since a recording that failed to go up stays
    // in the form as an unsent page.
    ASSERT_FALSE(form->pages().at(0).unsent);
    EXPECT_EQ(form->pages().at(0).file.name, u"recording-1.m4a"_s);
    ASSERT_TRUE(handInE2ePress(*view, u"assignment-submit"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return page->showMine(); }, handInE2eLimitMs));
    ASSERT_EQ(page->mineFiles().size(), 1);
    EXPECT_EQ(page->mineFiles().at(0).toMap().value(u"kind"_s), u"audio"_s);

    // Both stand under "Submitted" in the list, and on the backend.
    app.router()->go(u"/assignments"_s);
    AssignmentsController *list = nullptr;
    ASSERT_TRUE(qvtest::eventually(
        [&] {
            // Several list controllers may exist at once, so the last one found is used, and the
            // wait goes on until it has its data. The lookup is repeated on each poll because the
            // page is created some time after the jump.
            const QList<AssignmentsController *> lists
                = view->contentItem()->findChildren<AssignmentsController *>();
            list = lists.isEmpty() ? nullptr : lists.last();
            return list && list->hasValue();
        },
        handInE2eLimitMs));
    list->setTab(1);
    EXPECT_TRUE(qvtest::eventually(
        [&] {
            return qvtest::shownItem(view->contentItem(), u"assignment-"_s + report)
                && qvtest::shownItem(view->contentItem(), u"assignment-"_s + speaking);
        },
        handInE2eLimitMs));
    // A client of the test's own, signed in with the same student's token, so the last two checks
    // rest on the backend's answer and not on what the app shows.
    GraphqlClient::Options options;
    options.token = asha.token;
    const std::shared_ptr<StudyApi> api
        = StudyApi::create(GraphqlClient(AppConfig(backend.baseUrl()), network, options));
    EXPECT_EQ(handInE2eState(*api, report), SubmissionState::Submitted);
    EXPECT_EQ(handInE2eState(*api, speaking), SubmissionState::Submitted);
}
