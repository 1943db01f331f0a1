// A short's page offscreen over a fake feed and a loopback backend: the
// caption's "more" past 90 characters, the sample notice, the failure view
// with its texts, and the actions' counts.
#include "short_page_fixture.h"

#include "../ui/quick_scene.h"

#include <QQuickItem>
#include <QQuickView>

using namespace sptest;

namespace {

class ShortPageViewsTest : public ShortPageTest
{
protected:
    // The page of `shortId` as the feed shows it, its controller given this
    // test's backend and engines.
    std::unique_ptr<QQuickView> showPage(const QString &shortId = u"s1"_s)
    {
        auto view = qvtest::showScene("import QtQuick\nimport Quorvel\nItem {\n"
                                      "    id: root\n"
                                      "    required property var feed\n"
                                      "    ShortPage {\n        anchors.fill: parent\n"
                                      "        feed: root.feed\n        shortId: \""
                + shortId.toUtf8() + "\"\n        active: true\n    }\n}\n",
            {420, 760}, {{u"feed"_s, QVariant::fromValue(static_cast<QObject *>(&feed))}});
        auto *controller = view->rootObject()->findChild<ShortPageController *>();
        EXPECT_NE(controller, nullptr);
        if (controller) {
            controller->use({.api = [this] { return api; },
                .resolve = [this](const QString &address) { return config.resolve(address); },
                .http = &network,
                .makeEngine = engines.factory(),
                .awake = &awake,
                .clock = &clock,
                .showMessage = {}});
            EXPECT_TRUE(qvtest::eventually(
                [&] { return controller->prepared() || controller->failed() || controller->demo(); }));
        }
        return view;
    }

    static bool shown(QQuickView &view, const QString &name)
    {
        QQuickItem *item = qvtest::findItem(view.rootObject(), name);
        return item && item->isVisible();
    }
    static QString textOf(QQuickView &view, const QString &name)
    {
        QQuickItem *item = qvtest::findItem(view.rootObject(), name);
        return item ? item->property("text").toString() : u"<none>"_s;
    }
};

} // namespace

TEST_F(ShortPageViewsTest, ACaptionPast90CharactersOffersMore)
{
    feed.shorts.insert(u"s90"_s, spShort(u"s90"_s, QString(90, u'a')));
    feed.shorts.insert(u"s91"_s, spShort(u"s91"_s, QString(91, u'a')));
    auto view = showPage(u"s90"_s);
    EXPECT_TRUE(shown(*view, u"short-caption"_s));
    EXPECT_FALSE(shown(*view, u"short-caption-more"_s));
    view = showPage(u"s91"_s);
    EXPECT_TRUE(shown(*view, u"short-caption-more"_s));
    EXPECT_EQ(textOf(*view, u"short-caption-more"_s), u"more"_s);
    EXPECT_EQ(textOf(*view, u"short-author"_s), u"Asha Sir"_s);
    EXPECT_TRUE(shown(*view, u"short-tap-for-sound"_s)) << "muted and prepared";
    EXPECT_TRUE(shown(*view, u"short-progress"_s));
}

TEST_F(ShortPageViewsTest, TheSampleNoticeAndTheFailureViewStandInForTheVideo)
{
    answer(spOpen, spOpened(u"demo:lecture"_s));
    auto view = showPage();
    EXPECT_TRUE(shown(*view, u"short-demo"_s));
    EXPECT_FALSE(shown(*view, u"short-spinner"_s));
    EXPECT_FALSE(shown(*view, u"short-failed"_s));
    EXPECT_FALSE(shown(*view, u"short-tap-for-sound"_s));

    answer(spOpen, spOpened(QJsonValue::Null));
    view = showPage();
    EXPECT_TRUE(shown(*view, u"short-failed"_s));
    EXPECT_FALSE(shown(*view, u"short-demo"_s));
    EXPECT_TRUE(shown(*view, u"short-try-again"_s));
}

TEST_F(ShortPageViewsTest, TheActionsShowTheShortsCounts)
{
    const auto view = showPage();
    auto *like = qvtest::findItem(view->rootObject(), u"short-like"_s);
    ASSERT_NE(like, nullptr);
    EXPECT_EQ(like->property("label").toString(), u"4"_s);
    EXPECT_EQ(
        qvtest::findItem(view->rootObject(), u"short-comments"_s)->property("label").toString(), u"2"_s);
    feed.changed(feed.shorts.value(u"s1"_s).copyWith({.comments = 3}));
    EXPECT_EQ(
        qvtest::findItem(view->rootObject(), u"short-comments"_s)->property("label").toString(), u"3"_s);
}
