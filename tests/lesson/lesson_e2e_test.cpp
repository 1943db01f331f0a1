// A lesson in the app against the sample backend program: it opens as the
// material page would open it, plays, takes a note at the current second,
// posts a comment that then shows, and saves a rating.
#include "api/study_api.h"
#include "app.h"
#include "app_services.h"
#include "features/lesson/lesson_items.h"
#include "features/lesson/lesson_notes_controller.h"
#include "features/lesson/lesson_view_controller.h"
#include "features/lesson/watch_progress_reporter.h"
#include "player/hls_player_controller.h"
#include "providers.h"
#include "router.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"
#include "ui/kit_fonts.h"
#include "ui/record_list_model.h"

#include "../app/app_window.h"
#include "../ui/quick_scene.h"
#include "await_task.h"
#include "eventually.h"
#include "print_qstring.h"
#include "sample_backend_process.h"
#include "sample_student.h"

#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQuickView>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

QQuickItem *findIn(QQuickView &view, const QString &name)
{
    return qvtest::findShownItem(view.contentItem(), name);
}

// Sends the control's own signal instead of a mouse event, so neither its place in the window nor
// anything lying over it matters. A failed ASSERT leaves this function and not the test that
// called it.
void clickLessonControl(QQuickView &view, const QString &name)
{
    QQuickItem *item = findIn(view, name);
    ASSERT_TRUE(item && qvtest::isShown(item)) << name.toStdString();
    // indexOfSignal() gives -1 for an item without `clicked()`. Such items are taken to have
    // `tapped` instead.
    if (item->metaObject()->indexOfSignal("clicked()") >= 0)
        QMetaObject::invokeMethod(item, "clicked");
    else
        QMetaObject::invokeMethod(item, "tapped");
}

} // namespace

TEST(LessonEndToEnd, ALessonPlaysTakesANoteAPostedCommentAndARating)
{
    // Removed before anything connects, so that a proxy set in the environment does not come
    // between the test and the backend on this machine.
    qunsetenv("http_proxy");
    installTheme();
    // Declared first and so destroyed last: the view, the app and the scope below still have their
    // backend while they shut down.
    SampleBackendProcess backend;
    QNetworkAccessManager network;
    const SignIn asha = qvtest::signInSampleStudent(backend, network);
    const QString materialId = u"mat-phy-kin-graphs"_s;

    MemoryKeyValueStore store;
    SessionStore sessionStore(store);
    AppScope scope(
        qvtest::appOverrides(store, sessionStore, Sessions{{asha}, asha.coachingCode}, backend.baseUrl()));
    StudentApp app(scope);
    app.router()->push(u"/material/"_s + materialId + u"?course=course-jee-physics"_s);

    // What the material page gives the lesson view.
    const OpenedMaterial opened = qvtest::awaitTask(scope.studyApi()->openMaterial(materialId));
    // The address is optional and is dereferenced for the view's properties, so the test stops
    // here without one.
    ASSERT_TRUE(opened.videoUrl);
    QQuickView view;
    view.engine()->addImportPath(u"qrc:/qt/qml"_s);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    // Has to come before the component is created, because LessonView relies on what the app puts
    // into the engine.
    app.attach(*view.engine());
    QQmlComponent component(view.engine());
    component.setData(
        "import QtQuick\nimport Quorvel\nLessonView {}\n", QUrl(u"qrc:/lesson-e2e/Scene.qml"_s));
    // Handing the properties over at creation means that the view has its material and address
    // from the start and never loads with empty ones.
    QObject *root = component.createWithInitialProperties({{u"materialId"_s, materialId},
        {u"title"_s, opened.title}, {u"watermark"_s, opened.watermark}, {u"videoUrl"_s, *opened.videoUrl},
        {u"courseId"_s, u"course-jee-physics"_s}, {u"autoplay"_s, true},
        // From the start: the sample's saved position lies beyond its
        // 20-second video.
        {u"startAt"_s, 0}});
    ASSERT_TRUE(root) << component.errorString().toStdString();
    view.setContent(component.url(), &component, root);
    view.resize(430, 2600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto *lesson = root->property("lesson").value<LessonViewController *>();
    ASSERT_TRUE(lesson);
    auto *notes = root->property("notes").value<LessonNotesController *>();
    ASSERT_TRUE(notes);

    // It plays: the player is ready and its position moves.
    const bool played = qvtest::eventually(
        [&] { return lesson->progress()->duration() > 0 && lesson->progress()->position() >= 2; }, 30000);
    // Fetched before `played` is asserted, so that a video that did not start is reported with the
    // player's address, phase and failure.
    auto *player = qobject_cast<HlsPlayerController *>(lesson->player());
    ASSERT_TRUE(player);
    ASSERT_TRUE(played) << player->url().toStdString() << " phase " << int(player->phase()) << " "
                        << player->failure().toStdString() << " at " << player->positionMs();
    EXPECT_TRUE(player->ready());

    // A note at the current second.
    clickLessonControl(view, u"add-note"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(findIn(view, u"save-note"_s)); }));
    // Read once the form is open and before it is saved; the note must carry exactly this second.
    // At least 2 also shows that it is not merely the start of the video.
    const int second = lesson->progress()->position();
    ASSERT_GE(second, 2);
    findIn(view, u"note-title"_s)->setProperty("text", u"Where the slope turns"_s);
    clickLessonControl(view, u"save-note"_s);
    // Looks the note up by title, because the sample lesson may have others. -2 means not listed
    // yet, and it can never equal `second`, which is at least 2.
    const auto noteSecond = [&] {
        for (int row = 0; row < notes->notes()->count(); ++row) {
            const NoteItem note = notes->notes()->get(row).value<NoteItem>();
            if (note.title == u"Where the slope turns"_s)
                return note.atSeconds;
        }
        return -2;
    };
    ASSERT_TRUE(qvtest::eventually([&] { return noteSecond() == second; }, 10000));

    // A comment posted shows in the list.
    clickLessonControl(view, u"comment-compose"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(findIn(view, u"comment-send"_s)); }));
    findIn(view, u"comment-body"_s)->setProperty("text", u"Does the area count below the axis?"_s);
    clickLessonControl(view, u"comment-send"_s);
    // Checks the texts on screen and not a model, so the comment has to be accepted, listed and
    // drawn. The list is looked up again on each try.
    ASSERT_TRUE(qvtest::eventually(
        [&] {
            return qvtest::visibleTexts(findIn(view, u"lesson-comments"_s))
                .contains(u"Does the area count below the axis?"_s);
        },
        10000));

    // The lesson was watched far enough before: the rating prompt, then the
    // form, then the saved rating.
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(findIn(view, u"rating-prompt"_s)); }, 10000));
    // Choosing a star in the prompt opens the form with that star, so saving needs no further
    // input.
    clickLessonControl(view, u"star-5"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(findIn(view, u"rating-form"_s)); }));
    clickLessonControl(view, u"rating-save"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return qvtest::isShown(findIn(view, u"rating-mine"_s)); }, 10000));
    // Asks the backend itself, so the 5 stars are known to be stored and not just shown by the
    // page.
    const std::optional<MyLessonRating> saved
        = qvtest::awaitTask(scope.studyApi()->myLessonRating(materialId));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->stars, 5);
}
