// The shorts in the app against the sample backend program: the Today strip
// counts the new shorts, "See all" opens the feed, only the current short
// plays, and a short passed counts as watched when the strip shows again.
#include "app.h"
#include "features/shorts/short_ids_model.h"
#include "features/shorts/short_page_controller.h"
#include "features/shorts/shorts_feed_controller.h"
#include "providers.h"
#include "router.h"
#include "ui/kit_fonts.h"

#include "../app/sample_app_run.h"
#include "../ui/quick_scene.h"
#include "eventually.h"
#include "print_qstring.h"
#include "shown_item.h"

#include <QQuickView>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

constexpr int shortsE2eLimitMs = 30'000;

// The count of new shorts the strip's pill reads ("3 new"); -1 without it.
int shortsE2eNewCount(QQuickView &view)
{
    QQuickItem *pill = qvtest::shownItem(view.contentItem(), u"home-shorts-unwatched"_s);
    return pill ? pill->property("label").toString().section(u' ', 0, 0).toInt() : -1;
}

// The built page named `name` in the visual tree under `item`.
QQuickItem *shortsE2ePage(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = shortsE2ePage(child, name))
            return found;
    }
    return nullptr;
}

// Whether the page of `shortId` plays its video now.
bool shortsE2ePlaying(QQuickView &view, const QString &shortId)
{
    QQuickItem *page = shortsE2ePage(view.contentItem(), u"short-"_s + shortId);
    auto *controller = page ? page->findChild<ShortPageController *>() : nullptr;
    return controller && controller->playing();
}

void shortsE2eTap(QQuickView &view, const QString &name)
{
    QQuickItem *item = qvtest::shownItem(view.contentItem(), name);
    ASSERT_TRUE(item) << name.toStdString();
    if (item->metaObject()->indexOfSignal("clicked()") >= 0)
        QMetaObject::invokeMethod(item, "clicked");
    else
        QMetaObject::invokeMethod(item, "tapped");
}

} // namespace

TEST(ShortsEndToEnd, OnlyTheCurrentShortPlaysAndOnePassedLowersTheNewCount)
{
    installTheme();
    qvtest::SampleAppRun run({.size = {1280, 800}});
    StudentApp &app = *run.app;
    const std::unique_ptr<QQuickView> &view = run.view;

    ASSERT_TRUE(qvtest::eventually([&] { return shortsE2eNewCount(*view) > 0; }, shortsE2eLimitMs));
    const int before = shortsE2eNewCount(*view);
    shortsE2eTap(*view, u"home-shorts-all"_s);

    ShortsFeedController *feed = nullptr;
    ASSERT_TRUE(qvtest::eventually(
        [&] {
            const auto feeds = view->contentItem()->findChildren<ShortsFeedController *>();
            feed = feeds.isEmpty() ? nullptr : feeds.last();
            return feed && feed->view() == ShortsFeedController::View::Pager;
        },
        shortsE2eLimitMs));
    const QStringList ids = feed->pages()->ids();
    ASSERT_GE(ids.size(), 3);
    // The first short is new to her; it plays while its neighbour waits.
    ASSERT_FALSE(feed->shortById(ids.at(0))->watched);
    ASSERT_TRUE(qvtest::eventually([&] { return shortsE2ePlaying(*view, ids.at(0)); }, shortsE2eLimitMs));
    EXPECT_FALSE(shortsE2ePlaying(*view, ids.at(1)));

    // Passed: the next one plays, the first stops and counts as watched.
    QQuickItem *pager = qvtest::shownItem(view->contentItem(), u"shorts-feed"_s);
    ASSERT_TRUE(pager);
    pager->setProperty("currentIndex", 1);
    ASSERT_TRUE(qvtest::eventually([&] { return shortsE2ePlaying(*view, ids.at(1)); }, shortsE2eLimitMs));
    EXPECT_FALSE(shortsE2ePlaying(*view, ids.at(0)));
    ASSERT_TRUE(qvtest::eventually([&] { return feed->shortById(ids.at(0))->watched; }, shortsE2eLimitMs));

    app.router()->back();
    EXPECT_TRUE(qvtest::eventually([&] { return shortsE2eNewCount(*view) == before - 1; }, shortsE2eLimitMs))
        << shortsE2eNewCount(*view);
}
