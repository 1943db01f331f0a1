#include "gallery_coupons.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;

namespace {

// Opens the section of used and expired coupons.
void couponsOpenPast(QQuickItem *content)
{
    if (QQuickItem *past = content->findChild<QQuickItem *>(u"coupons-past"_s))
        QMetaObject::invokeMethod(past, "clicked");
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
