/*
 * Signs up a new phone number by asking for a login code and verifying it, then uses the resulting
 * access token to read one screen after another as that student. The reads depend on the sign-up
 * having finished, and the per-course reads on the course list coming first.
 */
#include "study_api_fixture.h"

using namespace sampletest;

namespace {

using NewStudentTest = StudyApiFixture;

// Someone who signs up during the run has no records of their own yet:
// every screen's read answers an empty state, never an error.
TEST_F(NewStudentTest, ASignUpSeesEmptyListsAndTheFreeCourse)
{
    const QString phone = QStringLiteral("+919900011122");
    ask(kRequestCode,
        {{QStringLiteral("code"), kCoaching}, {QStringLiteral("phone"), phone},
            {QStringLiteral("name"), QStringLiteral("Nisha Rao")}});
    // The code is looked up by phone number, so it exists only after the request above.
    const auto api = this->api(verify(codes.value(phone), device(QStringLiteral("new")), phone)
                                   .value(QStringLiteral("accessToken"))
                                   .toString());

    const QList<MyCourse> courses = run(api->myCourses());
    // Has to stop the test on failure, since first() must not be called on an empty list.
    ASSERT_EQ(courses.size(), 1);
    EXPECT_EQ(run(api->myCourse(courses.first().id)).subjects.first().progress.done, 0);
    EXPECT_TRUE(run(api->myNotes(courses.first().id)).isEmpty());
    EXPECT_TRUE(run(api->myComments()).isEmpty());
    // The coaching's own material is there from the start: these three tests and, below, two
    // assignments.
    EXPECT_EQ(run(api->myTests()).size(), 3);
    EXPECT_TRUE(run(api->myAttempts()).isEmpty());
    EXPECT_TRUE(run(api->myTestProgress())->trend.isEmpty());
    EXPECT_FALSE(run(api->myIeltsProgress())->hasAny());
    EXPECT_EQ(run(api->myStreak())->current, 0);
    EXPECT_TRUE(run(api->myInbox()).items.isEmpty());
    EXPECT_TRUE(run(api->myFeedbackDue()).isEmpty());
    EXPECT_TRUE(run(api->myCertificates())->isEmpty());
    EXPECT_TRUE(run(api->myAccount()).instalments.isEmpty());
    EXPECT_TRUE(run(api->myConsents()).first().blocks());
    EXPECT_FALSE(run(api->myProfile()).complete);
    EXPECT_TRUE(run(api->myRewards()).isEmpty());
    EXPECT_EQ(run(api->myAssignments()).size(), 2);
    EXPECT_TRUE(run(api->myLectures())->items.isEmpty());
    EXPECT_TRUE(run(api->myChats()).isEmpty());
    EXPECT_EQ(run(api->openMyDoubts()).kind, ChatKind::Doubt);
    EXPECT_EQ(run(api->myBrainBreak())->playsLeft, 5);
    expectFullDocuments(*api);
}

} // namespace
