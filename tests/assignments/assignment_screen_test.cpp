/*
 * Feeds hand-built assignment details to an AssignmentScreenController and checks which addresses
 * it opens, which photos it hands to the viewer, how it words earlier hand-ins and which blocks it
 * shows. A test fills a MyAssignmentDetail and gives it to ScreenTestPage, whose query answers
 * with that detail whatever id is asked for. The constructor waits for the load, so a test can
 * call the controller at once and then read what was recorded.
 */
#include "config.h"
#include "data/query.h"
#include "features/assignments/assignment_form.h"
#include "features/assignments/assignment_screen_controller.h"
#include "print_qstring.h"

#include "eventually.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

AssignmentFile screenTestFile(const QString &id, const QString &url, bool image)
{
    AssignmentFile file;
    file.id = id;
    file.isImage = image;
    file.isPdf = !image;
    file.fileName = id;
    file.url = url;
    return file;
}

QCoro::Task<MyAssignmentDetail> screenTestAnswer(MyAssignmentDetail detail)
{
    co_return detail;
}

// The page of `detail` on a backend at http://127.0.0.1:9000/, noting what it
// opens outside the app and which photos it asks the view to show.
struct ScreenTestPage
{
    // The callbacks and the signal are in place before the id is set, so nothing the load sets off
    // is missed.
    explicit ScreenTestPage(MyAssignmentDetail detail)
    {
        const AppConfig config(u"http://127.0.0.1:9000"_s);
        page.use({
            .detail =
                [detail](const QString &) {
                    return std::make_shared<QueryOf<MyAssignmentDetail>>(
                        [detail] { return screenTestAnswer(detail); });
                },
            .fileAddress = [config](const QString &path) { return config.fileAddress(path); },
            .openLink = [this](QUrl address) -> QCoro::Task<bool> {
                // Nothing is awaited before the append, and a QCoro task starts running when it is
                // called, so the address is recorded before openLink returns.
                opened.append(address.toString());
                co_return true;
            },
            .showMessage = {},
            .useForm = {},
        });
        QObject::connect(&page, &AssignmentScreenController::photosRequested,
            [this](const QString &, const QStringList &photos, int start) {
                shownPhotos = photos;
                shownFrom = start;
            });
        page.setAssignmentId(detail.id);
        // EXPECT, because GoogleTest's ASSERT macros cannot be used in a constructor. A page that
        // does not load fails the test here, yet the test body still runs.
        EXPECT_TRUE(qvtest::eventually([this] { return page.loaded(); }));
    }

    AssignmentScreenController page;
    QStringList opened;
    QStringList shownPhotos;
    // -1 means no request yet; a real start is an index into shownPhotos.
    int shownFrom = -1;
};

MyAssignmentDetail screenTestDetail()
{
    MyAssignmentDetail detail;
    detail.id = u"a1"_s;
    detail.canSubmit = true;
    return detail;
}

TEST(AssignmentScreen, FilesOpenOnlyFromTheBackend)
{
    struct Case
    {
        QString url;
        QStringList opened;
    };
    // A path joins the backend's address with or without its leading slash. Addresses that name a
    // host or scheme of their own open nothing, even where only port 9001 or a user name before
    // the host sets them apart from the backend.
    const Case cases[] = {
        {u"/media/assignments/sheet.pdf"_s, {u"http://127.0.0.1:9000/media/assignments/sheet.pdf"_s}},
        {u"media/sheet.pdf"_s, {u"http://127.0.0.1:9000/media/sheet.pdf"_s}},
        {u"https://files.example.com/sheet.pdf"_s, {}},
        {u"//files.example.com/sheet.pdf"_s, {}},
        {u"http://127.0.0.1:9001/sheet.pdf"_s, {}},
        {u"http://me@127.0.0.1:9000/sheet.pdf"_s, {}},
        {u"file:///etc/passwd"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        MyAssignmentDetail detail = screenTestDetail();
        detail.attachments = {screenTestFile(u"f1"_s, c.url, false)};
        ScreenTestPage page(detail);
        page.page.openAttachment(0);
        EXPECT_EQ(page.opened, c.opened);
    }
}

TEST(AssignmentScreen, APhotoOpensTheViewerAmongTheHandInsPhotos)
{
    MyAssignmentDetail detail = screenTestDetail();
    detail.submission = MySubmission{};
    detail.submission->files
        = {screenTestFile(u"p1"_s, u"/u/p1.jpg"_s, true), screenTestFile(u"d1"_s, u"/u/d1.pdf"_s, false),
            screenTestFile(u"p2"_s, u"/u/p2.jpg"_s, true), screenTestFile(u"p3"_s, u"/u/p3.jpg"_s, true)};
    ScreenTestPage page(detail);

    // Index 2 counts all four files and means p2. The viewer gets photos only, so d1 drops out and
    // p2 moves to position 1 of p1, p2, p3.
    page.page.openMine(2);
    EXPECT_EQ(page.shownPhotos,
        (QStringList{u"http://127.0.0.1:9000/u/p1.jpg"_s, u"http://127.0.0.1:9000/u/p2.jpg"_s,
            u"http://127.0.0.1:9000/u/p3.jpg"_s}));
    EXPECT_EQ(page.shownFrom, 1);
    EXPECT_TRUE(page.opened.isEmpty());

    page.page.openMine(1);
    EXPECT_EQ(page.opened, QStringList{u"http://127.0.0.1:9000/u/d1.pdf"_s});
}

TEST(AssignmentScreen, EarlierHandInsSayWhatCameOfThem)
{
    MyAssignmentDetail detail = screenTestDetail();
    detail.maxMarks = 10;
    detail.submission = MySubmission{};
    SubmissionVersion redo;
    redo.number = 1;
    redo.redo = true;
    redo.marks = 4;
    redo.comment = u"Show your working"_s;
    redo.files
        = {screenTestFile(u"p1"_s, u"/u/p1.jpg"_s, true), screenTestFile(u"p2"_s, u"/u/p2.jpg"_s, true)};
    // No files, marks, comment or request to redo: the subtitle leaves those parts out, but still
    // says that there are no pages.
    SubmissionVersion empty;
    empty.number = 2;
    empty.overallBand = 6.5;
    detail.submission->history = {redo, empty};
    ScreenTestPage page(detail);

    EXPECT_EQ(page.page.historyTitle(), u"2 earlier hand-ins"_s);
    const QVariantList rows = page.page.history();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).toMap().value(u"title"_s), u"#1"_s);
    // The 4 is the version's own mark, the 10 the assignment's maxMarks.
    EXPECT_EQ(rows.at(0).toMap().value(u"subtitle"_s),
        u"Your teacher asked you to do it again · 4 / 10 · “Show your working” · 2 pages"_s);
    EXPECT_EQ(rows.at(1).toMap().value(u"subtitle"_s), u"Band 6.5 · no pages"_s);
    page.page.openHistory(1);
    EXPECT_TRUE(page.shownPhotos.isEmpty());
    EXPECT_TRUE(page.opened.isEmpty());
}

TEST(AssignmentScreen, WhichBlocksShow)
{
    struct Case
    {
        const char *name;
        bool canSubmit;
        bool submitted;
        SubmissionState state;
        bool form;
        bool mine;
        bool pastDue;
        bool check;
    };
    // canSubmit alone does not bring up the form: a hand-in hides it while submitting is still
    // allowed, and Redo brings it back in place of the student's own hand-in.
    const Case cases[] = {
        {"open", true, false, SubmissionState::Pending, true, false, false, false},
        {"closed, nothing handed in", false, false, SubmissionState::Missing, false, false, true, false},
        {"handed in", true, true, SubmissionState::Submitted, false, true, false, false},
        {"sent back", true, true, SubmissionState::Redo, true, false, false, true},
        {"checked", false, true, SubmissionState::Checked, false, true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MyAssignmentDetail detail = screenTestDetail();
        detail.canSubmit = c.canSubmit;
        detail.state = c.state;
        // An empty submission is enough here: these blocks depend on there being one, not on its
        // files.
        if (c.submitted)
            detail.submission = MySubmission{};
        ScreenTestPage page(detail);
        EXPECT_EQ(page.page.showForm(), c.form);
        EXPECT_EQ(page.page.showMine(), c.mine);
        EXPECT_EQ(page.page.pastDue(), c.pastDue);
        EXPECT_EQ(page.page.showCheck(), c.check);
    }
}

} // namespace
