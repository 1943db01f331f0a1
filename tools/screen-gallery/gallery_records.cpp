/*
 * Lists the attendance and fees shots; the second of each pair carries a prepare step that changes
 * the page, through its controller or by scrolling, before it is pictured.
 */
#include "gallery_records.h"

#include "keep_in_view.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;

namespace {

// The calendar one month back; asked again for each picture, it stays there.
void recordsShowEarlierMonth(QQuickItem *content)
{
    const QList<QQuickItem *> screens = content->findChildren<QQuickItem *>(u"attendanceScreen"_s);
    for (QQuickItem *screen : screens) {
        auto *controller = screen->property("controller").value<QObject *>();
        // Steps back only while canGoForward is false, so once the step has made it true, a repeat
        // call does nothing.
        if (controller && !controller->property("canGoForward").toBool())
            QMetaObject::invokeMethod(controller, "previousMonth");
    }
}

void recordsShowPayments(QQuickItem *content)
{
    keepInView(content, u"fees-list"_s, u"receipt-led-pay-1"_s, {.points = 24});
}

} // namespace

QList<ScreenShot> recordsShots()
{
    return {
        {u"/attendance"_s, {}, true, true},
        {u"/attendance"_s, u"attendance-earlier"_s, true, true, recordsShowEarlierMonth},
        {u"/fees"_s, {}, true, true},
        {u"/fees"_s, u"fees-payments"_s, true, true, recordsShowPayments},
    };
}
