/*
 * Checks how assignments are read from JSON and what is worked out from them: tab, due-soon flag,
 * IELTS part, word count and mark labels. Most tests walk a table of inputs with expected results
 * and print the input when a row fails. The reading tests pin down two sides of the same readers:
 * absent fields fall back to defaults, while a missing id or a wrong JSON type in the listed
 * fields throws ModelReadException.
 */
#include "api/assignment_models.h"
#include "api/model_reading.h"
#include "json_literal.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace qv;

namespace {

// Sets just the fields that the tab and due-soon cases vary; the others keep the defaults of
// MyAssignment.
MyAssignment assignment(SubmissionState state, bool canSubmit, const QDateTime &dueAt)
{
    MyAssignment a;
    a.id = QStringLiteral("a");
    a.state = state;
    a.canSubmit = canSubmit;
    a.dueAt = dueAt;
    return a;
}

TEST(AssignmentModels, StateTabAndDueSoon)
{
    // A fixed moment is passed in as the present, so the results do not depend on the clock.
    const QDateTime now(QDate(2024, 6, 1), QTime(9, 0));
    const QDateTime in48h = now.addSecs(48 * 3600);
    struct Case
    {
        SubmissionState state;
        bool canSubmit;
        QDateTime dueAt;
        AssignmentTab tab;
        bool dueSoon;
    };
    // The window leaves out the present moment and includes its far end: 172,800,000 ms ahead is
    // due soon, 1 ms more is not, and neither is 0 ms. Redo shares the Pending tab and can be due
    // soon; Missing shares the tab but is not due soon an hour ahead, even when it can be
    // submitted.
    const Case cases[] = {
        {SubmissionState::Pending, true, in48h, AssignmentTab::Pending, true},
        {SubmissionState::Pending, true, in48h.addMSecs(1), AssignmentTab::Pending, false},
        {SubmissionState::Pending, true, now, AssignmentTab::Pending, false},
        {SubmissionState::Pending, false, in48h, AssignmentTab::Pending, false},
        {SubmissionState::Redo, true, now.addSecs(3600), AssignmentTab::Pending, true},
        {SubmissionState::Missing, true, now.addSecs(3600), AssignmentTab::Pending, false},
        {SubmissionState::Submitted, true, now.addSecs(3600), AssignmentTab::Submitted, false},
        {SubmissionState::Checked, true, now.addSecs(3600), AssignmentTab::Checked, false},
    };
    for (const Case &c : cases) {
        const MyAssignment a = assignment(c.state, c.canSubmit, c.dueAt);
        EXPECT_EQ(a.tab(), c.tab) << int(c.state);
        EXPECT_EQ(a.dueSoon(now), c.dueSoon) << int(c.state) << " " << now.msecsTo(c.dueAt);
    }
}

TEST(AssignmentModels, ListItemReading)
{
    const MyAssignment undated = MyAssignment::fromJson(
        qvtest::jsonObject(R"({"id": "a1", "state": "submitted", "canSubmit": true})"));
    // A missing due date is read as the epoch moment, not as an invalid date, so code that shows
    // dates has to tell it apart.
    EXPECT_EQ(undated.dueAt, epochMoment());
    EXPECT_EQ(undated.state, SubmissionState::Submitted);
    EXPECT_FALSE(undated.dueSoon(QDateTime(QDate(1970, 1, 1), QTime(0, 0))));
    EXPECT_FALSE(undated.maxMarks);
    EXPECT_FALSE(undated.marks);

    // An unknown state name falls back to Pending, and a number in "submittedAt" does not spoil
    // the item.
    const MyAssignment full
        = MyAssignment::fromJson(qvtest::jsonObject(R"({"id": "a2", "dueAt": "2024-06-02T10:00:00Z",
        "maxMarks": 10, "marks": 8.5, "state": "WHATEVER", "submittedAt": 12, "attachmentCount": 2})"));
    EXPECT_EQ(full.maxMarks, 10);
    EXPECT_EQ(full.marks, 8.5);
    EXPECT_EQ(full.state, SubmissionState::Pending);

    // Every row but the first has a valid id, so just the one wrong type can cause the throw. A
    // state of 3 is refused although an unknown state name is accepted, and "dueAt" is strict
    // where "submittedAt" is not.
    for (const char *bad : {R"({"title": "no id"})", R"({"id": "a", "dueAt": 5})",
             R"({"id": "a", "marks": "8"})", R"({"id": "a", "allowText": "yes"})",
             R"({"id": "a", "attachmentCount": "2"})", R"({"id": "a", "state": 3})"})
        EXPECT_THROW(MyAssignment::fromJson(qvtest::jsonObject(bad)), ModelReadException) << bad;
}

TEST(AssignmentModels, DetailWithIeltsAndSubmission)
{
    // The kinds come in mixed case ("pdf", "audio", "IMAGE") and must still be recognised. The
    // numeric "checkedAt" is tolerated, as "submittedAt" is in the list item.
    const MyAssignmentDetail detail = MyAssignmentDetail::fromJson(qvtest::jsonObject(R"({
        "id": "a", "courseId": "c", "attachments": [{"id": "f", "kind": "pdf", "sizeBytes": 10}],
        "ielts": {"task": "SPEAKING_PART_2", "criteria": [{"code": "FC", "name": "Fluency"}]},
        "submission": {"submittedAt": "2024-06-01T08:00:00Z", "files": [{"kind": "audio", "fileName": "a.m4a"}],
            "marks": 6, "correction": {"kind": "IMAGE"}, "history": [{"number": 1, "redo": true, "overallBand": 6.5}],
            "bands": [{"code": "FC", "band": 6.5}], "overallBand": 6.5, "wordCount": 250, "version": 2,
            "checkedAt": 4}})"));
    // Neither flag is in the JSON: files are allowed by default, text is not.
    EXPECT_TRUE(detail.allowFiles);
    EXPECT_FALSE(detail.allowText);
    // ASSERT ends the test on a wrong size, so the indexing below cannot run past the list.
    ASSERT_EQ(detail.attachments.size(), 1);
    EXPECT_TRUE(detail.attachments[0].isPdf);
    EXPECT_EQ(detail.attachments[0].fileName, QStringLiteral("file"));
    ASSERT_TRUE(detail.ielts);
    // No "speaking" field is given here, so both the flag and the part number come from
    // "SPEAKING_PART_2".
    EXPECT_TRUE(detail.ielts->speaking);
    EXPECT_EQ(detail.ielts->part(), 2);
    EXPECT_FALSE(detail.ielts->isTask1());
    ASSERT_TRUE(detail.submission);
    EXPECT_TRUE(detail.submission->files[0].isAudio);
    ASSERT_TRUE(detail.submission->correction);
    EXPECT_TRUE(detail.submission->correction->isImage);
    EXPECT_EQ(detail.submission->history[0].overallBand, 6.5);
    EXPECT_EQ(detail.submission->bands[0].band, 6.5);
    EXPECT_EQ(detail.submission->wordCount, 250);

    struct TaskCase
    {
        const char *json;
        bool speaking;
        int part;
        bool task1;
    };
    // An explicit "speaking": false wins over a task name that says SPEAKING. Without a task the
    // part is 1 yet isTask1() is false, so part() alone does not identify Task 1.
    const TaskCase tasks[] = {
        {R"({"task": "WRITING_TASK_1"})", false, 1, true},
        {R"({"task": "WRITING_TASK_2"})", false, 2, false},
        {R"({"task": "SPEAKING_PART_3", "speaking": false})", false, 3, false},
        {R"({})", false, 1, false},
    };
    for (const TaskCase &c : tasks) {
        const IeltsTaskInfo info = IeltsTaskInfo::fromJson(qvtest::jsonObject(c.json));
        EXPECT_EQ(info.speaking, c.speaking) << c.json;
        EXPECT_EQ(info.part(), c.part) << c.json;
        EXPECT_EQ(info.isTask1(), c.task1) << c.json;
    }

    // The faults sit at different depths, and each must fail the whole detail rather than drop the
    // faulty element. An object in place of the criteria list is refused too.
    for (const char *bad : {R"({"id": "a", "courseId": 1})", R"({"id": "a", "attachments": [3]})",
             R"({"id": "a", "ielts": {"criteria": [{"code": 1}]}})",
             R"({"id": "a", "ielts": {"criteria": {}}})", R"({"id": "a", "submission": {"late": "no"}})",
             R"({"id": "a", "submission": {"history": [{"text": 2}]}})",
             R"({"id": "a", "attachments": [{"kind": 1}]})"})
        EXPECT_THROW(MyAssignmentDetail::fromJson(qvtest::jsonObject(bad)), ModelReadException) << bad;

    EXPECT_EQ(AssignmentUpload::fromJson(qvtest::jsonObject(R"({"fileId": "u", "sizeBytes": 3})")).fileId,
        QStringLiteral("u"));
    EXPECT_THROW(
        AssignmentUpload::fromJson(qvtest::jsonObject(R"({"fileId": "u", "kind": 3})")), ModelReadException);
}

TEST(AssignmentModels, CountWords)
{
    // A lone dash or emoji is no word, so "a - b" gives 2, while digits count, and "don't" stays
    // whole. The Devanagari row checks that combining vowel signs do not split a word: two words
    // and a number give 3.
    const std::pair<QString, qint64> cases[] = {
        {QString(), 0},
        {QStringLiteral("   "), 0},
        {QStringLiteral("one\ntwo"), 2},
        {QStringLiteral("  lead and trail  "), 3},
        {QStringLiteral("a - b"), 2},
        {QStringLiteral("so \U0001F600 happy"), 2},
        {QStringLiteral("नमस्ते दुनिया 2024"), 3},
        {QStringLiteral("don't\tstop"), 2},
    };
    for (const auto &[text, words] : cases)
        EXPECT_EQ(countWords(text), words) << text.toStdString();
}

TEST(AssignmentModels, Labels)
{
    EXPECT_EQ(bandLabel(7), QStringLiteral("7.0"));
    EXPECT_EQ(bandLabel(6.5), QStringLiteral("6.5"));

    // Trailing zeros go, so 9.0 shows as "9", but 8.25 keeps both decimals. A mark of 0 is a real
    // mark and gets a label; a maximum without a mark gives none.
    const std::tuple<std::optional<double>, std::optional<qint64>, std::optional<QString>> cases[] = {
        {9.0, 10, QStringLiteral("9 / 10")},
        {8.25, std::nullopt, QStringLiteral("8.25")},
        {7.5, std::nullopt, QStringLiteral("7.5")},
        {7.5, 20, QStringLiteral("7.5 / 20")},
        {0.0, std::nullopt, QStringLiteral("0")},
        {std::nullopt, 10, std::nullopt},
    };
    for (const auto &[marks, max, label] : cases)
        EXPECT_EQ(marksLabel(marks, max), label);
}

} // namespace
