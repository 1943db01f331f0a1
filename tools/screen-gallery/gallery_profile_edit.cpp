#include "gallery_profile_edit.h"

#include "keep_in_view.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString rohanPhone = u"98123 45678"_s;

// The newest shown item named `name` under the window.
QQuickItem *profileShownItem(QQuickItem *content, const QString &name)
{
    QQuickItem *top = content->window() ? content->window()->contentItem() : content;
    const QList<QQuickItem *> items = top->findChildren<QQuickItem *>(name);
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        if ((*it)->isVisible())
            return *it;
    }
    return nullptr;
}

// Empties the name and the e-mail of the form shown, then saves: the
// refusals show under the fields and nothing is sent.
void profileSaveEmpty(QQuickItem *content)
{
    QQuickItem *top = content->window() ? content->window()->contentItem() : content;
    for (QQuickItem *screen : top->findChildren<QQuickItem *>(u"editProfileScreen"_s)) {
        auto *form = screen->property("controller").value<QObject *>();
        if (!form)
            continue;
        form->setProperty("name", QString());
        form->setProperty("email", u"asha@example"_s);
        QMetaObject::invokeMethod(form, "save");
    }
}

// Rohan must answer the updated terms first: put off when he may, else
// agreed, so that the home screen under the gate shows.
void profilePastTheGate(QQuickItem *content)
{
    (void)QTest::qWaitFor(
        [content] { return profileShownItem(content, u"consent-gate"_s) != nullptr; }, 5000);
    if (QQuickItem *later = profileShownItem(content, u"consent-later"_s))
        QMetaObject::invokeMethod(later, "clicked");
    else if (QQuickItem *agree = profileShownItem(content, u"consent-accept"_s))
        QMetaObject::invokeMethod(agree, "clicked");
    (void)QTest::qWaitFor(
        [content] { return profileShownItem(content, u"complete-profile"_s) != nullptr; }, 10000);
    keepInView(content, u"todayList"_s, u"complete-profile"_s, {.viewShare = 0.9});
}

} // namespace

QList<ScreenShot> profileEditShots()
{
    return {
        {u"/profile/edit"_s, {}, true, true},
        {u"/profile/edit"_s, u"profile-edit-refused"_s, true, true, profileSaveEmpty},
        {u"/"_s, u"home-complete-profile"_s, true, false, profilePastTheGate, true, {}, rohanPhone},
        {u"/profile/edit"_s, u"profile-edit-incomplete"_s, true, true, {}, false, {}, rohanPhone},
    };
}
