#include "gallery_about.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

void aboutOpenLicences(QQuickItem *content)
{
    QQuickItem *top = content->window() ? content->window()->contentItem() : content;
    const QList<QObject *> sheets = top->findChildren<QObject *>(u"about-licences-sheet"_s);
    if (sheets.isEmpty()) {
        qWarning("No licences sheet to open");
        return;
    }
    QMetaObject::invokeMethod(sheets.last(), "open");
}

} // namespace

QList<ScreenShot> aboutShots()
{
    return {
        // The brand, the version, the coaching and the maker, the terms,
        // privacy and licences rows, and the year.
        {u"/about"_s, {}, true, true},
        {u"/about"_s, u"about-licences"_s, true, true, aboutOpenLicences},
    };
}
