#include "gallery_store.h"

#include "app.h"
#include "router.h"

#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Opens a store list past the redirect, as a screen opens another page:
// the active coaching's (empty code) or another one's.
void openStoreOf(QQuickItem *content, const QString &code)
{
    qv::StudentApp::of(content).router()->pushScreen(u"/store"_s, {{u"code"_s, code}});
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
    };
}
