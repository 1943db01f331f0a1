/*
 * Takes one signed-in student through the home and account operations, then a second student who
 * still owes a mandatory consent. Calls that should succeed go through run, and those that should
 * be turned down go through refusal, which must give a text. The steps of the first test share one
 * session and build on each other, so counts and states later in it depend on the changes made
 * before.
 */
#include "study_api_fixture.h"

#include <set>

using namespace sampletest;

namespace {

using HomeTest = StudyApiFixture;

TEST_F(HomeTest, AnswersEveryHomeAndAccountOperationWithReadableRecords)
{
    const auto api = signedIn();

    const std::optional<MyStreak> streak = run(api->myStreak());
    // The assertion must stop the test here, because the lines below dereference the optional.
    ASSERT_TRUE(streak.has_value());
    EXPECT_EQ(streak->days.size(), 7);
    EXPECT_EQ(streak->days.last().state, StreakDayState::Today);
    // The clock is turned into local time before the date is taken, since near midnight the date
    // in another time zone can be a different day.
    EXPECT_EQ(streak->today, now.toLocalTime().date().toString(Qt::ISODate));
    EXPECT_FALSE(streak->milestones.isEmpty());
    EXPECT_EQ(streak->nextMilestone, 14);
    // Not every number is accepted as a goal: 15 is taken and shows in the returned streak, 17 is
    // refused.
    const MyStreak ownGoal = run(api->setMyStudyGoal(15, std::nullopt));
    EXPECT_TRUE(ownGoal.ownGoal && ownGoal.todayDone);
    EXPECT_FALSE(refusal(api->setMyStudyGoal(17, std::nullopt)).isEmpty());

    // Exams: the coaching's cannot be deleted, the student's own can.
    const std::optional<QList<MyExam>> exams = run(api->myExams());
    ASSERT_TRUE(exams.has_value());
    ASSERT_EQ(exams->size(), 5);
    EXPECT_TRUE(exams->first().personal);
    EXPECT_EQ(exams->first().daysLeft, 1);
    // Counted from the system's date, not from the fixture's clock.
    const QString inAMonth = QDate::currentDate().addDays(30).toString(Qt::ISODate);
    // Saving answers with the whole list, so the five exams from before become six. The refused
    // deletion below changes nothing, and the successful one brings the list back to five.
    const QList<MyExam> added
        = run(api->saveMyExam(inAMonth, std::nullopt, QStringLiteral("Chemistry olympiad")));
    EXPECT_EQ(added.size(), 6);
    EXPECT_FALSE(refusal(api->deleteMyExam(QStringLiteral("exam-neet-ug"))).isEmpty());
    EXPECT_EQ(run(api->deleteMyExam(QStringLiteral("exam-asha-preboard"))).size(), 5);

    // Banners lead to every kind of place.
    std::set<int> kinds;
    for (const HomeBanner &banner : run(api->myBanners()))
        kinds.insert(int(banner.action.type));
    // The set keeps each type once, so its size is the number of distinct types. The expected
    // number presumes that the enumerators count up from zero and that LiveTest is the last; a
    // type added behind it needs this line changed.
    EXPECT_EQ(kinds.size(), std::size_t(PushActionType::LiveTest) + 1);

    // Two feedback rounds are owed; giving one clears it.
    const QList<FeedbackDue> due = run(api->myFeedbackDue());
    ASSERT_EQ(due.size(), 2);
    // A rating for CLEAR alone is refused, and the round stays owed, so the next call can still
    // give it with an OVERALL rating.
    EXPECT_FALSE(
        refusal(api->submitTeacherFeedback(due.first(), {}, {{QStringLiteral("CLEAR"), 4}})).isEmpty());
    run(api->submitTeacherFeedback(
        due.first(), QStringLiteral(" Very clear "), {{QStringLiteral("OVERALL"), 5}}));
    EXPECT_EQ(run(api->myFeedbackDue()).size(), 1);
    // A round that has been answered can no longer be skipped.
    EXPECT_FALSE(refusal(api->skipTeacherFeedback(due.first())).isEmpty());

    const MyInbox inbox = run(api->myInbox());
    EXPECT_GT(inbox.unread, inbox.unreadUpdates());
    // Opening one item lowers the unread count by exactly one, so the first update has to be
    // unread in the sample data.
    run(api->openInboxItem(inbox.updates().first().id));
    EXPECT_EQ(run(api->myInbox()).unread, inbox.unread - 1);
    // The answer is the number that was still unread just before this call, already one less than
    // at the start.
    EXPECT_EQ(run(api->readInbox()), inbox.unread - 1);

    const std::optional<QList<MyCertificate>> certificates = run(api->myCertificates());
    ASSERT_TRUE(certificates.has_value());
    ASSERT_EQ(certificates->size(), 2);
    EXPECT_EQ(certificates->first().grade, QStringLiteral("A+"));
    EXPECT_EQ(certificates->last().fileName, QStringLiteral("Olympiad-workshop.pdf"));
    const MyAttendance attendance = run(api->myAttendance());
    EXPECT_EQ(attendance.batches.size(), 2);
    EXPECT_FALSE(attendance.recent.isEmpty());

    // Fees: one instalment overdue, the next due within a week.
    const StudentAccount account = run(api->myAccount());
    EXPECT_EQ(account.overdue, 10000);
    EXPECT_EQ(account.balance, 31500);
    ASSERT_TRUE(account.nextDue().has_value());
    // The overdue instalment is picked as the next due, ahead of the one at index 3 that is merely
    // DUE.
    EXPECT_EQ(account.nextDue()->status, QStringLiteral("OVERDUE"));
    EXPECT_EQ(account.instalments[3].status, QStringLiteral("DUE"));
    EXPECT_EQ(run(api->myReceipts()).size(), 2);

    // Consents: the mandatory one is accepted, an optional one waits, the
    // promotion one may be withdrawn and the counsellor's question was
    // turned down.
    const QList<MyConsent> consents = run(api->myConsents());
    ASSERT_EQ(consents.size(), 4);
    EXPECT_TRUE(consents[0].mandatory && !consents[0].blocks() && consents[0].isPolicy());
    EXPECT_EQ(consents[1].status, QStringLiteral("PENDING"));
    EXPECT_EQ(consents[2].kind, QStringLiteral("PROMOTION"));
    EXPECT_TRUE(consents[2].canWithdraw && consents[2].answeredAt.has_value());
    EXPECT_EQ(consents[3].status, QStringLiteral("DECLINED"));
    EXPECT_FALSE(consents[3].mandatory || consents[3].isPolicy());
    // An answer names the revision it is for, and one that is not the current revision is refused.
    // The consent stays pending, so the next line can accept it.
    EXPECT_FALSE(refusal(api->answerConsent(consents[1].id, consents[1].revision + 1, true)).isEmpty());
    EXPECT_TRUE(run(api->answerConsent(consents[1].id, consents[1].revision, true)).canWithdraw);
    EXPECT_EQ(run(api->withdrawConsent(consents[1].id)).status, QStringLiteral("WITHDRAWN"));
    EXPECT_FALSE(refusal(api->withdrawConsent(consents[0].id)).isEmpty());

    // A minor's policy answer needs the code the guardian was sent.
    const QString guardian = QStringLiteral("+919876500001");
    // The code starts out wrong, and none has been sent yet, so the first answer below must be
    // refused.
    GuardianInput minor{true, QStringLiteral("Sunita Verma"), guardian, QStringLiteral("000000")};
    const QJsonObject details
        = MyConsent::answerDetails({{QStringLiteral("userAgent"), QStringLiteral("test")}}, minor);
    EXPECT_FALSE(refusal(api->answerConsent(consents[0].id, consents[0].revision, true, details)).isEmpty());
    run(api->sendGuardianCode(guardian));
    // Can only be read after sendGuardianCode has run; it is kept under the number it was sent to.
    minor.guardianCode = codes.value(guardian);
    EXPECT_EQ(run(api->answerConsent(
                      consents[0].id, consents[0].revision, true, MyConsent::answerDetails({}, minor)))
                  .status,
        QStringLiteral("ACCEPTED"));

    // Profile: a new name waits for approval; the last one was turned down.
    const MyProfile profile = run(api->myProfile());
    EXPECT_TRUE(profile.complete);
    EXPECT_TRUE(profile.requestedName.has_value() && profile.reason.has_value());
    const MyProfile changed = run(api->updateMyProfile(QStringLiteral("asha@example.com"),
        QStringLiteral("Asha Rani Verma"), QStringLiteral("Sunita Verma"), guardian));
    // The approved name stays in use while the new one waits in pendingName, which is why me()
    // below still answers with the old name.
    EXPECT_EQ(changed.name, profile.name);
    EXPECT_EQ(changed.pendingName, QStringLiteral("Asha Rani Verma"));
    EXPECT_FALSE(
        refusal(api->updateMyProfile(QStringLiteral("not an address"), profile.name, {}, {})).isEmpty());
    EXPECT_EQ(run(api->me()).displayName, QStringLiteral("Asha Verma"));
    EXPECT_TRUE(run(api->myDevices()).has_value());
    EXPECT_FALSE(run(api->mySocialLinks()).isEmpty());
    // YouTube: connected, until disconnected; connecting is not offered.
    const MyYoutube youtube = run(api->myYoutube());
    EXPECT_FALSE(youtube.available);
    EXPECT_TRUE(youtube.connected);
    EXPECT_EQ(youtube.channelTitle, QStringLiteral("Asha Verma"));
    // Checked in the reply and again in a fresh read, so the change must have been kept and not
    // just reported.
    EXPECT_FALSE(run(api->disconnectYoutube()).connected);
    EXPECT_FALSE(run(api->myYoutube()).connected);

    expectFullDocuments(*api);
}

TEST_F(HomeTest, ANewRevisionOfAMandatoryConsentHoldsTheAppUntilAnswered)
{
    const auto rohan = signedIn(kRohan);
    const QList<MyConsent> consents = run(rohan->myConsents());
    ASSERT_TRUE(consents.first().blocks());
    // The answer lifts the block, yet the profile remains incomplete: the two are separate
    // conditions.
    EXPECT_FALSE(run(rohan->answerConsent(consents.first().id, consents.first().revision, true)).blocks());
    EXPECT_FALSE(run(rohan->myProfile()).complete);
    const MyYoutube youtube = run(rohan->myYoutube());
    EXPECT_TRUE(youtube.lapsed && !youtube.connected);
    // The list is present but empty, unlike an optional without a value, which could not be
    // dereferenced here.
    EXPECT_TRUE(run(rohan->myCertificates())->isEmpty());
}

} // namespace
