#include "gallery_store.h"

#include "app.h"
#include "router.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Opens a store list past the redirect, as a screen opens another page:
// the active coaching's (empty code) or another one's.
void openStoreOf(QQuickItem *content, const QString &code)
{
    qv::StudentApp::of(content).router()->pushScreen(u"/store"_s, {{u"code"_s, code}});
}

// The sample's course that nobody owns, past the redirect.
void openStoreCourse(QQuickItem *content)
{
    qv::StudentApp::of(content).router()->pushScreen(u"/store/DEMO/course/course-organic-chemistry"_s,
        {{u"code"_s, u"DEMO"_s}, {u"courseId"_s, u"course-organic-chemistry"_s}});
}

// The newest shown item named `name` under the window.
QQuickItem *storeShownItem(QQuickItem *content, const QString &name)
{
    QQuickItem *top = content->window() ? content->window()->contentItem() : content;
    const QList<QQuickItem *> items = top->findChildren<QQuickItem *>(name);
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        if ((*it)->isVisible())
            return *it;
    }
    return nullptr;
}

// The course page, then "Buy now": the checkout with its terms.
void openStoreCheckout(QQuickItem *content)
{
    openStoreCourse(content);
    (void)QTest::qWaitFor([content] { return storeShownItem(content, u"buy"_s) != nullptr; }, 10000);
    if (QQuickItem *buy = storeShownItem(content, u"buy"_s))
        QMetaObject::invokeMethod(buy, "clicked");
    (void)QTest::qWaitFor([content] { return storeShownItem(content, u"pay"_s) != nullptr; }, 10000);
}

// The course page with "You're in!" over it (before the checkout's shot,
// whose sheet stays open over the pages after it).
void openPurchaseDone(QQuickItem *content)
{
    openStoreCourse(content);
    (void)QTest::qWaitFor([content] { return storeShownItem(content, u"buy"_s) != nullptr; }, 10000);
    const QList<QQuickItem *> done
        = content->window()->contentItem()->findChildren<QQuickItem *>(u"purchase-done"_s);
    if (!done.isEmpty())
        done.last()->setVisible(true);
}

} // namespace

QList<ScreenShot> storeShots()
{
    return {
        // Her own coaching's, every course hers.
        {.route = u"/store"_s,
            .name = u"store"_s,
            .signedIn = true,
            .narrow = true,
            .prepare = [](QQuickItem *content) { openStoreOf(content, QString()); }},
        // Another coaching's: prices, discounts and the sign-in link.
        {.route = u"/store"_s,
            .name = u"store-other"_s,
            .signedIn = true,
            .narrow = true,
            .prepare = [](QQuickItem *content) { openStoreOf(content, u"NEET1"_s); }},
        {.route = u"/store/DEMO/course/course-organic-chemistry"_s,
            .name = u"store-course"_s,
            .signedIn = true,
            .narrow = true,
            .prepare = openStoreCourse},
        {.route = u"/store/DEMO/course/course-organic-chemistry"_s,
            .name = u"store-purchase-done"_s,
            .signedIn = true,
            .narrow = false,
            .prepare = openPurchaseDone},
        {.route = u"/store/DEMO/course/course-organic-chemistry"_s,
            .name = u"store-checkout"_s,
            .signedIn = true,
            .narrow = false,
            .prepare = openStoreCheckout},
    };
}
