/*
 * Builds a single course row from QML text, lays it over the running home screen and clicks it
 * with real mouse events. Canned backend answers decide the course content, and the checks read
 * the row's child items by name and then the app router's location. The answers a test needs have
 * to be in place before row(), because row() starts the app.
 */
#include "home_fixture.h"

#include "data/data_providers.h"

#include <QQmlComponent>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// One course row laid over the home screen, in the app's own engine.
class DeskCourseRowTest : public HomeViewsTest
{
protected:
    // Empty lists for these home queries keep the tests about the row; the course content is left
    // for each test to answer.
    DeskCourseRowTest()
    {
        answer(u"Quorvel_tutorMyCourses"_s, QJsonArray());
        answer(u"Quorvel_tutorMyTests"_s, QJsonArray());
        answer(u"Quorvel_tutorMyLiveClasses"_s, QJsonArray());
        answer(u"Quorvel_tutorMyConsents"_s, QJsonArray());
    }

    // `last` is pasted into the row's body as a line of QML, so an empty string leaves that
    // property unset.
    QQuickItem *row(bool compact, const QString &last)
    {
        start({qvtest::signIn(u"ABC123"_s)});
        QQmlComponent component(view->engine());
        component.setData("import Quorvel\nDeskCourseRow {\n"
                          "    width: 900\n"
                          "    course: ({id: \"phy/1\", title: \"Physics for JEE\", subject: \"Physics\", "
                          "thumbnailUrl: \"\"})\n"
                          "    compact: "
                + QByteArray(compact ? "true" : "false") + "\n" + last.toUtf8() + "\n}\n",
            QUrl(u"qrc:/desk-course-row-test/Row.qml"_s));
        auto *item = qobject_cast<QQuickItem *>(component.create(view->engine()->rootContext()));
        EXPECT_TRUE(item) << component.errorString().toStdString();
        if (item) {
            // The first parent owns the row and deletes it with the window's content; the second
            // puts it in the scene, without which it would neither be drawn nor get clicks.
            item->setParent(view->contentItem());
            item->setParentItem(view->contentItem());
            // Stacked above the home screen's items, so a click at the row's centre lands on the
            // row.
            item->setZ(1000);
        }
        return item;
    }
    void click(QQuickItem *item)
    {
        ASSERT_TRUE(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
    }
    QQuickItem *inRow(QQuickItem *row, const QString &name) const { return qvtest::findItem(row, name); }
};

QJsonObject subject(const QString &id, int done, int total)
{
    return {{u"id"_s, id}, {u"title"_s, id},
        {u"progress"_s, QJsonObject{{u"done"_s, done}, {u"total"_s, total}}}};
}

} // namespace

TEST_F(DeskCourseRowTest, CompactRowShowsThePercentOnceTheContentArrivesAndOpensTheCourse)
{
    // The content fails first: an empty bar and no text.
    answers.insert(u"Quorvel_tutorMyCourse"_s, Answer::graphqlError(u"down"_s));
    QQuickItem *compact = row(true, QString());
    ASSERT_TRUE(compact);
    ASSERT_TRUE(
        qvtest::eventually([&] { return app->services().data().courseContent(u"phy/1"_s).failed(); }));
    EXPECT_FALSE(inRow(compact, u"course-row-percent"_s)->isVisible());
    EXPECT_EQ(inRow(compact, u"course-row-bar"_s)->property("value").toDouble(), 0.0);
    EXPECT_FALSE(inRow(compact, u"course-continue-phy/1"_s)->isVisible());

    answer(u"Quorvel_tutorMyCourse"_s,
        QJsonObject{{u"courseId"_s, u"phy/1"_s},
            {u"subjects"_s, QJsonArray{subject(u"s1"_s, 1, 3), subject(u"s2"_s, 2, 5)}}});
    // A new canned answer changes nothing by itself; the content that failed has to be asked for
    // again.
    app->services().data().courseContent(u"phy/1"_s).refresh();
    ASSERT_TRUE(qvtest::eventually(
        [&] { return inRow(compact, u"course-row-percent"_s)->property("text") == u"38% complete"_s; }));
    // 1 of 3 and 2 of 5 make 3 of 8, 37.5%, rounded up to 38; the bar takes the rounded 0.38, not
    // 0.375.
    EXPECT_DOUBLE_EQ(inRow(compact, u"course-row-bar"_s)->property("value").toDouble(), 0.38);

    click(compact);
    // The slash in the id "phy/1" is escaped as %2F, so it stays one segment of the path.
    EXPECT_EQ(app->router()->location(), u"/course/phy%2F1"_s);
}

TEST_F(DeskCourseRowTest, FullRowContinuesTheLastItemOrOpensTheCourse)
{
    answer(
        u"Quorvel_tutorMyCourse"_s, QJsonObject{{u"courseId"_s, u"phy/1"_s}, {u"subjects"_s, QJsonArray()}});
    QQuickItem *full = row(false, QString());
    ASSERT_TRUE(full);
    EXPECT_EQ(inRow(full, u"course-row-last"_s)->property("text").toString(), u"—"_s);
    click(inRow(full, u"course-continue-phy/1"_s));
    EXPECT_EQ(app->router()->location(), u"/course/phy%2F1"_s);
    // Gone before row() runs start() again. Deleting a QObject also takes it off its parent's
    // list, so it is not deleted twice.
    delete full;

    QQuickItem *withLast = row(false, u"last: ({id: \"m 7\", title: \"Vectors\"})"_s);
    ASSERT_TRUE(withLast);
    EXPECT_EQ(inRow(withLast, u"course-row-last"_s)->property("text").toString(), u"Vectors"_s);
    click(inRow(withLast, u"course-continue-phy/1"_s));
    // The item wins over the course, which travels along as a query value; both ids are escaped,
    // the space as %20.
    EXPECT_EQ(app->router()->location(), u"/material/m%207?course=phy%2F1"_s);
}
