/*
 * Starts the app over canned backend answers and checks how a photo, or the lack of one, shows in
 * the sidebar, in the photo change sheet and on the profile completion card. Each test sets the
 * profile answer first and calls start() after it, so the app loads that profile. Loading is
 * asynchronous, so checks wait with eventually() until the profile or the view is there. A view
 * made on its own borrows the engine and window of the started app, so make() has to come after
 * start().
 */
#include "../home/home_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {

QByteArray photoViewsPicture()
{
    QImage picture(48, 48, QImage::Format_RGB32);
    picture.fill(QColor(0x1B, 0x9B, 0xC0));
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    picture.save(&bytes, "PNG");
    return bytes.data();
}

// An undefined photoUrl leaves the key out, while a default QJsonValue is null and goes in as JSON
// null. The tests use both to cover a missing and an empty value.
QJsonObject photoViewsProfile(const QJsonValue &photoUrl, bool complete, QJsonArray missing = {})
{
    QJsonObject profile{{u"name"_s, u"Asha"_s}, {u"phone"_s, u"919800000000"_s}, {u"complete"_s, complete},
        {u"missing"_s, missing}};
    if (!photoUrl.isUndefined())
        profile.insert(u"photoUrl"_s, photoUrl);
    return profile;
}

} // namespace

class PhotoViewsTest : public HomeViewsTest
{
protected:
    PhotoViewsTest()
    {
        // Registered in the constructor so both paths answer before a test calls start(): one
        // gives a real PNG, the other a 404.
        files.insert(u"/p/asha.png"_s,
            Answer::raw(200, photoViewsPicture(),
                {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("image/png")}}));
        files.insert(u"/p/gone.png"_s, Answer::raw(404, {}));
    }
    // Drops the made view while the base fixture, whose window it sits in, is still whole.
    ~PhotoViewsTest() override { made.reset(); }

    // Makes one view of the app's module over the window.
    QQuickItem *make(const QByteArray &qml)
    {
        QQmlComponent component(view->engine());
        component.setData("import QtQuick\nimport Quorvel\n" + qml, QUrl(u"qrc:/photo-views/Made.qml"_s));
        // The cast gives null both when creation fails and when the root is no visual item. The
        // function must return a value, so it records the failure and returns null, and the caller
        // asserts on that.
        made.reset(qobject_cast<QQuickItem *>(component.create()));
        EXPECT_TRUE(made) << component.errorString().toStdString();
        if (made) {
            // This sets the visual parent; the unique_ptr still decides when the item is deleted.
            made->setParentItem(view->contentItem());
            made->setZ(1000);
        }
        return made.get();
    }

    std::unique_ptr<QQuickItem> made;
};

TEST_F(PhotoViewsTest, TheSidebarShowsThePhotoOrTheInitials)
{
    struct Case
    {
        QJsonValue photoUrl;
        bool photo;
    };
    const QList<Case> cases{
        {u"/p/asha.png"_s, true},
        {u"/p/gone.png"_s, false},
        {u""_s, false},
        {QJsonValue(QJsonValue::Undefined), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.photoUrl.toString().toStdString());
        answer(u"Quorvel_tutorMyProfile"_s, photoViewsProfile(c.photoUrl, true));
        start({qvtest::signIn(u"ABC123"_s)}, u"/"_s);
        ASSERT_TRUE(qvtest::eventually([&] { return shown(u"deskSidebar"_s); }));
        QQuickItem *sidebar = find(u"deskSidebar"_s);
        // Settled: the profile is in, and a photo has loaded or failed.
        ASSERT_TRUE(qvtest::eventually([&] {
            // The photo is waited for just in the case that expects one, as in the others the wait
            // would run out.
            return app->services().data().myProfile().hasValue()
                && (!c.photo || qvtest::isShown(qvtest::findShownItem(sidebar, u"student-photo"_s)));
        }));
        EXPECT_EQ(qvtest::isShown(qvtest::findShownItem(sidebar, u"student-photo"_s)), c.photo);
    }
}

TEST_F(PhotoViewsTest, TheChangeSheetOffersRemovalOnlyWithAPhoto)
{
    // A path, an empty string and JSON null; toString() makes the last two equal, so the removal
    // check below expects false for both.
    for (const QJsonValue &photoUrl : {QJsonValue(u"/p/asha.png"_s), QJsonValue(u""_s), QJsonValue()}) {
        SCOPED_TRACE(photoUrl.toString().toStdString());
        answer(u"Quorvel_tutorMyProfile"_s, photoViewsProfile(photoUrl, true));
        start({qvtest::signIn(u"ABC123"_s)}, u"/"_s);
        ASSERT_TRUE(qvtest::eventually([&] { return app->services().data().myProfile().hasValue(); }));
        QQuickItem *button = make("MyPhotoButton { name: \"Asha Verma\"; size: 72 }");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->objectName(), u"my-photo"_s);
        // The button is 6 wider than the size it is given: 72 gives 78.
        EXPECT_EQ(button->width(), 78);
        QMetaObject::invokeMethod(button, "openSheet");
        ASSERT_TRUE(qvtest::eventually([&] { return shown(u"photo-gallery"_s); }));
        EXPECT_TRUE(shown(u"photo-camera"_s));
        EXPECT_EQ(shown(u"photo-remove"_s), photoUrl.toString() == u"/p/asha.png"_s);
        // Dropped before the next turn calls start() again, so no view of one run is carried into
        // the next.
        made.reset();
    }
}

TEST_F(PhotoViewsTest, TheCardCountsWhatIsMissingAndOpensTheProfilePage)
{
    answer(u"Quorvel_tutorMyProfile"_s,
        photoViewsProfile(
            QJsonValue(), false, QJsonArray{u"Email"_s, u"Parent's name"_s, u"Parent's phone"_s}));
    start({qvtest::signIn(u"ABC123"_s)}, u"/"_s, {400, 800}, false);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"complete-profile"_s); }));
    EXPECT_EQ(text(u"complete-profile-missing"_s), u"3 details are missing"_s);
    tap(u"complete-profile"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/profile/edit"_s); }));

    // Complete: no card, even with details named missing.
    answer(u"Quorvel_tutorMyProfile"_s, photoViewsProfile(QJsonValue(), true, QJsonArray{u"Email"_s}));
    // Waiting for the profile gives the check below its meaning: before it arrives, the card would
    // be absent anyway.
    start({qvtest::signIn(u"ABC123"_s)}, u"/"_s, {400, 800}, false);
    ASSERT_TRUE(qvtest::eventually([&] { return app->services().data().myProfile().hasValue(); }));
    EXPECT_FALSE(shown(u"complete-profile"_s));
}
