/*
 * Renders single QML tiles in small scenes and checks which of their parts are visible for a given
 * row of data. Rows are built in C++ and passed in as a property, so neither a controller nor a
 * server takes part. Each case gets a fresh scene, which keeps the state of one from reaching the
 * next.
 */
#include "../ui/quick_scene.h"
#include "features/news/news_comment_thread.h"
#include "features/news/news_post_controller.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

NewsCommentRow viewsCommentRow(bool staff, bool mine, const QString &studentId, bool dated)
{
    NewsComment comment;
    comment.id = u"c1"_s;
    comment.byStaff = staff;
    comment.mine = mine;
    // An empty id stays unset, as for a staff comment without a student.
    if (!studentId.isEmpty())
        comment.studentId = studentId;
    comment.name = staff ? u"Front desk"_s : u"Ravi Kumar"_s;
    comment.body = u"See you on Sunday"_s;
    // The epoch stands for a missing date, and the tile must then hide its time.
    comment.at = dated ? QDateTime::currentDateTimeUtc().addSecs(-7200) : QDateTime::fromSecsSinceEpoch(0);
    return NewsCommentRow::of(comment);
}

bool viewsShown(QQuickItem *root, const QString &name)
{
    QQuickItem *item = qvtest::findItem(root, name);
    // Visibility in Qt Quick includes the parents, so an item inside a hidden one counts as not
    // shown. One that was never created counts the same.
    return item && item->isVisible();
}

} // namespace

TEST(NewsPostViews, EachCommentShowsOnlyItsControlsAndTheCoachingSpeaksForStaff)
{
    // The staff row carries the name "Front desk", yet "Demo Coaching" must be shown; the students
    // keep their own name.
    const struct
    {
        const char *name;
        NewsCommentRow row;
        bool deleteShown;
        bool menuShown;
        bool staffPill;
        bool timeShown;
        const char *shownName;
    } cases[] = {
        {"own", viewsCommentRow(false, true, u"me"_s, true), true, false, false, true, "Ravi Kumar"},
        {"staff", viewsCommentRow(true, false, {}, true), false, false, true, true, "Demo Coaching"},
        {"another student", viewsCommentRow(false, false, u"s2"_s, true), false, true, false, true,
            "Ravi Kumar"},
        {"without a date", viewsCommentRow(false, false, u"s2"_s, false), false, true, false, false,
            "Ravi Kumar"},
    };
    for (const auto &c : cases) {
        auto view = qvtest::showScene(
            "import QtQuick\nimport Quorvel\nNewsCommentTile { width: 400; coachingName: \"Demo Coaching\" }",
            QSize(400, 120), {{u"comment"_s, QVariant::fromValue(c.row)}});
        // The root belongs to the view, so the view has to live until the end of the loop body.
        QQuickItem *root = view->rootObject();
        ASSERT_TRUE(root) << c.name;
        EXPECT_EQ(viewsShown(root, u"news-comment-delete-c1"_s), c.deleteShown) << c.name;
        EXPECT_EQ(viewsShown(root, u"news-comment-menu-c1"_s), c.menuShown) << c.name;
        EXPECT_EQ(viewsShown(root, u"news-comment-staff"_s), c.staffPill) << c.name;
        EXPECT_EQ(viewsShown(root, u"news-comment-time"_s), c.timeShown) << c.name;
        EXPECT_EQ(root->property("shownName").toString(), QString::fromUtf8(c.shownName)) << c.name;
    }
}

TEST(NewsPostViews, AttachmentsWithAPictureShowItAndTheRestAreCards)
{
    NewsAttachmentRow pictured{.id = u"v1"_s,
        .title = u"Lab tour"_s,
        .subtitle = u"Video · 2:06"_s,
        .picture = u"/media/news/poster.jpg"_s,
        .icon = u"play_circle"_s,
        .color = QColor(0xFF7E6B),
        .available = true,
        .outside = false};
    NewsAttachmentRow card = pictured;
    // The two rows differ in the picture alone, so any difference in the tile comes from it.
    card.picture.clear();
    for (const NewsAttachmentRow &row : {pictured, card}) {
        auto view = qvtest::showScene("import QtQuick\nimport Quorvel\nAttachmentTile { width: 320 }",
            QSize(320, 200), {{u"attachment"_s, QVariant::fromValue(row)}});
        QQuickItem *root = view->rootObject();
        ASSERT_TRUE(root);
        const bool withPicture = !row.picture.isEmpty();
        EXPECT_EQ(root->property("pictured").toBool(), withPicture);
        // 16:9 of the width for the picture.
        if (withPicture) {
            // 320 wide times 9 / 16 is 180.
            EXPECT_DOUBLE_EQ(root->implicitHeight(), 180.0);
        }
    }
}
