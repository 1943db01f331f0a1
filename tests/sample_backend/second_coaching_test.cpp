/*
 * Signs one student in to two coachings of the sample backend and checks that lists, counts and
 * settings come from the coaching chosen at sign-in.
 */
#include "study_api_fixture.h"

using namespace sampletest;

namespace {

using SecondCoachingTest = StudyApiFixture;

const QString kNeet = QStringLiteral("NEET1");

// The coaching picker's second coaching: the same student, other data.
TEST_F(SecondCoachingTest, AStudentOfTwoCoachingsSeesEachOnesOwnData)
{
    // Asked for in lower case, the coaching still answers with its code in capitals.
    const CoachingInfo info = run(StudyApi::create(client())->coaching(QStringLiteral("neet1")));
    EXPECT_EQ(info.code, kNeet);
    EXPECT_NE(info.name, QStringLiteral("Demo Coaching Academy"));

    const auto neet = signedIn(kPhone, kNeet);
    const auto demo = signedIn();
    EXPECT_EQ(run(neet->me()).displayName, run(demo->me()).displayName);

    const QList<MyCourse> courses = run(neet->myCourses());
    ASSERT_EQ(courses.size(), 2);
    EXPECT_EQ(courses.first().id, QStringLiteral("n1-biology-intensive"));
    EXPECT_EQ(run(demo->myCourses()).size(), 4);
    // A course of the other list must also be refused when asked for by id, not merely left out of
    // the list.
    EXPECT_FALSE(refusal(neet->myCourse(QStringLiteral("course-jee-physics"))).isEmpty());

    // The numbers from here on mirror the sample data, so a change to NEET1's records has to be
    // matched here.
    EXPECT_EQ(run(neet->myTests()).size(), 2);
    EXPECT_EQ(run(neet->myAttempts()).size(), 1);
    EXPECT_EQ(run(neet->myStreak())->goalMinutes, 45);
    EXPECT_EQ(run(neet->myInbox()).unread, 1);
    EXPECT_EQ(run(neet->myNews())->total, 1);
    EXPECT_TRUE(run(neet->myChallenges()).isEmpty());
    EXPECT_FALSE(run(neet->myLectures())->lecturesOn);
    EXPECT_EQ(run(neet->myChats()).size(), 1);
    EXPECT_FALSE(run(neet->myBrainBreak())->on);
    EXPECT_TRUE(run(neet->myCertificates())->isEmpty());
    expectFullDocuments(*neet);
}

} // namespace
