// A lesson's notes against a loopback backend: the tiles and the timeline's
// marks, adding at the video's second, a failed change that gives the draft
// back, and deleting.
#include "lesson_fixture.h"

#include "features/lesson/lesson_items.h"

using namespace qv;
using namespace lessontest;
using namespace Qt::StringLiterals;

namespace {

class LessonNotesControl : public LessonFixture
{
protected:
    LessonNotesControl() { startApp(); }
};

} // namespace

TEST_F(LessonNotesControl, TheNotesShowInTheLessonsOrderAndOnlyTimedOnesAreMarked)
{
    auto notes = makeNotes();
    ASSERT_EQ(notes->notes()->count(), 2);
    EXPECT_EQ(notes->notes()->get(0).value<NoteItem>().atSeconds, 412);
    EXPECT_EQ(notes->notes()->get(1).value<NoteItem>().atSeconds, -1);
    EXPECT_EQ(notes->marks(), QList<int>{412});

    // Deleting reads the lesson again; a refusal is said.
    answer(u"Quorvel_tutorDeleteNote"_s, true);
    const int lessonAsks = asked.value(u"Quorvel_tutorMyLesson"_s);
    notes->deleteNote(u"n2"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorMyLesson"_s) > lessonAsks; }));
    answers.insert(u"Quorvel_tutorDeleteNote"_s, Answer::graphqlError(u"Not yours"_s));
    bool refused = false;
    QObject::connect(notes.get(), &LessonNotesController::failed, [&](const ErrorInfo &) { refused = true; });
    notes->deleteNote(u"n1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return refused; }));
}

TEST_F(LessonNotesControl, ANoteAtSixtyFiveSecondsSendsSixtyFiveAndAFailureGivesTheDraftBack)
{
    answer(u"Quorvel_tutorAddNote"_s, QJsonObject{{u"id"_s, u"n9"_s}, {u"title"_s, u"Inertia"_s}});
    auto notes = makeNotes();
    // The course page is open behind the lesson: its "Course notes" card
    // counts the notes, and is read again with them.
    answer(u"Quorvel_tutorMyCourse"_s, QJsonObject{{u"courseId"_s, u"c1"_s}, {u"title"_s, u"Physics"_s}});
    QueryOf<MyCourseContent> &course = app->services().data().courseContent(u"c1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return course.value().has_value(); }));
    const int lessonAsks = asked.value(u"Quorvel_tutorMyLesson"_s);
    const int courseAsks = asked.value(u"Quorvel_tutorMyCourse"_s);
    bool saved = false;
    QObject::connect(notes.get(), &LessonNotesController::noteSaved, [&] { saved = true; });
    notes->saveNote(QString(), 65, u" Inertia "_s, u"   "_s);
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorMyLesson"_s) > lessonAsks; }));
    EXPECT_TRUE(saved);
    EXPECT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorMyCourse"_s) > courseAsks; }));
    const QJsonObject input = variablesOf(u"Quorvel_tutorAddNote"_s).at(0).value(u"input"_s).toObject();
    EXPECT_EQ(input.value(u"atSeconds"_s).toInt(), 65);
    EXPECT_EQ(input.value(u"title"_s), u"Inertia"_s);
    EXPECT_TRUE(input.value(u"body"_s).isNull());

    // A whole-topic edit sends the moment as null; a failure gives back what
    // was typed.
    answers.insert(u"Quorvel_tutorUpdateNote"_s, Answer::graphqlError(u"Try later"_s));
    QString keptTitle;
    int keptAt = 0;
    QObject::connect(notes.get(), &LessonNotesController::noteFailed,
        [&](const ErrorInfo &, const QString &, int at, const QString &title, const QString &) {
            keptTitle = title;
            keptAt = at;
        });
    notes->saveNote(u"n1"_s, -1, u"Slope"_s, u"Area"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return keptTitle == u"Slope"_s; }));
    EXPECT_EQ(keptAt, -1);
    EXPECT_TRUE(variablesOf(u"Quorvel_tutorUpdateNote"_s)
                    .at(0)
                    .value(u"input"_s)
                    .toObject()
                    .value(u"atSeconds"_s)
                    .isNull());
}
