// The live-class page's details in the app's window against a loopback
// backend: an ended class offers its rating there, a running one does not.
#include "../home/home_fixture.h"

using namespace qv;
using namespace Qt::StringLiterals;

class LiveDetailsViewTest : public HomeViewsTest
{
protected:
    LiveDetailsViewTest()
    {
        for (const char *field : {"Quorvel_tutorMyCourses", "Quorvel_tutorMyConsents",
                 "Quorvel_tutorMyLiveClasses", "Quorvel_tutorMyChats", "Quorvel_tutorMyLiveTestNow"})
            answer(QString::fromLatin1(field), QJsonArray());
        answer(u"Quorvel_tutorMyLessonRating"_s,
            QJsonObject{{u"materialId"_s, u"live-1"_s}, {u"enabled"_s, true}, {u"eligible"_s, true}});
    }
};

TEST_F(LiveDetailsViewTest, AnEndedClassOffersItsRating)
{
    const struct
    {
        const char *stage;
        bool rated;
    } cases[] = {{"ENDED", true}, {"LIVE", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stage);
        answer(u"Quorvel_tutorJoinLiveClass"_s,
            QJsonObject{{u"materialId"_s, u"live-1"_s}, {u"title"_s, u"Projectile problems"_s},
                {u"stage"_s, QString::fromLatin1(c.stage)}, {u"startsAt"_s, u"2026-12-16T18:00:00Z"_s},
                {u"minutes"_s, 45}});
        start({qvtest::signIn(u"DEMO"_s, u"tok"_s)}, u"/live/live-1"_s, {1280, 800}, true);
        ASSERT_TRUE(qvtest::eventually([&] { return shown(u"live-time"_s); }));
        if (c.rated) {
            EXPECT_TRUE(qvtest::eventually([&] { return shown(u"rating-prompt"_s); }));
        } else {
            // The rating would have loaded by the time the page settles.
            qvtest::eventually([&] { return shown(u"rating-prompt"_s); }, 500);
            EXPECT_FALSE(shown(u"lesson-rating"_s));
        }
    }
}
