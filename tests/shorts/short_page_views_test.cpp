// A short's page offscreen over a fake feed and a loopback backend: the
// caption's "more" past 90 characters, the sample notice, the failure view
// and the actions' counts.
#include "short_views_fixture.h"

using namespace sptest;

namespace {

// Puts one page at a time into the fixture's window; the feed and the loopback answers have to be
// set before showPage, since the page asks for its short as it opens.
class ShortPageViewsTest : public ShortViewsTest
{
protected:
    // The page of `shortId`, active, once it has opened.
    void showPage(const QString &shortId)
    {
        // The text is pasted inside the ShortPage element, so it has to be valid QML property
        // lines. A quote in the id would end the string early.
        showWith("ShortPage", "        shortId: \"" + shortId.toUtf8() + "\"\n        active: true");
        // The request being counted does not mean its answer has arrived, so the spinner also has
        // to go before a test reads the page.
        ASSERT_TRUE(
            qvtest::eventually([&] { return asked.value(spOpen) > 0 && !shown(u"short-spinner"_s); }));
    }
};

} // namespace

TEST_F(ShortPageViewsTest, ACaptionPast90CharactersOffersMore)
{
    answer(spOpen, spOpened(u"demo:lecture"_s));
    const struct
    {
        int length;
        bool more;
    } cases[] = {{90, false}, {91, true}};
    // 90 is the longest caption without "more" and 91 the shortest with it. The ids "s90" and
    // "s91" keep the two shorts apart in the fake feed.
    for (const auto &c : cases) {
        const QString id = u"s"_s + QString::number(c.length);
        feed.shorts.insert(id, spShort(id, QString(c.length, u'a')));
        showPage(id);
        EXPECT_TRUE(shown(u"short-caption"_s)) << c.length;
        EXPECT_EQ(shown(u"short-caption-more"_s), c.more) << c.length;
    }
    EXPECT_EQ(textOf(u"short-caption-more"_s), u"more"_s);
    EXPECT_EQ(textOf(u"short-author"_s), u"Asha Sir"_s);
}

TEST_F(ShortPageViewsTest, TheSampleNoticeAndTheFailureViewStandInForTheVideo)
{
    answer(spOpen, spOpened(u"demo:lecture"_s));
    showPage(u"s1"_s);
    EXPECT_TRUE(shown(u"short-demo"_s));
    EXPECT_FALSE(shown(u"short-failed"_s));
    EXPECT_FALSE(shown(u"short-tap-for-sound"_s));
    EXPECT_FALSE(shown(u"short-progress"_s));

    // The new answer only counts for a page opened after it, so the same short is shown again. A
    // null video address selects the failure view.
    answer(spOpen, spOpened(QJsonValue::Null));
    showPage(u"s1"_s);
    EXPECT_TRUE(shown(u"short-failed"_s));
    EXPECT_FALSE(shown(u"short-demo"_s));
    EXPECT_TRUE(shown(u"short-try-again"_s));
}

TEST_F(ShortPageViewsTest, TheActionsShowTheShortsCounts)
{
    answer(spOpen, spOpened(u"demo:lecture"_s));
    showPage(u"s1"_s);
    ASSERT_TRUE(find(u"short-like"_s));
    EXPECT_EQ(find(u"short-like"_s)->property("label").toString(), u"4"_s);
    EXPECT_EQ(find(u"short-comments"_s)->property("label").toString(), u"2"_s);
    // The label is read with no wait after the change, so the page has to update while the feed's
    // signal is being delivered.
    feed.changed(feed.shorts.value(u"s1"_s).copyWith({.comments = 3}));
    EXPECT_EQ(find(u"short-comments"_s)->property("label").toString(), u"3"_s);
}
