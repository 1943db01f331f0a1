#include "gallery_store.h"

#include "app.h"
#include "router.h"

#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Opens the store list of the active coaching past the redirect, as a
// screen opens another page.
void openStoreList(QQuickItem *content)
{
    qv::StudentApp::of(content).router()->pushScreen(u"/store"_s, {{u"code"_s, QString()}});
}

} // namespace

QList<ScreenShot> storeShots()
{
    return {
        {.route = u"/store"_s,
            .name = u"store"_s,
            .signedIn = true,
            .narrow = true,
            .prepare = openStoreList},
    };
}
