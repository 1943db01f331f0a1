/*
 * Lists the certificate routes to picture, as positional values that must keep to ScreenShot's
 * field order.
 */
#include "gallery_certificates.h"

using namespace Qt::StringLiterals;

QList<ScreenShot> certificatesShots()
{
    return {
        {u"/certificates"_s, {}, true, true},
        {u"/certificates/cert-asha-maths"_s, {}, true, true},
        {u"/course/course-maths-basics"_s, u"course-certificate"_s, true, true, {}, true},
    };
}
