/*
 * Drives the guardian fields, the store screen and the store strip in a real window and checks
 * what is shown. Store tests set their backend answers first, then start the app signed in, push
 * the store route and wait for the list. The guardian fields are instead built from inline QML and
 * laid over the running app. Screens fill in asynchronously, so checks come after a wait for a
 * first visible sign.
 */
#include "../home/home_fixture.h"
#include "features/store/guardian_rules.h"

#include <QQmlComponent>
#include <QQmlEngine>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Builds a course as the backend sends it. The three named arguments are inserted last, so they
// win over the same keys in extra; optional keys such as mrp or accessDays come in only through
// extra.
QJsonObject storeViewsCourse(const QString &id, const QString &title, double price, QJsonObject extra = {})
{
    extra.insert(u"id"_s, id);
    extra.insert(u"title"_s, title);
    extra.insert(u"price"_s, price);
    return extra;
}

// Every item named `name` under `item`, through the visual tree (a
// loader's item is not its QObject child).
void termsViewsItemsNamed(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    if (item->objectName() == name)
        found.append(item);
    // Goes on below a match too, so nested items with the same name are all collected.
    for (QQuickItem *child : item->childItems())
        termsViewsItemsNamed(child, name, found);
}

} // namespace

class TermsViewsTest : public HomeViewsTest
{
protected:
    // Destroys the made item while the base fixture's window still exists. Left to the members'
    // own destruction it would still go before the base, but the reset keeps that order explicit.
    ~TermsViewsTest() override { made.reset(); }

    // Makes one view of the app's module over the window.
    QQuickItem *make(const QByteArray &qml)
    {
        QQmlComponent component(view->engine());
        component.setData("import QtQuick\nimport Quorvel\n" + qml, QUrl(u"qrc:/terms-views/Made.qml"_s));
        QObject *object = component.create();
        EXPECT_TRUE(object) << component.errorString().toStdString();
        // Replaces and destroys the item of an earlier call, so a test can build a second view
        // without the first one's names being found. If creation failed, made becomes empty and
        // the caller gets null.
        made.reset(qobject_cast<QQuickItem *>(object));
        if (made) {
            // Sets the visual parent only; the unique_ptr stays the owner. Without a visual parent
            // the item would not be part of the window's scene, and the high z keeps it above the
            // app's own screens.
            made->setParentItem(view->contentItem());
            made->setZ(1000);
        }
        return made.get();
    }
    // Gives an invalid QVariant when no item has the name, which reads as false or as an empty
    // string, so a missing item fails a check that expects true or some text.
    QVariant property(const QString &name, const char *key) const
    {
        QQuickItem *item = find(name);
        return item ? item->property(key) : QVariant();
    }
    // An empty code opens the student's own store. The assertion inside returns from this helper
    // only, so the calling test runs on after a failed wait.
    void openStore(const QString &code = {})
    {
        app->router()->pushScreen(u"/store"_s, {{u"code"_s, code}});
        ASSERT_TRUE(qvtest::eventually([&] { return shown(u"store-list"_s); }));
    }

    std::unique_ptr<QQuickItem> made;
};

TEST_F(TermsViewsTest, GuardianBlockShowsTheCodeRowOrTheAgreement)
{
    start({qvtest::signIn(u"ABC123"_s)}, u"/"_s);
    make(R"(Rectangle {
        property var last
        property int reports: 0
        width: 480; height: 600
        GuardianFields {
            width: 440
            codeRequired: true
            initialPhone: "919876543210"
            onReported: report => { parent.last = report; parent.reports += 1 }
        }
    })");
    ASSERT_TRUE(made);
    // The first report arrives without any input: the fields report their starting state once, and
    // the parent item counts it.
    ASSERT_TRUE(qvtest::eventually([&] { return made->property("reports").toInt() == 1; }));
    EXPECT_TRUE(shown(u"terms-minor"_s));
    EXPECT_FALSE(shown(u"guardian-name"_s));

    tap(u"terms-minor"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"guardian-name"_s); }));
    // The initial phone 919876543210 is shown without its leading 91, leaving the ten digits
    // 9876543210.
    EXPECT_EQ(property(u"guardian-phone"_s, "text").toString(), u"9876543210"_s);
    EXPECT_TRUE(shown(u"guardian-code"_s));
    EXPECT_TRUE(shown(u"guardian-send"_s));
    EXPECT_TRUE(property(u"guardian-send"_s, "enabled").toBool());
    EXPECT_EQ(property(u"guardian-send"_s, "text").toString(), u"Send code"_s);
    EXPECT_FALSE(shown(u"guardian-declaration"_s));
    // Read after the tap, so it holds the newest report and not the one sent at the start. Ticking
    // minor is not enough: with a code required and none entered, the report is still incomplete.
    const QVariant last = made->property("last");
    EXPECT_TRUE(last.value<GuardianReport>().input.minor);
    EXPECT_FALSE(last.value<GuardianReport>().complete);

    make(R"(GuardianFields { width: 440; codeRequired: false; initialMinor: true })");
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"guardian-declaration"_s); }));
    EXPECT_FALSE(shown(u"guardian-code"_s));
    EXPECT_EQ(property(u"guardian-declaration"_s, "label").toString(),
        u"My parent or guardian has read these terms and agrees to them"_s);
}

TEST_F(TermsViewsTest, StoreListsCoursesWithPricesAndFiltersOwnedOnes)
{
    // Each course covers one pill: 750 against a list price of 1000 is 25% off, a price of 0 is
    // Free, and c3 is also among the student's courses below, so it counts as bought whatever its
    // price.
    answer(u"Quorvel_tutorStore"_s,
        QJsonObject{{u"code"_s, u"ABC123"_s}, {u"coachingName"_s, u"Demo Coaching"_s},
            {u"courses"_s,
                QJsonArray{storeViewsCourse(
                               u"c1"_s, u"Algebra"_s, 750, {{u"mrp"_s, 1000}, {u"subject"_s, u"Maths"_s}}),
                    storeViewsCourse(u"c2"_s, u"Essays"_s, 0, {{u"accessDays"_s, 30}}),
                    storeViewsCourse(u"c3"_s, u"Optics"_s, 499, {{u"accessDays"_s, 1}})}}});
    answer(
        u"Quorvel_tutorMyCourses"_s, QJsonArray{QJsonObject{{u"id"_s, u"c3"_s}, {u"title"_s, u"Optics"_s}}});
    start({qvtest::signIn(u"ABC123"_s)}, u"/"_s);
    openStore();
    ASSERT_TRUE(
        qvtest::eventually([&] { return shown(u"store-course-c1"_s) && shown(u"store-filter-all"_s); }));
    EXPECT_EQ(text(u"store-title"_s), u"Courses by Demo Coaching"_s);
    EXPECT_EQ(text(u"store-line"_s), u"Every course from your coaching, including the ones you have."_s);
    // Looks for a name inside one card, because every card repeats the same names. The pill keeps
    // its words in label, the other items in text. A missing or hidden item gives an empty string,
    // which matches none of the expected texts.
    const auto within = [&](const QString &card, const QString &name) {
        QQuickItem *item = qvtest::findShownItem(find(card), name);
        return item && qvtest::isShown(item)
            ? item->property(name == u"store-pill"_s ? "label" : "text").toString()
            : QString();
    };
    EXPECT_EQ(within(u"store-course-c1"_s, u"store-pill"_s), u"25% off"_s);
    EXPECT_EQ(within(u"store-course-c1"_s, u"store-list-price"_s), u"₹1,000"_s);
    EXPECT_EQ(within(u"store-course-c2"_s, u"store-pill"_s), u"Free"_s);
    EXPECT_EQ(within(u"store-course-c2"_s, u"store-access"_s), u"30 days of access"_s);
    EXPECT_EQ(within(u"store-course-c3"_s, u"store-pill"_s), u"Already bought"_s);
    EXPECT_FALSE(shown(u"store-sign-in"_s));

    // c1 disappearing shows that the filter has been applied; only then does c3 still being there
    // mean anything. Tapping an owned course leads to the course itself, not to its store page.
    tap(u"store-filter-bought"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"store-course-c1"_s); }));
    EXPECT_TRUE(shown(u"store-course-c3"_s));
    tap(u"store-course-c3"_s);
    EXPECT_EQ(app->router()->location(), u"/course/c3"_s);
}

TEST_F(TermsViewsTest, AnotherCoachingsStoreMarksNothingAndOffersSignIn)
{
    // The answer has no coachingName, so the title falls back to the store's code. The student
    // does own a course with the id c3, which must not mark this store's c3 as bought.
    answer(u"Quorvel_tutorStore"_s,
        QJsonObject{{u"code"_s, u"OTHER"_s},
            {u"courses"_s, QJsonArray{storeViewsCourse(u"c3"_s, u"Optics"_s, 499)}}});
    answer(
        u"Quorvel_tutorMyCourses"_s, QJsonArray{QJsonObject{{u"id"_s, u"c3"_s}, {u"title"_s, u"Optics"_s}}});
    start({qvtest::signIn(u"ABC123"_s)}, u"/"_s);
    openStore(u"OTHER"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"store-course-c3"_s); }));
    EXPECT_FALSE(shown(u"store-filter-all"_s));
    EXPECT_EQ(text(u"store-title"_s), u"Courses by OTHER"_s);
    EXPECT_TRUE(shown(u"store-sign-in"_s));
    // Not the student's course here: its store page, whose route stays
    // closed in this build, so the student stays home.
    tap(u"store-course-c3"_s);
    EXPECT_EQ(app->router()->location(), u"/"_s);
}

TEST_F(TermsViewsTest, TheStoreStripTakesNoRoom)
{
    // A narrow and a wide window, since the layout may differ between them; the width is printed
    // when a wait fails.
    for (const QSize size : {QSize(360, 780), QSize(1100, 800)}) {
        start({qvtest::signIn(u"ABC123"_s)}, u"/"_s, size, false);
        ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/"_s); }));
        QList<QQuickItem *> strips;
        ASSERT_TRUE(qvtest::eventually([&] {
            // The condition runs repeatedly, so the list is emptied first; otherwise items from an
            // earlier try would pile up.
            strips.clear();
            termsViewsItemsNamed(view->contentItem(), u"store-strip"_s, strips);
            return !strips.isEmpty();
        })) << size.width();
        // Both sides are checked, as a strip with no height but some width could still take up
        // space in a row.
        for (QQuickItem *strip : strips)
            EXPECT_EQ(QSizeF(strip->width(), strip->height()), QSizeF(0, 0));
    }
}
