/*
 * Checks the plain rules for news posts and their comments: clock texts, photo columns, attachment
 * titles, what opening an attachment does, share texts, likes, and how comment lists grow and
 * shrink. The rules are called directly with values, so no server, event loop or window is
 * involved and the tests can run in any order. Several of them walk a table and append the case to
 * a failure, so one run reports every case that is wrong. Two builders fill just the fields that
 * the rules depend on.
 */
#include "features/news/news_comment_rules.h"
#include "features/news/news_post_rules.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Everything else keeps its default, including being available; the tests for unavailable
// attachments switch that off themselves.
NewsAttachment postRulesAttachment(MediaKind kind)
{
    NewsAttachment attachment;
    attachment.id = u"a1"_s;
    attachment.kind = kind;
    return attachment;
}

NewsComment postRulesComment(const QString &id, const char *studentId, bool staff = false, bool mine = false)
{
    NewsComment comment;
    comment.id = id;
    // A null pointer leaves the student unset, which is not the same as an empty id: such a
    // comment has nobody to block.
    if (studentId)
        comment.studentId = QString::fromUtf8(studentId);
    comment.byStaff = staff;
    comment.mine = mine;
    comment.name = u"Ravi"_s;
    return comment;
}

} // namespace

TEST(NewsPostRules, ClockRoundsToWholeSecondsAndShowsHoursOnlyFromOneHour)
{
    const struct
    {
        // Rounding comes before splitting into minutes: 59.5 becomes 60 and so "1:00", never
        // "0:60". Likewise 3599.4 stays "59:59" while 3599.5 reaches 3600 and gains an hour. 3723
        // is 1 hour, 2 minutes and 3 seconds; minutes are padded only behind an hour.
        double seconds;
        const char *clock;
    } cases[] = {{3723, "1:02:03"}, {59.5, "1:00"}, {75.4, "1:15"}, {307, "5:07"}, {720, "12:00"},
        {0, "0:00"}, {3599.4, "59:59"}, {3599.5, "1:00:00"}};
    for (const auto &c : cases)
        EXPECT_EQ(newsPost::clockText(c.seconds), QString::fromUtf8(c.clock)) << c.seconds;
}

TEST(NewsPostRules, TwoOrFourPhotosTakeTwoColumnsOthersThree)
{
    // The index is the number of photos. The entries for 0 and 1 only fill the places, as the loop
    // starts at 2.
    const int columns[] = {3, 3, 2, 3, 2, 3, 3};
    for (int count = 2; count < 7; ++count)
        EXPECT_EQ(newsPost::photoColumns(count), columns[count]) << count;
}

TEST(NewsPostRules, TitleAndSubtitleOfEachKind)
{
    NewsAttachment video = postRulesAttachment(MediaKind::Video);
    // 75.4 seconds round to 75, shown as 1:15 behind the kind.
    video.durationSeconds = 75.4;
    NewsAttachment untimedVideo = postRulesAttachment(MediaKind::Video);
    NewsAttachment onePage = postRulesAttachment(MediaKind::Document);
    onePage.pageCount = 1;
    // Without a title the file name is used, and without that the name of the kind, as the two
    // documents below show.
    onePage.fileName = u"notes.pdf"_s;
    NewsAttachment pages = postRulesAttachment(MediaKind::Document);
    pages.pageCount = 12;
    NewsAttachment noPages = postRulesAttachment(MediaKind::Document);
    NewsAttachment youtube = postRulesAttachment(MediaKind::Youtube);
    NewsAttachment link = postRulesAttachment(MediaKind::Link);
    // The whole address serves as the title, the subtitle keeps only the host.
    link.url = u"https://exam.example/results?year=2026"_s;
    NewsAttachment bare = postRulesAttachment(MediaKind::Other);
    NewsAttachment preparing = postRulesAttachment(MediaKind::Video);
    preparing.title = u"Orientation"_s;
    // For an unavailable attachment the subtitle gives the reason instead of the length, while the
    // title stays.
    preparing.available = false;
    preparing.status = u"PROCESSING"_s;
    // Copied so that the status is the only difference: PROCESSING reads as being prepared, FAILED
    // as not available.
    NewsAttachment withdrawn = preparing;
    withdrawn.status = u"FAILED"_s;

    const struct
    {
        const char *name;
        NewsAttachment attachment;
        const char *title;
        const char *subtitle;
    } cases[] = {
        {"video", video, "Video", "Video · 1:15"},
        {"video without a length", untimedVideo, "Video", "Video"},
        {"one page", onePage, "notes.pdf", "1 page"},
        {"pages", pages, "Document", "12 pages"},
        {"no pages", noPages, "Document", "Document"},
        {"youtube", youtube, "Watch on YouTube", "Watch on YouTube"},
        {"link", link, "https://exam.example/results?year=2026", "exam.example"},
        {"other without address", bare, "Open link", ""},
        {"being prepared", preparing, "Orientation", "Being prepared"},
        {"withdrawn", withdrawn, "Orientation", "Not available"},
    };
    for (const auto &c : cases) {
        // The expected texts hold a middle dot, so they are decoded as UTF-8.
        EXPECT_EQ(newsPost::attachmentTitle(c.attachment, Language::English), QString::fromUtf8(c.title))
            << c.name;
        EXPECT_EQ(
            newsPost::attachmentSubtitle(c.attachment, Language::English), QString::fromUtf8(c.subtitle))
            << c.name;
    }
}

TEST(NewsPostRules, OpeningPushesMaterialsOpensWebAddressesAndRefusesTheRest)
{
    using Action = newsPost::Opening::Action;
    using Message = newsPost::Opening::Message;
    NewsAttachment video = postRulesAttachment(MediaKind::Video);
    // Both ids hold characters with a meaning in a path. Encoded, "p/1?" becomes p%2F1%3F and
    // "a/1#x" becomes a%2F1%23x, one segment each.
    video.id = u"a/1#x"_s;
    NewsAttachment document = postRulesAttachment(MediaKind::Document);
    NewsAttachment youtube = postRulesAttachment(MediaKind::Youtube);
    // No address is set, so it has to be built from the video id.
    youtube.youtubeVideoId = u"dQw4w9WgXcQ"_s;
    NewsAttachment mail = postRulesAttachment(MediaKind::Link);
    // Only web addresses are handed to the outside: the mail and file schemes are refused, while
    // plain http passes.
    mail.url = u"mailto:office@coaching.example"_s;
    NewsAttachment file = postRulesAttachment(MediaKind::Link);
    file.url = u"file:///etc/passwd"_s;
    NewsAttachment web = postRulesAttachment(MediaKind::Link);
    web.url = u"http://exam.example/a"_s;
    NewsAttachment noUrl = postRulesAttachment(MediaKind::Link);
    NewsAttachment preparing = postRulesAttachment(MediaKind::Document);
    preparing.available = false;
    preparing.status = u"PROCESSING"_s;
    NewsAttachment withdrawn = postRulesAttachment(MediaKind::Link);
    withdrawn.available = false;
    // The address is fine in itself, which shows that availability is decided before it. With no
    // status set, the message is the general one.
    withdrawn.url = u"https://exam.example"_s;

    const struct
    {
        const char *name;
        NewsAttachment attachment;
        // Fields a case leaves out keep their defaults and are compared as well, so a route left
        // over on a refusal would fail.
        newsPost::Opening opening;
    } cases[] = {
        {"video, ids as one segment each", video,
            {.action = Action::Push, .route = u"/news/p%2F1%3F/open/a%2F1%23x"_s}},
        {"document", document, {.action = Action::Push, .route = u"/news/p%2F1%3F/open/a1"_s}},
        {"youtube without url", youtube,
            {.action = Action::OpenOutside,
                .address = QUrl(u"https://www.youtube.com/watch?v=dQw4w9WgXcQ"_s)}},
        {"mail link", mail, {.action = Action::Say, .message = Message::NotAvailable}},
        {"file link", file, {.action = Action::Say, .message = Message::NotAvailable}},
        {"plain http", web, {.action = Action::OpenOutside, .address = QUrl(u"http://exam.example/a"_s)}},
        {"link without address", noUrl, {.action = Action::Say, .message = Message::NotAvailable}},
        {"being prepared", preparing, {.action = Action::Say, .message = Message::Preparing}},
        {"withdrawn", withdrawn, {.action = Action::Say, .message = Message::NotAvailable}},
        {"other", postRulesAttachment(MediaKind::Other), {}},
    };
    for (const auto &c : cases) {
        // The post's id is the same for every case and appears in the routes only.
        const newsPost::Opening opening = newsPost::openingOf(u"p/1?"_s, c.attachment);
        EXPECT_EQ(opening.action, c.opening.action) << c.name;
        EXPECT_EQ(opening.message, c.opening.message) << c.name;
        EXPECT_EQ(opening.route, c.opening.route) << c.name;
        EXPECT_EQ(opening.address, c.opening.address) << c.name;
    }
    EXPECT_EQ(newsPost::openingText(Message::Preparing, Language::English),
        u"This is still being prepared. Please try again a little later."_s);
}

TEST(NewsPostRules, ASharedTextHoldingItsLinkGoesAlone)
{
    // Three cases: a text that holds the link stays as it is, one that does not gets the link
    // after a blank line, and without a link the text goes alone.
    EXPECT_EQ(
        newsPost::shareMessage({.link = u"https://c.example/n/1"_s, .text = u"Read https://c.example/n/1"_s}),
        u"Read https://c.example/n/1"_s);
    EXPECT_EQ(newsPost::shareMessage({.link = u"https://c.example/n/1"_s, .text = u"Toppers!"_s}),
        u"Toppers!\n\nhttps://c.example/n/1"_s);
    EXPECT_EQ(newsPost::shareMessage({.link = std::nullopt, .text = u"Toppers!"_s}), u"Toppers!"_s);
}

TEST(NewsPostRules, ALikeAtOnceCountsUpOrDownNeverBelowZeroAndMarksRead)
{
    NewsPost post;
    const NewsPost liked = newsPost::likedAtOnce(post);
    EXPECT_TRUE(liked.liked);
    EXPECT_EQ(liked.likes, 1);
    // Liking a post counts as having read it.
    EXPECT_TRUE(liked.read);
    // Liked with a count of 0 is a state the server's numbers can lead to; taking the like back
    // must stop at 0 and not reach -1.
    post.liked = true;
    const NewsPost unliked = newsPost::likedAtOnce(post);
    EXPECT_FALSE(unliked.liked);
    EXPECT_EQ(unliked.likes, 0);
}

TEST(NewsCommentRules, EachCommentOffersOnlyItsActions)
{
    using Actions = newsComments::Actions;
    // The user's own comment can only be removed and a staff comment offers nothing. Another
    // student's can be reported and its writer blocked; without a student id there is only the
    // report.
    EXPECT_EQ(
        newsComments::actionsFor(postRulesComment(u"c"_s, "s1", false, true)), (Actions{.remove = true}));
    EXPECT_EQ(newsComments::actionsFor(postRulesComment(u"c"_s, "s1", true)), Actions{});
    EXPECT_EQ(
        newsComments::actionsFor(postRulesComment(u"c"_s, "s1")), (Actions{.report = true, .block = true}));
    EXPECT_EQ(newsComments::actionsFor(postRulesComment(u"c"_s, nullptr)), (Actions{.report = true}));
}

TEST(NewsCommentRules, PagesAppendOnlyNewIdsAndAFirstPageReplaces)
{
    const QList<NewsComment> held{postRulesComment(u"c1"_s, "s1"), postRulesComment(u"c2"_s, "s2")};
    // c2 is already held and c3 comes twice within the page itself, so both kinds of repeat are
    // covered.
    const QList<NewsComment> page{
        postRulesComment(u"c2"_s, "s2"), postRulesComment(u"c3"_s, "s3"), postRulesComment(u"c3"_s, "s3")};
    QStringList ids;
    for (const NewsComment &comment : newsComments::withPage(held, page, true))
        ids.append(comment.id);
    EXPECT_EQ(ids, (QStringList{u"c1"_s, u"c2"_s, u"c3"_s}));
    // Without appending, c1 is gone and the page stands alone; its double c3 is still dropped,
    // leaving c2 and c3.
    EXPECT_EQ(newsComments::withPage(held, page, false).size(), 2);
}

TEST(NewsCommentRules, ABlockTakesTheStudentsCommentsButNotStaffOrOwn)
{
    // Four comments carry s1, but c2 is by staff and c3 is the user's own, so only c1 and c5 go.
    // The list is changed in place and the number removed is returned.
    QList<NewsComment> held{postRulesComment(u"c1"_s, "s1"), postRulesComment(u"c2"_s, "s1", true),
        postRulesComment(u"c3"_s, "s1", false, true), postRulesComment(u"c4"_s, "s2"),
        postRulesComment(u"c5"_s, "s1")};
    EXPECT_EQ(newsComments::dropBlocked(held, u"s1"_s), 2);
    QStringList ids;
    for (const NewsComment &comment : held)
        ids.append(comment.id);
    EXPECT_EQ(ids, (QStringList{u"c2"_s, u"c3"_s, u"c4"_s}));
    // A total may be smaller than the number removed; 1 less 2 stops at 0.
    EXPECT_EQ(newsComments::lowered(1, 2), 0);
}
