#include "gallery_consents.h"

#include "keep_in_view.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString consentsRohan = u"98123 45678"_s;

// The last shown item named `name` in the visual tree under `item` (the
// walk keeps the pages it passed, hidden, before the newest).
QQuickItem *consentsShownItem(QQuickItem *item, const QString &name)
{
    if (!item || !item->isVisible())
        return nullptr;
    const QList<QQuickItem *> children = item->childItems();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QQuickItem *found = consentsShownItem(*it, name))
            return found;
    }
    return item->objectName() == name ? item : nullptr;
}

// Asks to withdraw the promotion consent, once its card is there.
void consentsAskWithdraw(QQuickItem *content)
{
    QQuickItem *top = content->window() ? content->window()->contentItem() : content;
    const QString card = u"consent-consent-results-posts"_s;
    (void)QTest::qWaitFor([&] { return consentsShownItem(top, card) != nullptr; }, 10000);
    if (QQuickItem *button = consentsShownItem(consentsShownItem(top, card), u"consent-withdraw"_s)) {
        QMetaObject::invokeMethod(button, "clicked");
        return;
    }
    qWarning("No consent to withdraw");
}

// A coaching that asks nothing (the withdrawal asked before is turned
// down first: the dialog is over the window, not the page).
void consentsNone(QQuickItem *content)
{
    QQuickItem *top = content->window() ? content->window()->contentItem() : content;
    if (QQuickItem *no = consentsShownItem(top, u"confirm-no"_s))
        QMetaObject::invokeMethod(no, "clicked");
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
