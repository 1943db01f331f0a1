// LessonView offscreen in the app's engine against a loopback backend: the
// narrow, wide and desktop layouts, a note added at the video's second, the
// comment threads' menus, a failed post that keeps its draft, and the rating
// card. Pictures go to QV_SCREENSHOT_DIR when it is set.
#include "lesson_fixture.h"

#include "heard_texts.h"

using namespace qv;
using namespace lessontest;
using namespace Qt::StringLiterals;

namespace {

// The app is not started in a constructor: a test first sets the backend's answers, then calls
// startApp() for the layout it wants and show() for the window size.
class LessonViews : public LessonFixture
{
protected:
    QStringList textsOf(const QString &name) const { return qvtest::visibleTexts(find(name)); }
    // Writes the property directly, without key events. The assertion ends only this helper, not
    // the calling test, and it needs the void return type.
    void setText(const QString &name, const QString &text)
    {
        QQuickItem *item = find(name);
        ASSERT_TRUE(item) << name.toStdString();
        item->setProperty("text", text);
    }
};

} // namespace

TEST_F(LessonViews, NarrowShowsTheLessonAndANoteAtSixtyFiveSecondsSendsSixtyFive)
{
    answer(u"Quorvel_tutorAddNote"_s, QJsonObject{{u"id"_s, u"n9"_s}, {u"title"_s, u"Inertia"_s}});
    qvtest::startScreenReading();
    startApp();
    show();
    EXPECT_EQ(find(u"lesson-title"_s)->property("text").toString(), u"2.1 · Reading graphs"_s);
    EXPECT_EQ(
        find(u"lesson-place"_s)->property("text").toString(), u"JEE Physics  ›  Mechanics  ›  Motion"_s);
    EXPECT_TRUE(shown(u"note-n1"_s));
    // A screen reader hears the note's body as well as its title.
    EXPECT_TRUE(qvtest::heard(view.get(), u"Area is displacement."_s));
    EXPECT_TRUE(shown(u"sub-m3"_s));
    EXPECT_TRUE(shown(u"next-topic"_s));
    EXPECT_TRUE(shown(u"lesson-menu"_s));
    // Neither address: the notice.
    EXPECT_TRUE(shown(u"lesson-video-notice"_s));
    screenshot(u"lesson-narrow-en"_s);

    // No video plays here, so the position is handed to the reporter in milliseconds: 65'000 is
    // second 65, which the sheet shows as "At 1:05" and the note sends as 65.
    lessonView()->progress()->report(65'000, 600'000);
    click(u"add-note"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"save-note"_s); }));
    EXPECT_TRUE(textsOf(u"note-sheet-content"_s).contains(u"At 1:05"_s))
        << textsOf(u"note-sheet-content"_s).join(u'|').toStdString();
    // The title is still empty. It is what the save button waits for; the description is optional.
    EXPECT_FALSE(find(u"save-note"_s)->isEnabled());
    // The description's text sits as far inside its box as the title's.
    for (const char *side : {"leftPadding", "rightPadding", "topPadding", "bottomPadding"})
        EXPECT_EQ(find(u"note-body"_s)->property(side), find(u"note-title"_s)->property(side)) << side;
    setText(u"note-body"_s, u"Mass resists a change of motion."_s);
    screenshot(u"lesson-note-sheet-en"_s);
    setText(u"note-title"_s, u"Inertia"_s);
    EXPECT_TRUE(find(u"save-note"_s)->isEnabled());
    click(u"save-note"_s);
    // The request travels over the loopback server, so its variables can be read only after it has
    // arrived; at(0) on an empty list would fail.
    ASSERT_TRUE(qvtest::eventually([&] { return !variablesOf(u"Quorvel_tutorAddNote"_s).isEmpty(); }));
    const QJsonObject input = variablesOf(u"Quorvel_tutorAddNote"_s).at(0).value(u"input"_s).toObject();
    EXPECT_EQ(input.value(u"atSeconds"_s).toInt(), 65);
    EXPECT_EQ(input.value(u"title"_s), u"Inertia"_s);
}

TEST_F(LessonViews, ThreadsOfferTheirMenusAndAFailedPostOpensTheSheetWithTheDraft)
{
    // Three threads that differ in who wrote them: the student's own with a staff reply, another
    // student's with a student reply that has no name, and one whose author has no id.
    answer(u"Quorvel_tutorLessonComments"_s,
        QJsonArray{thread(u"c1"_s, true, false, u"s-DEMO"_s,
                       QJsonArray{QJsonObject{{u"id"_s, u"r1"_s}, {u"author"_s, u"STAFF"_s},
                           {u"authorName"_s, u"Dr. Sharma"_s}, {u"body"_s, u"Good question"_s}}}),
            thread(u"c2"_s, false, false, u"s-kabir"_s,
                QJsonArray{
                    QJsonObject{{u"id"_s, u"r2"_s}, {u"author"_s, u"STUDENT"_s}, {u"body"_s, u"Me too"_s}}}),
            thread(u"c3"_s, false, false, QString())});
    // Set before the start, so the post made further down is refused.
    answers.insert(u"Quorvel_tutorPostComment"_s, Answer::graphqlError(u"Comments are paused"_s));
    startApp();
    show({420, 2400});
    // The threads arrive after the view is up. Once the last one is there, the checks below need
    // no waiting of their own.
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"comment-c3"_s); }));
    // Own: edit and delete, "Reply"; a tutor's reply has no menu.
    EXPECT_TRUE(shown(u"comment-menu-c1"_s));
    EXPECT_FALSE(shown(u"comment-safety-c1"_s));
    EXPECT_TRUE(shown(u"comment-reply-c1"_s));
    EXPECT_FALSE(shown(u"reply-menu-r1"_s));
    EXPECT_FALSE(shown(u"reply-safety-r1"_s));
    // Another student's: report and block, no reply; their reply: report.
    EXPECT_TRUE(shown(u"comment-safety-c2"_s));
    EXPECT_TRUE(find(u"comment-safety-c2"_s)->property("blockOffered").toBool());
    EXPECT_FALSE(shown(u"comment-menu-c2"_s));
    EXPECT_FALSE(shown(u"comment-reply-c2"_s));
    EXPECT_TRUE(shown(u"reply-safety-r2"_s));
    // A student's reply without a name shows the thread's author.
    EXPECT_TRUE(textsOf(u"reply-r2"_s).contains(u"Kabir"_s));
    // An author without an id can be reported, not blocked.
    EXPECT_FALSE(find(u"comment-safety-c3"_s)->property("blockOffered").toBool());
    // Counts the three threads; their two replies are not added.
    EXPECT_TRUE(textsOf(u"comments-header"_s).contains(u"Comments (3)"_s));

    click(u"comment-compose"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"comment-send"_s); }));
    EXPECT_FALSE(shown(u"comment-at"_s));
    EXPECT_FALSE(shown(u"comment-on-youtube"_s));
    EXPECT_FALSE(find(u"comment-send"_s)->isEnabled());
    setText(u"comment-body"_s, u"Why does it curve?"_s);
    screenshot(u"lesson-comment-sheet-en"_s);
    click(u"comment-send"_s);
    // The send button is already visible before the click, so waiting for it alone could pass
    // before anything was posted. The request is awaited first, then the sheet with the draft.
    ASSERT_TRUE(qvtest::eventually([&] { return !variablesOf(u"Quorvel_tutorPostComment"_s).isEmpty(); }));
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"comment-send"_s); }));
    EXPECT_EQ(find(u"comment-body"_s)->property("text").toString(), u"Why does it curve?"_s);
    // The draft can be sent again without typing anything.
    EXPECT_TRUE(find(u"comment-send"_s)->isEnabled());
}

TEST_F(LessonViews, TheRatingCardPromptsOpensItsFormAndTheMenuHidesWithoutRatings)
{
    // Eligible from the start, so the prompt shows without any progress being reported.
    answer(u"Quorvel_tutorMyLessonRating"_s, ratingRecord({{u"eligible"_s, true}}));
    startApp();
    show({420, 1400});
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"rating-prompt"_s); }));
    click(u"star-4"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"rating-form"_s); }));
    // The item's name carries the tag's text as it is, space included.
    EXPECT_TRUE(shown(u"rating-tag-Too fast"_s));
    // The tapped star already counts as the choice, so the form can be saved at once.
    EXPECT_TRUE(find(u"rating-save"_s)->isEnabled());
    screenshot(u"lesson-rating-editor-en"_s);
    // The form stays open through the change: its texts must follow the language in place.
    setLanguage(u"hi"_s);
    EXPECT_TRUE(textsOf(u"rating-form"_s).contains(u"रेटिंग सेव करें"_s))
        << textsOf(u"rating-form"_s).join(u'|').toStdString();
    screenshot(u"lesson-rating-editor-hi"_s);

    // Changing the answer alone does not reach the open view. The refresh makes it read the record
    // again, and with ratings off both the menu and the card must go.
    answer(u"Quorvel_tutorMyLessonRating"_s, ratingRecord({{u"enabled"_s, false}}));
    app->services().data().refreshFamily(u"myLessonRating"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"lesson-menu"_s); }));
    EXPECT_FALSE(shown(u"lesson-rating"_s));
}

TEST_F(LessonViews, WideAndDesktopLayoutsInBothLanguages)
{
    startApp();
    show({1280, 800});
    EXPECT_TRUE(shown(u"lesson-side"_s));
    EXPECT_TRUE(shown(u"sub-m0"_s));
    screenshot(u"lesson-wide-en"_s);
    // The first view goes before the app is started a second time for the desktop layout.
    view.reset();

    startApp(true);
    show({1440, 900});
    // The desktop layout names its items differently: "subtopic-m3" where the narrow one has
    // "sub-m3", "desk-next-topic" where that has "next-topic".
    EXPECT_TRUE(shown(u"lesson-side-0"_s));
    EXPECT_TRUE(shown(u"subtopic-m3"_s));
    EXPECT_TRUE(shown(u"desk-next-topic"_s));
    screenshot(u"lesson-desktop-en"_s);
    // Switches the side panel by its property instead of a click; index 2 holds the comments.
    find(u"lesson-desk"_s)->setProperty("sideTab", 2);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"lesson-comments"_s); }));
    setLanguage(u"hi"_s);
    screenshot(u"lesson-desktop-hi"_s);
}

TEST_F(LessonViews, TheDesktopSubTopicsSayOfANoteWhatTheLibrarySays)
{
    QJsonObject record = lessonRecord();
    // toArray() returns a copy, so the longer list has to be put back into the record below, or
    // the backend would answer with the old one.
    QJsonArray subTopics = record.value(u"subTopics"_s).toArray();
    QJsonObject note = material(u"m4"_s, u"Key ideas"_s, u"NOTE"_s);
    // The helper's material comes with a length, which a note or a PDF does not have. Only the
    // sheet gets a page count, so the two must be described in different ways.
    note.remove(u"durationSeconds"_s);
    QJsonObject sheet = material(u"m5"_s, u"Practice sheet"_s, u"PDF"_s);
    sheet.remove(u"durationSeconds"_s);
    sheet.insert(u"pageCount"_s, 3);
    subTopics.append(subTopic(u"2.4"_s, note));
    subTopics.append(subTopic(u"2.5"_s, sheet));
    record.insert(u"subTopics"_s, subTopics);
    answer(u"Quorvel_tutorMyLesson"_s, record);
    startApp(true);
    show({1440, 900});
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"subtopic-m5"_s); }));
    // A note is no page document: "Note", as its library tile says.
    EXPECT_TRUE(textsOf(u"subtopic-m4"_s).contains(u"Note"_s))
        << textsOf(u"subtopic-m4"_s).join(u'|').toStdString();
    EXPECT_TRUE(textsOf(u"subtopic-m5"_s).contains(u"3 pages"_s))
        << textsOf(u"subtopic-m5"_s).join(u'|').toStdString();
    // The same open view is checked again, so the label has to follow the language.
    setLanguage(u"hi"_s);
    EXPECT_TRUE(textsOf(u"subtopic-m4"_s).contains(u"नोट"_s))
        << textsOf(u"subtopic-m4"_s).join(u'|').toStdString();
}

TEST_F(LessonViews, AKeepableVideoShowsItsDownloadAmongTheActionsInEachLayout)
{
    answer(u"Quorvel_tutorMyLesson"_s, lessonRecord(true));
    // A QML property written out as text, its inner quotes included, that show() takes along with
    // the size. It points at the loopback server.
    const QByteArray address = "videoUrl: \"" + server.baseUrl().toUtf8() + "/m1.m3u8\"";
    for (const bool desktop : {false, true}) {
        startApp(desktop);
        show(desktop ? QSize{1440, 900} : QSize{420, 1400}, address);
        ASSERT_TRUE(qvtest::eventually([&] { return shown(u"download-video"_s); })) << desktop;
        // Looked up anew in each round, since the app and the view are started again for each
        // layout.
        QQuickItem *chip = find(u"download-video"_s);
        EXPECT_EQ(chip->property("text").toString(), u"Download"_s);
        EXPECT_EQ(chip->property("iconName").toString(), u"download"_s);
        // Drawn as the lesson's other actions, after "Add note".
        EXPECT_EQ(chip->height(), find(u"add-note"_s)->height());
        // Both corners are mapped to the scene, so they can be compared even if the two items have
        // different parents.
        const QPointF at = chip->mapToScene({});
        const QPointF note = find(u"add-note"_s)->mapToScene({});
        // "After" follows reading order: on a lower row, or further right on the same row, so the
        // check holds whether or not the actions wrap.
        EXPECT_TRUE(at.y() > note.y() || (at.y() == note.y() && at.x() > note.x())) << desktop;
        setLanguage(u"hi"_s);
        EXPECT_EQ(chip->property("text").toString(), u"डाउनलोड"_s);
        // Back to English, because the next round begins by expecting "Download".
        setLanguage(u"en"_s);
    }

    // Without the address (a lesson that does not play here) there is none.
    startApp();
    // The record still allows the download; only the address is left out, so its absence alone
    // must hide the action.
    show({420, 1400});
    EXPECT_FALSE(shown(u"download-video"_s));
}
