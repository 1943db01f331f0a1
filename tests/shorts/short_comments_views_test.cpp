// A short's comments sheet offscreen against a loopback backend: pages of 30
// with "Load more", the comments-off line without the composer, and a written
// comment that raises the short's count on the feed.
#include "short_views_fixture.h"

#include "features/news/news_comment_thread.h"
#include "features/shorts/short_comments_controller.h"

using namespace sptest;

namespace {

const QString scComments = u"Quorvel_tutorMyShortComments"_s;
const QString scSend = u"Quorvel_tutorCommentShort"_s;

QJsonObject scComment(int number)
{
    return {{u"id"_s, u"c"_s + QString::number(number)}, {u"postId"_s, u"s1"_s}, {u"author"_s, u"STUDENT"_s},
        {u"studentId"_s, u"st"_s + QString::number(number)},
        {u"name"_s, u"Student "_s + QString::number(number)},
        {u"body"_s, u"Comment "_s + QString::number(number)}, {u"at"_s, u"2026-12-18T06:00:00Z"_s},
        {u"mine"_s, false}};
}

// Both ends are included, so 30 to 31 gives two comments and 1 to 0 gives none. The total is
// passed separately because a page may hold fewer comments than the short has.
QJsonObject scPage(int from, int to, int total)
{
    QJsonArray items;
    for (int number = from; number <= to; ++number)
        items.append(scComment(number));
    return {{u"items"_s, items}, {u"total"_s, total}};
}

class ShortCommentsViewsTest : public ShortViewsTest
{
protected:
    // The sheet of short "s1", open, once its first page has come.
    void showSheet()
    {
        // The popup is found by its object name and the controller by its type, so both must exist
        // in the loaded view. An ASSERT that fails here leaves only this helper, and the calling
        // test goes on.
        showWith("ShortCommentsSheet", "        shortId: \"s1\"");
        QObject *popup = view.rootObject()->findChild<QObject *>(u"short-comments-sheet"_s);
        ASSERT_TRUE(popup);
        QMetaObject::invokeMethod(popup, "open");
        m_sheet = view.rootObject()->findChild<ShortCommentsController *>();
        ASSERT_TRUE(qvtest::eventually([&] { return m_sheet->thread() && !m_sheet->thread()->loading(); }));
    }
    // Counts the ids from c1 to c40 that have a tile, each at most once. The bound has to stay
    // above the highest id a test scripts, now c31.
    int tiles() const
    {
        int count = 0;
        for (int number = 1; number <= 40; ++number)
            count += find(u"news-comment-c"_s + QString::number(number)) ? 1 : 0;
        return count;
    }

    // Null until showSheet() has found it in the view, which owns it.
    ShortCommentsController *m_sheet = nullptr;
};

} // namespace

TEST_F(ShortCommentsViewsTest, ThirtyOfThirtyOneShowWithLoadMoreThenAll)
{
    answer(scComments, scPage(1, 30, 31));
    showSheet();
    EXPECT_EQ(find(u"short-comments-title"_s)->property("text").toString(), u"Comments (31)"_s);
    EXPECT_EQ(tiles(), 30);
    ASSERT_TRUE(shown(u"short-comments-more"_s));
    EXPECT_TRUE(shown(u"news-comment-composer"_s));

    // The second page starts at c30, which is already shown, so two comments arrive and the tiles
    // go from 30 to 31. With 31 of 31 held the button has to go. The request skips the 30 held
    // comments.
    answer(scComments, scPage(30, 31, 31));
    QMetaObject::invokeMethod(find(u"short-comments-more"_s), "clicked");
    ASSERT_TRUE(qvtest::eventually([&] { return tiles() == 31; }));
    EXPECT_FALSE(shown(u"short-comments-more"_s));
    EXPECT_EQ(sent(scComments).last().json().value(u"variables"_s).toObject().value(u"skip"_s).toInt(), 30);
}

// The new comment comes back from the backend as c9 and goes before c1 and c2. The thread's count,
// the sheet's title and the short handed to the feed must all move from 2 to 3.
TEST_F(ShortCommentsViewsTest, AWrittenCommentGoesFirstAndRaisesTheShortsCount)
{
    answer(scComments, scPage(1, 2, 2));
    QJsonObject mine = scComment(9);
    mine.insert(u"mine"_s, true);
    answer(scSend, mine);
    showSheet();
    m_sheet->thread()->send(u"  Thanks!  "_s);
    ASSERT_TRUE(qvtest::eventually([&] { return m_sheet->thread()->count() == 3; }));
    EXPECT_EQ(m_sheet->thread()->comments().first().id, u"c9"_s);
    EXPECT_EQ(find(u"short-comments-title"_s)->property("text").toString(), u"Comments (3)"_s);
    ASSERT_FALSE(feed.handed.isEmpty());
    EXPECT_EQ(feed.handed.last().comments, 3) << "two before, and the new one";
}

TEST_F(ShortCommentsViewsTest, CommentsOffShowsTheLineAndTheCommentsButNoComposer)
{
    // The short is changed in the feed before the sheet opens, so the sheet starts with comments
    // off. The page is empty as well, which shows that the comments-off line takes the place of
    // the no-comments line.
    MyShort off = spShort(u"s1"_s);
    off.commentsOn = false;
    feed.shorts.insert(u"s1"_s, off);
    answer(scComments, scPage(1, 0, 0));
    showSheet();
    EXPECT_TRUE(shown(u"short-comments-off"_s));
    EXPECT_FALSE(shown(u"short-no-comments"_s));
    EXPECT_FALSE(shown(u"news-comment-composer"_s));
}
