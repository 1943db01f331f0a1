#include "gallery_profile_edit.h"

#include "keep_in_view.h"

#include "api/study_files.h"
#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "providers.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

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

// Every round photo shown has the picture its painter needs.
bool profilePaintersReady(QQuickItem *content)
{
    QQuickItem *top = content->window() ? content->window()->contentItem() : content;
    for (QQuickItem *photo : top->findChildren<QQuickItem *>(u"student-photo"_s)) {
        if (!photo->isVisible())
            continue;
        for (QQuickItem *part : photo->childItems()) {
            if (!part->inherits("QQuickCanvasItem") || !part->isVisible())
                continue;
            for (QQuickItem *picture : photo->childItems()) {
                if (!picture->inherits("QQuickImage"))
                    continue;
                bool loaded = false;
                QMetaObject::invokeMethod(part, "isImageLoaded", Q_RETURN_ARG(bool, loaded),
                    Q_ARG(QUrl, picture->property("source").toUrl()));
                if (!loaded)
                    return false;
            }
        }
    }
    return true;
}

// A made-up portrait: a violet to teal gradient with a light disc.
QByteArray profilePortrait()
{
    QImage portrait(240, 240, QImage::Format_RGB32);
    QPainter painter(&portrait);
    QLinearGradient fill(0, 0, 240, 240);
    fill.setColorAt(0, QColor(0x6A, 0x5A, 0xCD));
    fill.setColorAt(1, QColor(0x1B, 0x9B, 0xC0));
    painter.fillRect(portrait.rect(), fill);
    painter.setBrush(QColor(0xF7, 0xF6, 0xFA));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(120, 96), 48, 48);
    painter.drawEllipse(QPointF(120, 250), 96, 80);
    painter.end();
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    portrait.save(&bytes, "JPEG");
    return bytes.data();
}

QCoro::Task<> profileUpload(qv::StudyFiles files, QByteArray bytes, bool *done)
{
    try {
        QCoro::Task<std::optional<QString>> uploading = files.uploadPhoto(std::move(bytes), u"me.jpg"_s);
        co_await std::move(uploading);
    } catch (...) { }
    *done = true;
}

// Asha uploads a photo: it shows in the hero and the sidebar.
void profileWithPhoto(QQuickItem *content)
{
    qv::StudentApp &app = qv::StudentApp::of(content);
    qv::QueryOf<qv::MyProfile> &profile = app.services().data().myProfile();
    (void)QTest::qWaitFor([&profile] { return profile.hasValue(); }, 10000);
    // Once per walk: a second upload would replace the photo that the
    // pictures of other widths are loading.
    if (!profile.value() || !profile.value()->photoUrl) {
        static bool done = false;
        done = false;
        profileUpload(app.scope().studyFiles(), profilePortrait(), &done);
        (void)QTest::qWaitFor([] { return done; }, 10000);
        profile.refresh();
    }
    (void)QTest::qWaitFor(
        [content] { return profileShownItem(content, u"student-photo"_s) != nullptr; }, 10000);
    // Without shaders the round photo is painted by a canvas that fetches
    // its own copy of the picture: wait for those copies too.
    (void)QTest::qWaitFor([content] { return profilePaintersReady(content); }, 10000);
}

} // namespace

QList<ScreenShot> profileEditShots()
{
    return {
        {u"/profile/edit"_s, {}, true, true},
        {u"/profile/edit"_s, u"profile-edit-refused"_s, true, true, profileSaveEmpty},
        {u"/"_s, u"home-photo"_s, true, false, profileWithPhoto, true},
        {u"/"_s, u"home-complete-profile"_s, true, false, profilePastTheGate, true, {}, rohanPhone},
        {u"/profile/edit"_s, u"profile-edit-incomplete"_s, true, true, {}, false, {}, rohanPhone},
    };
}
