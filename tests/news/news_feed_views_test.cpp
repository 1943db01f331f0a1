#include "../home/home_fixture.h"

#include "features/news/my_news_controller.h"

using namespace qv;
using namespace Qt::StringLiterals;
using qvtest::isoIn;

namespace {

// A post as the backend writes it; `ago` seconds old, no date when negative.
QJsonObject newsViewsPost(const QString &id, bool read, qint64 ago = 3600, QJsonObject extra = {})
{
    extra.insert(u"id"_s, id);
    extra.insert(u"title"_s, u"Post "_s + id);
    extra.insert(u"read"_s, read);
    if (ago >= 0)
        extra.insert(u"publishedAt"_s, isoIn(-ago));
    return extra;
}

QJsonObject newsViewsPage(const QJsonArray &items, int total, int unread = 0)
{
    return {{u"items"_s, items}, {u"total"_s, total}, {u"unread"_s, unread}};
}

} // namespace

class NewsFeedViewsTest : public HomeViewsTest
{
protected:
    static inline const QString kNews = u"Quorvel_tutorMyNews"_s;

    QList<qint64> newsSkipsSent() const
    {
        QList<qint64> skips;
        for (const FixtureServer::Request &request : sent(kNews))
            skips.append(request.json().value(u"variables").toObject().value(u"skip").toInteger());
        return skips;
    }
    void scrollToEnd(const QString &list)
    {
        QQuickItem *flickable = find(list);
        ASSERT_TRUE(flickable);
        qvtest::layOutNow(*view);
        flickable->setProperty("contentY",
            std::max(
                0.0, flickable->property("contentHeight").toReal() - flickable->property("height").toReal()));
    }
};

TEST_F(NewsFeedViewsTest, TheDesktopPaneShowsFourPostsAndFivePlanEntries)
{
    QJsonArray items;
    for (int i = 0; i < 5; ++i)
        items.append(newsViewsPost(u"p"_s + QString::number(i), i > 0, i == 0 ? -1 : 3600));
    answer(kNews, newsViewsPage(items, 5, 1));
    QJsonArray plan{
        QJsonObject{{u"courseId"_s, u"c/1"_s}, {u"entryId"_s, u"off"_s}, {u"kind"_s, u"HOLIDAY"_s}}};
    for (int i = 0; i < 6; ++i) {
        plan.append(QJsonObject{{u"courseId"_s, u"c/1"_s}, {u"entryId"_s, u"e"_s + QString::number(i)},
            {u"topic"_s, u"Topic "_s + QString::number(i)}, {u"done"_s, i == 0}});
    }
    answer(u"Quorvel_tutorMyTodayPlan"_s, plan);
    start({qvtest::signIn(u"ABC123"_s)}, u"/"_s, {1280, 800});
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"home-news"_s) && shown(u"today-plan"_s); }));
    QQuickItem *side = find(u"today-side"_s);
    EXPECT_TRUE(qvtest::findShownItem(side, u"news-p3"_s));
    EXPECT_FALSE(qvtest::findShownItem(side, u"news-p4"_s));
    EXPECT_TRUE(qvtest::findShownItem(side, u"today-plan-e4"_s));
    EXPECT_FALSE(qvtest::findShownItem(side, u"today-plan-e5"_s));
    EXPECT_FALSE(qvtest::findShownItem(side, u"today-plan-off"_s));

    tap(u"news-p0"_s);
    EXPECT_EQ(app->router()->location(), u"/news/p0"_s);
}
