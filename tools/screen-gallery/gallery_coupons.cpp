#include "gallery_coupons.h"

#include "keep_in_view.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

// Opens the section of used and expired coupons (the newest shown toggle:
// the walk keeps the pages it passed).
void couponsOpenPast(QQuickItem *content)
{
    QQuickItem *top = content->window() ? content->window()->contentItem() : content;
    const QList<QQuickItem *> toggles = top->findChildren<QQuickItem *>(u"coupons-past"_s);
    for (auto it = toggles.crbegin(); it != toggles.crend(); ++it) {
        if ((*it)->isVisible()) {
            QMetaObject::invokeMethod(*it, "clicked");
            // The last used one at the bottom of the view.
            keepInView(content, u"coupons-list"_s, u"coupon-DIWALI25"_s, {.points = 16});
            return;
        }
    }
    qWarning("No used and expired coupons to open");
}

// A student without coupons and a coaching without the programme.
void couponsNone(QQuickItem *content)
{
    qv::DataProviders &data = qv::StudentApp::of(content).services().data();
    data.myCoupons().setValue({});
    data.myReferral().setValue(std::nullopt);
}

} // namespace

QList<ScreenShot> couponsShots()
{
    return {
        // A personal coupon for two courses, a prize that ends tomorrow,
        // the public offer, the Refer & earn banner and the closed section
        // of used and expired ones.
        {u"/coupons"_s, {}, true, true},
        {u"/coupons"_s, u"coupons-past"_s, true, true, couponsOpenPast},
        // The code card, how it works, a friend's code to enter, nobody
        // referred yet.
        {u"/refer"_s, {}, true, true},
        // Last: they empty both for the rest of the walk.
        {u"/coupons"_s, u"coupons-empty"_s, true, true, couponsNone},
        {u"/refer"_s, u"refer-off"_s, true, true, couponsNone},
    };
}
