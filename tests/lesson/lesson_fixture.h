/*
 * Runs the real app against a loopback server whose answers come from a table, so that lesson
 * tests can steer what the backend says and read what it was asked. The constructor fills the
 * table with default records, and startApp() then builds the scope and the app, which has to
 * happen before a controller is made or the page is shown. Controllers made here point into that
 * app and must be gone before it is started again. Time comes from `now`, and opened links end up
 * in `opened`, so neither the real clock nor a browser is involved.
 */
#pragma once

#include "app.h"
#include "app_services.h"
#include "config.h"
#include "data/data_providers.h"
#include "features/lesson/lesson_comments_controller.h"
#include "features/lesson/lesson_notes_controller.h"
#include "features/lesson/lesson_rating_controller.h"
#include "features/lesson/lesson_view_controller.h"
#include "features/lesson/rating_prompt.h"
#include "features/lesson/watch_progress_reporter.h"
#include "l10n/locale_controller.h"
#include "providers.h"
#include "root_field_backend.h"
#include "router.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"
#include "ui/kit_fonts.h"
#include "ui/record_list_model.h"

#include "../app/app_window.h"
#include "../session/session_test_support.h"
#include "../ui/quick_scene.h"
#include "await_task.h"
#include "eventually.h"
#include "print_qstring.h"

#include <QJsonArray>
#include <QQmlComponent>
#include <QQuickView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace lessontest {

using namespace Qt::StringLiterals;

// The length of 600 seconds matches the 600'000 ms that tests report as the duration, which makes
// 420'000 ms exactly 70 percent.
inline QJsonObject material(const QString &id, const QString &title, const QString &kind = u"VIDEO"_s)
{
    return QJsonObject{{u"id"_s, id}, {u"title"_s, title}, {u"kind"_s, kind}, {u"durationSeconds"_s, 600}};
}

inline QJsonObject subTopic(const QString &number, const QJsonObject &material, bool done = false)
{
    return QJsonObject{{u"number"_s, number}, {u"done"_s, done}, {u"material"_s, material}};
}

// Lesson m1 of topic "Motion" between m0 and a live class, then m3; m1 may
// be downloaded when `keepable`.
inline QJsonObject lessonRecord(bool keepable = false)
{
    // Taken out of the list below because m1 alone carries the download permission; the other
    // materials have no such key.
    QJsonObject lessonMaterial = material(u"m1"_s, u"Reading graphs"_s);
    lessonMaterial.insert(u"downloadAllowed"_s, keepable);
    // The live class m2 stands between m1 and m3, so a test can see whether the next lesson skips
    // it. Of the two notes one has a moment, 412, and the other null, which covers notes on the
    // lesson as a whole.
    return QJsonObject{{u"materialId"_s, u"m1"_s}, {u"number"_s, u"2.1"_s},
        {u"courseTitle"_s, u"JEE Physics"_s}, {u"subjectTitle"_s, u"Mechanics"_s},
        {u"topicTitle"_s, u"Motion"_s},
        {u"subTopics"_s,
            QJsonArray{subTopic(u"2.0"_s, material(u"m0"_s, u"Distance and speed"_s), true),
                subTopic(u"2.1"_s, lessonMaterial),
                subTopic(u"2.2"_s, material(u"m2"_s, u"Doubt class"_s, u"LIVE"_s)),
                subTopic(u"2.3"_s, material(u"m3"_s, u"Equations of motion"_s))}},
        {u"nextTopicMaterialId"_s, u"t2"_s}, {u"nextTopicTitle"_s, u"Projectiles"_s},
        {u"resumeSeconds"_s, 42}, {u"reaction"_s, QJsonValue::Null},
        {u"notes"_s,
            QJsonArray{QJsonObject{{u"id"_s, u"n1"_s}, {u"materialId"_s, u"m1"_s}, {u"atSeconds"_s, 412},
                           {u"title"_s, u"Slope is acceleration"_s}, {u"body"_s, u"Area is displacement."_s}},
                QJsonObject{{u"id"_s, u"n2"_s}, {u"materialId"_s, u"m1"_s},
                    {u"atSeconds"_s, QJsonValue::Null}, {u"title"_s, u"Revise the whole topic"_s},
                    {u"body"_s, QJsonValue::Null}}}}};
}

// `mine` sets the flag and the name but not the student id, so a test that needs the two to agree
// passes the id as well. The moment is 150 seconds in every thread.
inline QJsonObject thread(
    const QString &id, bool mine, bool unread, const QString &studentId = u"s-x"_s, QJsonArray replies = {})
{
    return QJsonObject{{u"id"_s, id}, {u"materialId"_s, u"m1"_s}, {u"studentId"_s, studentId},
        {u"studentName"_s, mine ? u"Asha"_s : u"Kabir"_s}, {u"atSeconds"_s, 150},
        {u"body"_s, u"Comment "_s + id}, {u"at"_s, u"2026-03-01T10:00:00Z"_s}, {u"unread"_s, unread},
        {u"mine"_s, mine}, {u"replies"_s, replies}};
}

// Without changes this is a lesson that can be rated, is not yet eligible and has no rating: there
// is no `stars` key.
inline QJsonObject ratingRecord(const QJsonObject &changes = {})
{
    QJsonObject record{{u"materialId"_s, u"m1"_s}, {u"enabled"_s, true}, {u"eligible"_s, false},
        {u"promptPercent"_s, 70}, {u"tagOptions"_s, QJsonArray{u"Clear explanation"_s, u"Too fast"_s}},
        {u"tags"_s, QJsonArray{}}, {u"count"_s, 0}};
    // insert() replaces a key that is there and adds one that is not, so `changes` can both
    // override defaults and bring in keys such as `stars`.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

// The app over a loopback backend that answers root fields from a table,
// with one signed-in student; the lesson page's controllers made in C++ on
// a clock moved by hand, or LessonView shown in a window of the app's
// engine.
class LessonFixture : public ::testing::Test, protected RootFieldBackend
{
protected:
    // Fills the table before any app exists, so the first request already finds an answer. A test
    // replaces single entries afterwards.
    LessonFixture()
    {
        // The static makes the theme install once per process, however many fixtures are built.
        static const bool themed = (qv::installTheme(), true);
        (void)themed;
        answer(u"Quorvel_tutorMyLesson"_s, lessonRecord());
        answer(u"Quorvel_tutorMyLessonRating"_s, ratingRecord());
        answer(u"Quorvel_tutorLessonComments"_s, QJsonArray{});
        answer(u"Quorvel_tutorSaveWatchProgress"_s, true);
        answer(u"Quorvel_tutorReact"_s, QJsonObject{{u"reaction"_s, QJsonValue::Null}});
        answer(u"Quorvel_tutorReadComments"_s, 1);
        answer(u"Quorvel_tutorMyComments"_s, QJsonArray{});
        answer(u"Quorvel_tutorMyYoutube"_s, QJsonObject{{u"available"_s, true}, {u"connected"_s, false}});
    }
    // The window goes before the app it is attached to, and the app before its scope. The members
    // would be destroyed in that order anyway, but only after this body, and the desktop setting
    // should be put back when nothing is using it any more.
    ~LessonFixture() override
    {
        view.reset();
        app.reset();
        scope.reset();
        qv::setDesktopBuild(m_desktopBefore);
    }

    // Can be called again within a test to begin with nothing loaded. The old window, app and
    // scope go first; `store` and `sessionStore` stay, so whatever was stored there carries over
    // to the new app.
    void startApp(bool desktop = false)
    {
        view.reset();
        app.reset();
        scope.reset();
        // Set between the old app's end and the new one's start, so neither sees the setting
        // change while it runs.
        qv::setDesktopBuild(desktop);
        qv::AppScope::Overrides overrides = qvtest::appOverrides(
            store, sessionStore, qv::Sessions{{qvtest::signIn(u"DEMO"_s)}, u"DEMO"_s}, server.baseUrl());
        // Downloads, if any, go to a folder of the test's own.
        overrides.offlineRoot = [this] { return offline.path(); };
        scope = std::make_unique<qv::AppScope>(std::move(overrides));
        app = std::make_unique<qv::StudentApp>(*scope);
        // The lesson was opened from the course page.
        app->router()->push(u"/material/m1?course=c1"_s);
    }

    // The pointers are those of the current app and hold until the next startApp().
    qv::LessonViewController::Dependencies lessonDependencies()
    {
        qv::AppScope *appScope = scope.get();
        qv::LessonViewController::Dependencies deps;
        deps.data = &app->services().data();
        deps.api = [appScope] { return appScope->studyApi(); };
        deps.autoplay = &app->services().autoplay();
        deps.router = app->router();
        // Takes the address by value, so the coroutine has its own copy. It reports success, as if
        // the link had been opened.
        deps.openLink = [this](QUrl address) -> QCoro::Task<bool> {
            opened << address;
            co_return true;
        };
        deps.resolve = [appScope](const QString &address) { return appScope->config().resolve(address); };
        // Reads `now` on each call, so moving the fixture's time also reaches controllers that
        // already exist.
        deps.clock = [this] { return now; };
        return deps;
    }

    // A lesson page's controller in C++, its lesson loaded.
    std::unique_ptr<qv::LessonViewController> makeLesson(const QString &youtubeId = {})
    {
        // The ids are set before use(), which hands over the means to load. An empty `youtubeId`
        // makes it a lesson that plays in the app.
        auto lesson = std::make_unique<qv::LessonViewController>();
        lesson->setMaterialId(u"m1"_s);
        lesson->setMaterialTitle(u"Reading graphs"_s);
        lesson->setCourseId(u"c1"_s);
        lesson->setYoutubeId(youtubeId);
        lesson->use(lessonDependencies());
        EXPECT_TRUE(qvtest::eventually([&] { return lesson->lessonSettled(); }));
        return lesson;
    }

    // The watch progress of lesson m1 on its own, on the hand-moved clock.
    std::unique_ptr<qv::WatchProgressReporter> makeProgress()
    {
        qv::AppScope *appScope = scope.get();
        auto progress = std::make_unique<qv::WatchProgressReporter>();
        progress->setMaterialId(u"m1"_s);
        // Nothing is waited for here: a reporter starts with no position and sends once something
        // is reported.
        progress->use({.api = [appScope] { return appScope->studyApi(); }, .clock = [this] { return now; }});
        return progress;
    }

    // The notes of lesson m1 of course c1, loaded.
    std::unique_ptr<qv::LessonNotesController> makeNotes()
    {
        qv::AppScope *appScope = scope.get();
        auto notes = std::make_unique<qv::LessonNotesController>();
        notes->setMaterialId(u"m1"_s);
        notes->setCourseId(u"c1"_s);
        notes->use({.data = &app->services().data(), .api = [appScope] { return appScope->studyApi(); }});
        // Waits for the load, so that a test does not take a list still empty for a lesson without
        // notes.
        EXPECT_TRUE(qvtest::eventually([&] { return notes->loaded(); }));
        return notes;
    }

    // LessonView in a window `size` big; `extra` adds QML lines.
    void show(QSize size = {420, 900}, const QByteArray &extra = {})
    {
        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(u"qrc:/qt/qml"_s);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        // The engine needs the app's objects before the component below is created.
        app->attach(*view->engine());
        // `extra` lands inside LessonView after the fixed properties, so it can set further ones
        // but must not set these four again, which QML rejects.
        const QByteArray qml = "import QtQuick\nimport Quorvel\nLessonView {\n materialId: \"m1\"\n"
                               " title: \"Reading graphs\"\n watermark: \"Asha · 98765\"\n courseId: \"c1\"\n"
            + extra + "\n}\n";
        QQmlComponent component(view->engine());
        component.setData(qml, QUrl(u"qrc:/lesson-test/Scene.qml"_s));
        QObject *root = component.create();
        ASSERT_TRUE(root) << component.errorString().toStdString();
        view->setContent(component.url(), &component, root);
        view->resize(size);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // Returns with the lesson loaded, so a test can look for its items straight away. The
        // first half guards the second while there is no controller yet.
        ASSERT_TRUE(qvtest::eventually([&] { return lessonView() && lessonView()->lessonSettled(); }));
    }

    // Null before show() and when the view has no root item, so it can be polled.
    qv::LessonViewController *lessonView() const
    {
        return view && view->rootObject()
            ? view->rootObject()->property("lesson").value<qv::LessonViewController *>()
            : nullptr;
    }
    // Needs a window: show() must have run, since `view` is dereferenced without a check.
    QQuickItem *find(const QString &name) const { return qvtest::findShownItem(view->contentItem(), name); }
    bool shown(const QString &name) const { return qvtest::isShown(find(name)); }
    void click(const QString &name)
    {
        QQuickItem *item = find(name);
        ASSERT_TRUE(item) << name.toStdString();
        ASSERT_TRUE(qvtest::isShown(item)) << name.toStdString();
        // Controls differ in the signal they have, so `clicked` is used where it exists and
        // `tapped` otherwise. The signal is sent directly, without a pointer event.
        if (item->metaObject()->indexOfSignal("clicked()") >= 0)
            QMetaObject::invokeMethod(item, "clicked");
        else
            QMetaObject::invokeMethod(item, "tapped");
    }
    void setLanguage(const QString &locale)
    {
        qvtest::awaitTask(scope->locale().set(locale));
        // Lets events queued by the switch run, so that texts read next are in the new language.
        QCoreApplication::processEvents();
    }
    // The variables of every request naming `field`.
    QList<QJsonObject> variablesOf(const QString &field) const
    {
        QList<QJsonObject> found;
        for (const FixtureServer::Request &request : sent(field))
            found << request.json().value(u"variables").toObject();
        return found;
    }
    // Writes the window to `QV_SCREENSHOT_DIR`/`name`.png when that is set.
    void screenshot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        // Left before the wait, so ordinary runs lose no time here. The 700 ms below let the
        // window come to rest before it is captured.
        if (dir.isEmpty())
            return;
        QTest::qWait(700);
        view->grabWindow().save(dir + u'/' + name + u".png"_s);
    }

    // Declared before `scope` and so removed after it, while the folder is still there for as long
    // as the app may use it.
    QTemporaryDir offline;
    // A fixed time in UTC, so results depend on neither the day nor the time zone of the machine.
    // It stands still until a test moves it.
    QDateTime now{QDate(2026, 3, 5), QTime(10, 0), Qt::UTC};
    QList<QUrl> opened;
    qv::MemoryKeyValueStore store;
    // Built on `store`, so it has to be declared after it.
    qv::SessionStore sessionStore{store};
    std::unique_ptr<qv::AppScope> scope;
    std::unique_ptr<qv::StudentApp> app;
    std::unique_ptr<QQuickView> view;

private:
    // Read while the fixture is being constructed, before startApp() can change it, and put back
    // by the destructor. The setting belongs to the process and would otherwise leak into the next
    // test.
    bool m_desktopBefore = qv::desktopBuild();
};

} // namespace lessontest
