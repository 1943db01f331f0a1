#include "gallery_consents.h"

#include "keep_in_view.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

const QString consentsRohan = u"98123 45678"_s;

// Asks to withdraw the promotion consent (the newest shown button: the walk
// keeps the pages it passed).
void consentsAskWithdraw(QQuickItem *content)
{
    QQuickItem *top = content->window() ? content->window()->contentItem() : content;
    const QList<QQuickItem *> buttons = top->findChildren<QQuickItem *>(u"consent-withdraw"_s);
    for (auto it = buttons.crbegin(); it != buttons.crend(); ++it) {
        if ((*it)->isVisible()) {
            QMetaObject::invokeMethod(*it, "clicked");
            return;
        }
    }
    qWarning("No consent to withdraw");
}

// A coaching that asks nothing.
void consentsNone(QQuickItem *content)
{
    qv::StudentApp::of(content).services().data().myConsents().setValue({});
}

} // namespace

QList<ScreenShot> consentsShots()
{
    return {
        // The terms she accepted, the gallery photos question waiting, her
        // name in posts (withdrawable) and the counsellor's calls declined.
        {u"/consents"_s, {}, true, true},
        {u"/consents"_s, u"consents-withdraw"_s, true, true,
            [](QQuickItem *content) {
                keepInView(content, u"consents-list"_s, u"consent-consent-results-posts"_s, {.points = 16});
                consentsAskWithdraw(content);
            }},
        // Connected, with her channel and address, and "Disconnect".
        {u"/youtube"_s, {}, true, true},
        // Rohan: the new terms hold the app, with the under-18 block that
        // asks for his guardian's code.
        {u"/"_s, u"consent-gate"_s, true, true, {}, false, {}, consentsRohan},
        // His connection lapsed: not connected, with the pill.
        {u"/youtube"_s, u"youtube-lapsed"_s, true, true, {}, false, {}, consentsRohan},
        // Last: it empties the list for the rest of the walk.
        {u"/consents"_s, u"consents-empty"_s, true, true, consentsNone},
    };
}
