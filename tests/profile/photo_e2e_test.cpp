// The profile page and the photo against the sample backend program: a
// save leaves the father's number exactly as stored, and an uploaded photo
// shows in the desktop sidebar.
#include "app.h"
#include "app_services.h"
#include "config.h"
#include "data/data_providers.h"
#include "features/profile/my_photo_controller.h"
#include "features/profile/profile_form_controller.h"
#include "media/media_picker.h"
#include "router.h"

#include "../app/sample_app_run.h"
#include "eventually.h"
#include "print_qstring.h"
#include "shown_item.h"

#include <QBuffer>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

constexpr int photoE2eLimitMs = 30'000;

// A small JPEG, as if the student picked it.
class PhotoE2ePicker : public MediaPicker
{
public:
    // Draws a plain 120 by 120 square and encodes it in memory, so the test needs no picture file.
    // The camera choice and the size limit are ignored.
    QCoro::Task<std::optional<PickedFile>> pickPhoto(bool, qint64) override
    {
        QImage face(120, 120, QImage::Format_RGB32);
        face.fill(QColor(0x6A, 0x5A, 0xCD));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        face.save(&buffer, "JPEG");
        co_return PickedFile{bytes, u"me.jpg"_s};
    }
    QCoro::Task<std::optional<PickedFile>> pickPdf() override { co_return std::nullopt; }
};

// The profile page's form, once it has its fields.
ProfileFormController *photoE2eForm(QQuickView &view)
{
    ProfileFormController *found = nullptr;
    (void)qvtest::eventually(
        [&] {
            for (QQuickItem *screen :
                view.contentItem()->findChildren<QQuickItem *>(u"editProfileScreen"_s)) {
                // An item without a matching controller property gives nullptr here. The form must
                // also be filled and its screen visible, which passes over a page that is hidden
                // or still loading.
                auto *form = screen->property("controller").value<ProfileFormController *>();
                if (form && form->filled() && screen->isVisible())
                    found = form;
            }
            return found != nullptr;
        },
        photoE2eLimitMs);
    return found;
}

} // namespace

TEST(PhotoE2e, SavingLeavesTheFathersNumberAsStored)
{
    qvtest::SampleAppRun run({.initialLocation = u"/profile/edit"_s});
    ProfileFormController *form = photoE2eForm(*run.view);
    ASSERT_NE(form, nullptr);
    // Asha's father's number is stored with its country code and "+".
    EXPECT_EQ(form->fatherPhone(), u"+919876500001"_s);
    QQuickItem *save = nullptr;
    ASSERT_TRUE(qvtest::eventually([&] { return (save = run.shown(u"profile-save"_s)) != nullptr; }));
    QMetaObject::invokeMethod(save, "clicked");
    QueryOf<MyProfile> &profile = run.app->services().data().myProfile();
    // Waits for the save to begin first; otherwise the next wait could pass on the idle state from
    // before the click.
    ASSERT_TRUE(qvtest::eventually([&] { return form->saving(); }, photoE2eLimitMs));
    // Waits out the reload of the profile as well, so that the value checked below is not one
    // still being replaced.
    ASSERT_TRUE(qvtest::eventually([&] { return !form->saving() && !profile.loading(); }, photoE2eLimitMs));
    ASSERT_TRUE(profile.value().has_value());
    EXPECT_EQ(profile.value()->parentPhone, u"+919876500001"_s);

    // Opened again, the page shows the number as before.
    run.app->router()->go(u"/"_s);
    run.app->router()->push(u"/profile/edit"_s);
    ProfileFormController *again = photoE2eForm(*run.view);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->fatherPhone(), u"+919876500001"_s);
}

TEST(PhotoE2e, AnUploadedPhotoShowsInTheSidebar)
{
    // The sidebar belongs to the desktop layout.
    const bool desktopBefore = desktopBuild();
    setDesktopBuild(true);
    // Declared before the app run, so it acts after the app is gone, and also when a failed ASSERT
    // leaves the test early.
    const auto restore = qScopeGuard([desktopBefore] { setDesktopBuild(desktopBefore); });
    // The app keeps a pointer to the picker, so the picker is declared first and outlives it.
    PhotoE2ePicker picker;
    qvtest::SampleAppRun run({.adjust = [&](AppScope::Overrides &o) { o.mediaPicker = &picker; }});
    QQuickItem *sidebar = nullptr;
    ASSERT_TRUE(qvtest::eventually(
        [&] { return (sidebar = run.shown(u"deskSidebar"_s)) != nullptr; }, photoE2eLimitMs));
    EXPECT_EQ(qvtest::shownItem(sidebar, u"student-photo"_s), nullptr) << "nobody has a photo at first";

    // A button of the test's own, wired to the running app's services; the sidebar learns of the
    // change only through what they share.
    MyPhotoController photo;
    photo.use(MyPhotoController::dependenciesFrom(*run.app));
    photo.choose(u"gallery"_s);
    // A choice made while the button is busy is ignored, so the removal below relies on this wait.
    ASSERT_TRUE(qvtest::eventually([&] { return !photo.busy(); }, photoE2eLimitMs));
    // An idle button does not mean that the sidebar has already drawn the photo, hence a second
    // wait.
    ASSERT_TRUE(qvtest::eventually(
        [&] { return qvtest::shownItem(sidebar, u"student-photo"_s) != nullptr; }, photoE2eLimitMs));

    photo.choose(u"remove"_s);
    ASSERT_TRUE(qvtest::eventually(
        [&] { return qvtest::shownItem(sidebar, u"student-photo"_s) == nullptr; }, photoE2eLimitMs));
}
