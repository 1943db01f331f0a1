// The certificate actions and the viewer's loading against a loopback
// backend that answers the list; the files, the saver, the share sheet and
// the link opener are fakes, and the clock is fake.
#include "../session/session_test_support.h"
#include "data/data_providers.h"
#include "features/store/certificate_actions.h"
#include "features/store/certificate_viewer_controller.h"
#include "features/store/certificates_controller.h"
#include "media/file_saver.h"
#include "media/share_sheet.h"
#include "router.h"
#include "session/session_controller.h"

#include "await_task.h"
#include "eventually.h"
#include "fake_clock.h"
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

// Used both to set the list's answer and to count how often the list was asked for.
const QString certificateActionsListField = u"Quorvel_tutorMyCertificates"_s;

// The title and course title are fixed because the expected share text is built from them; only
// the id and the two links differ between tests.
QJsonObject certificateActionsJson(const QString &id, const QString &pdfUrl, const QString &verifyUrl)
{
    return {{u"id"_s, id}, {u"number"_s, u"N-1"_s}, {u"courseId"_s, u"maths"_s},
        {u"courseTitle"_s, u"Maths Basics"_s}, {u"title"_s, u"Certificate of completion"_s},
        {u"pdfUrl"_s, pdfUrl}, {u"verifyUrl"_s, verifyUrl}, {u"fileName"_s, u"maths"_s}};
}

// Keeps what it is given in memory, and fails on demand.
class CertificateActionsSaver : public FileSaver
{
public:
    QCoro::Task<std::optional<SavedFile>> save(QByteArray bytes, QString fileName, QString) override
    {
        // Recorded before the failure, so a save that throws still leaves its entry.
        saved.append({bytes, fileName});
        if (failing)
            throw std::runtime_error("disk full");
        co_return SavedFile{fileName, u"Downloads"_s};
    }
    QList<QPair<QByteArray, QString>> saved;
    bool failing = false;
};

// A shared file adds to both lists and a shared text to `texts` alone, so an empty `files` tells
// that no file was sent.
class CertificateActionsShare : public ShareSheet
{
public:
    QCoro::Task<> shareText(QString text, QString) override
    {
        texts.append(text);
        co_return;
    }
    QCoro::Task<> shareFile(QByteArray, QString fileName, QString, QString, QString text) override
    {
        files.append(fileName);
        texts.append(text);
        co_return;
    }
    QStringList texts;
    QStringList files;
};

// Owns everything the objects under test point at. Those objects are locals of the test bodies, so
// they are gone before the members they use.
class CertificateActionsTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    ~CertificateActionsTest() override
    {
        // Lets replies still under way finish while the members they belong to exist.
        qvtest::eventually([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }

    void answerList(const QJsonArray &list) { answer(certificateActionsListField, list); }

    // Builds a new set on each call, but with pointers to the same fixture members. The actions,
    // the list controller and the viewers therefore share one data store and report to the same
    // recorders.
    CertificateActions::Dependencies dependencies()
    {
        return {
            .data = &data,
            .router = &router,
            .fetch = [this](MyCertificate certificate) -> QCoro::Task<CertificateFile> {
                // Recorded before the outcome is known. The `pdfUrl` of the entry tells whether
                // the old record or the newly read one was used.
                fetched.append(certificate);
                // An empty `file` makes the fetch fail. A CertificatePdf in it leads to a save, a
                // CertificatePage to opening the address outside.
                if (file) {
                    // A copy: QCoro moves from whatever `co_return` names.
                    CertificateFile copy = *file;
                    co_return copy;
                }
                throw std::runtime_error("HTTP 500");
            },
            .saver = &saver,
            .shareSheet = &share,
            .copy = [this](const QString &text) { copied.append(text); },
            .showMessage = [this](const QString &text) { messages.append(text); },
            .fileAddress = [this](const QString &path) { return config.fileAddress(path); },
            .openLink = [this](QUrl address) -> QCoro::Task<bool> {
                // Recorded even when `opens` is false, so `opened` counts attempts and not
                // successes.
                opened.append(address);
                co_return opens;
            },
            .now = [] { return qvtest::fakeDateStart(); },
        };
    }

    // A record read `minutes` before the fake clock's now.
    static MyCertificate readAgo(int minutes, const QString &verifyUrl = u"https://v.example/1"_s)
    {
        // The second argument is the time of reading. For 101 minutes it is 6060 seconds before
        // the fixed time that `now` returns, so the age is exact however long the test runs.
        return MyCertificate::fromJson(certificateActionsJson(u"c/1"_s, u"/media/old.pdf"_s, verifyUrl),
            qvtest::fakeDateStart().addSecs(-60 * minutes));
    }

    // A running total for the whole test; checks compare it with a value taken earlier.
    int listAsks() const { return asked.value(certificateActionsListField); }

    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network, {}));
    // Takes `api` through a callback, and keeps the certificate list that controllers made in the
    // same test share.
    DataProviders data{[this] { return api; }};
    SignedOutNotices notices;
    // Comes before `router`, which is built from it.
    SessionController sessions{Sessions{{qvtest::signIn(u"ABC123"_s)}, {}}, nullptr, nullptr, notices};
    Router router{sessions, u"/"_s};

    CertificateActionsSaver saver;
    CertificateActionsShare share;
    std::optional<CertificateFile> file = CertificateFile{CertificatePdf{"%PDF-1.4", u"maths.pdf"_s}};
    bool opens = true;
    QList<MyCertificate> fetched;
    QStringList copied;
    QStringList messages;
    QList<QUrl> opened;
};

} // namespace

TEST_F(CertificateActionsTest, ARecordOlderThanAHundredMinutesIsReadAgainBeforeItIsDownloaded)
{
    struct Case
    {
        int minutes;
        bool listHasIt;
        QString expectedPdf;
        int expectedAsks;
    };
    // The first two cases stand on either side of the limit: at 99 minutes the old address is
    // fetched with no new ask, at 101 the list is asked once and its address replaces the old one.
    const Case cases[]{
        {99, true, u"/media/old.pdf"_s, 0},
        {101, true, u"/media/new.pdf"_s, 1},
        // Not in the new list: the old record is used.
        {101, false, u"/media/old.pdf"_s, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.minutes);
        answerList(c.listHasIt ? QJsonArray{certificateActionsJson(u"c/1"_s, u"/media/new.pdf"_s, {})}
                               : QJsonArray{certificateActionsJson(u"other"_s, u"/media/x.pdf"_s, {})});
        // Lets a load already under way end before the count is taken, so that the difference
        // holds only what download() asks for.
        qvtest::eventually([this] { return !data.myCertificates().loading(); });
        const int asksBefore = listAsks();
        // The recorders belong to the fixture and would otherwise carry over from the case before.
        fetched.clear();
        saver.saved.clear();
        messages.clear();

        CertificateActions actions;
        actions.use(dependencies());
        qvtest::awaitTask(actions.download(readAgo(c.minutes)));

        EXPECT_EQ(listAsks() - asksBefore, c.expectedAsks);
        ASSERT_EQ(fetched.size(), 1);
        EXPECT_EQ(fetched.first().pdfUrl, c.expectedPdf);
        ASSERT_EQ(saver.saved.size(), 1);
        EXPECT_EQ(saver.saved.first().first, QByteArray("%PDF-1.4"));
        EXPECT_EQ(saver.saved.first().second, u"maths.pdf"_s);
        // The place and the name come from the SavedFile that the saver returned.
        EXPECT_EQ(messages, QStringList{u"Saved to Downloads: maths.pdf"_s});
    }
}

TEST_F(CertificateActionsTest, FailuresEndInOneMessageAndAPrintablePageOpensOutside)
{
    answerList({});
    // One object serves all the steps. takeLast() removes the message it reads, so the message of
    // one step cannot stand in for that of the next.
    CertificateActions actions;
    actions.use(dependencies());

    // A failed download.
    file.reset();
    qvtest::awaitTask(actions.download(readAgo(1)));
    EXPECT_EQ(messages.takeLast(), u"Couldn't open the certificate. Pull down to refresh, then try again."_s);

    // A failed save says so itself.
    file = CertificateFile{CertificatePdf{"%PDF", u"maths.pdf"_s}};
    // The fetch now succeeds and the saver throws, which gives a different message from a failed
    // fetch.
    saver.failing = true;
    qvtest::awaitTask(actions.download(readAgo(1)));
    EXPECT_EQ(messages.takeLast(), u"Couldn't save the certificate. Try again, or use Share to keep it."_s);

    // A printable page opens from the backend, or says it could not.
    file = CertificateFile{CertificatePage{}};
    qvtest::awaitTask(actions.download(readAgo(1)));
    ASSERT_EQ(opened.size(), 1);
    // The record's path is resolved against the backend's base address, since the link opener
    // needs a full one.
    EXPECT_EQ(opened.first(), config.resolve(u"/media/old.pdf"_s));
    EXPECT_EQ(messages.takeLast(),
        u"The PDF isn't ready yet, so the printable certificate opened. Use Print → Save as PDF to keep it."_s);
    // The page is fetched as before, but the opener reports false. That ends in the same message
    // as a failed download.
    opens = false;
    qvtest::awaitTask(actions.download(readAgo(1)));
    EXPECT_EQ(messages.takeLast(), u"Couldn't open the certificate. Pull down to refresh, then try again."_s);

    // Sharing a printable page sends the text with the link.
    qvtest::awaitTask(actions.share(readAgo(1)));
    // `file` still holds a page, so there is no PDF to hand over and the share falls back to text.
    EXPECT_TRUE(share.files.isEmpty());
    EXPECT_EQ(share.texts.takeLast(),
        u"Certificate of completion — Maths Basics\nCheck it here: https://v.example/1"_s);
}

TEST_F(CertificateActionsTest, WithoutAVerificationLinkNothingIsCopiedOrSent)
{
    answerList({});
    CertificateActions actions;
    actions.use(dependencies());

    // An empty link is passed over in silence: neither the clipboard, the share sheet nor a
    // message is touched.
    actions.copyLink(readAgo(1, {}));
    qvtest::awaitTask(actions.shareLink(readAgo(1, {})));
    EXPECT_TRUE(copied.isEmpty());
    EXPECT_TRUE(share.texts.isEmpty());
    EXPECT_TRUE(messages.isEmpty());

    actions.copyLink(readAgo(1));
    EXPECT_EQ(copied, QStringList{u"https://v.example/1"_s});
    EXPECT_EQ(messages, QStringList{u"Verification link copied"_s});

    // The list's cards offer no link menu then.
    answerList({certificateActionsJson(u"a"_s, u"/a.pdf"_s, {}),
        certificateActionsJson(u"b"_s, u"/b.pdf"_s, u"https://v.example/b"_s)});
    CertificatesController list;
    list.use(dependencies());
    // The result is not checked here; the assertion below reports the real size and keeps at()
    // from being reached with too few cards.
    qvtest::eventually([&list] { return list.certificates().size() == 2; });
    ASSERT_EQ(list.certificates().size(), 2);
    EXPECT_FALSE(list.certificates().at(0).hasLink);
    EXPECT_TRUE(list.certificates().at(1).hasLink);
}

TEST_F(CertificateActionsTest, TheViewerOpensAPrintablePageOnceAndAGoneCertificateWithoutAsking)
{
    answerList({certificateActionsJson(u"c/1"_s, u"/media/page.html"_s, u"https://v.example/1"_s)});
    file = CertificateFile{CertificatePage{}};
    {
        CertificateViewerController viewer;
        // The id is given before use(), as in the other viewer tests, so the viewer knows its
        // certificate once it has its dependencies.
        viewer.setCertificateId(u"c/1"_s);
        viewer.use(dependencies());
        ASSERT_TRUE(qvtest::eventually([&viewer] { return viewer.state() == u"printable"_s; }));
        EXPECT_EQ(opened.size(), 1);
        EXPECT_TRUE(viewer.canAct());

        // A retry asks the list again and downloads again, but does not
        // open the page again; the notice's button does.
        const int asks = listAsks();
        viewer.retry();
        // The first load and the retry make two. Waiting for the count is needed because the state
        // was already "printable" before the retry.
        ASSERT_TRUE(qvtest::eventually([&viewer] { return viewer.loads() == 2; }));
        EXPECT_EQ(listAsks(), asks + 1);
        EXPECT_EQ(opened.size(), 1);
        viewer.openPage();
        ASSERT_TRUE(qvtest::eventually([this] { return opened.size() == 2; }));
    }

    // Not in the list: gone at once, without asking the list again or
    // fetching a file.
    fetched.clear();
    // The first viewer has already had the list read into `data`, so the missing id can be settled
    // from what is held there.
    const int asks = listAsks();
    CertificateViewerController gone;
    gone.setCertificateId(u"missing"_s);
    gone.use(dependencies());
    ASSERT_TRUE(qvtest::eventually([&gone] { return gone.state() == u"gone"_s; }));
    EXPECT_EQ(listAsks(), asks);
    EXPECT_TRUE(fetched.isEmpty());
    EXPECT_FALSE(gone.canAct());
}

TEST_F(CertificateActionsTest, TheViewerTakesAFreshRecordAsItIsAndAStaleOneFromTheListAgain)
{
    answerList({certificateActionsJson(u"c/1"_s, u"/media/new.pdf"_s, {})});
    qvtest::eventually([this] { return !data.myCertificates().loading(); });
    struct Case
    {
        int minutes;
        QString expectedPdf;
        int expectedAsks;
    };
    // The list answers new.pdf in both cases. At 99 minutes old.pdf is fetched all the same, so a
    // fresh record passed in wins over the list; at 101 one more ask brings new.pdf.
    for (const Case &c : {Case{99, u"/media/old.pdf"_s, 0}, Case{101, u"/media/new.pdf"_s, 1}}) {
        SCOPED_TRACE(c.minutes);
        fetched.clear();
        const int asks = listAsks();
        CertificateViewerController viewer;
        viewer.setCertificateId(u"c/1"_s);
        // The property takes a QVariant, so the record has to be wrapped.
        viewer.setCertificate(QVariant::fromValue(readAgo(c.minutes)));
        viewer.use(dependencies());
        ASSERT_TRUE(qvtest::eventually([&viewer] { return viewer.state() == u"pdf"_s; }));
        EXPECT_EQ(listAsks() - asks, c.expectedAsks);
        ASSERT_EQ(fetched.size(), 1);
        EXPECT_EQ(fetched.first().pdfUrl, c.expectedPdf);
        // The id goes into the name unescaped, slash included. Both cases give the same name
        // because each has its own viewer.
        EXPECT_EQ(viewer.sourceName(), u"certificate-c/1-1"_s);
    }
}
