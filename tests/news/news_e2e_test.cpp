// The news from the app's window against the sample backend program: the
// Today tab's "See all", the feed, a post liked and commented on its page,
// and back on the feed its card shows both counts.
#include "router.h"

#include "../app/sample_app_run.h"
#include "eventually.h"
#include "print_qstring.h"
#include "type_keys.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

constexpr int newsE2eLimitMs = 60'000;

QString newsE2eText(QQuickItem *card, const QString &name)
{
    QQuickItem *item = qvtest::shownItem(card, name);
    return item ? item->property("text").toString() : QString();
}

} // namespace

TEST(NewsEndToEnd, APostLikedAndCommentedShowsBothCountsOnItsCard)
{
    qvtest::SampleAppRun run({.size = {360, 780}});
    StudentApp &app = *run.app;
    const auto shown = [&](const QString &name) { return run.shown(name); };

    // Today's "See all" opens the feed.
    QQuickItem *all = nullptr;
    ASSERT_TRUE(
        qvtest::eventually([&] { return (all = shown(u"home-news-all"_s)) != nullptr; }, newsE2eLimitMs));
    QMetaObject::invokeMethod(all, "tapped");
    ASSERT_TRUE(qvtest::eventually([&] { return app.router()->location() == u"/news"_s; }));

    const QString cardName = u"news-news-lab-video"_s;
    QQuickItem *card = nullptr;
    ASSERT_TRUE(qvtest::eventually([&] { return (card = shown(cardName)) != nullptr; }, newsE2eLimitMs));
    const int likes = newsE2eText(card, u"news-card-likes"_s).toInt();
    const int comments = newsE2eText(card, u"news-card-comments"_s).toInt();
    QMetaObject::invokeMethod(card, "opened");
    ASSERT_TRUE(qvtest::eventually([&] { return app.router()->location() == u"/news/news-lab-video"_s; }));

    // Liked and commented on its page.
    QQuickItem *like = nullptr;
    ASSERT_TRUE(
        qvtest::eventually([&] { return (like = shown(u"news-like"_s)) != nullptr; }, newsE2eLimitMs));
    QMetaObject::invokeMethod(like, "clicked");
    QQuickItem *field = nullptr;
    ASSERT_TRUE(qvtest::eventually([&] { return (field = shown(u"news-comment-field"_s)) != nullptr; }));
    field->forceActiveFocus();
    qvtest::typeKeys(run.view.get(), u"Great lab"_s);
    QQuickItem *send = shown(u"news-comment-send"_s);
    ASSERT_TRUE(send);
    QMetaObject::invokeMethod(send, "clicked");
    ASSERT_TRUE(
        qvtest::eventually([&] { return field->property("text").toString().isEmpty(); }, newsE2eLimitMs));

    // Back on the feed, the card shows both.
    app.router()->back(u"/news"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return app.router()->location() == u"/news"_s; }));
    ASSERT_TRUE(qvtest::eventually(
        [&] {
            card = shown(cardName);
            return card && newsE2eText(card, u"news-card-likes"_s) == QString::number(likes + 1)
                && newsE2eText(card, u"news-card-comments"_s) == QString::number(comments + 1);
        },
        newsE2eLimitMs));
    EXPECT_FALSE(shown(u"news-unread-news-lab-video"_s)) << "opened, so read";
}
