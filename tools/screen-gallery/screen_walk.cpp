#include "screen_walk.h"

#include "app.h"
#include "app_services.h"
#include "usage/study_log_controller.h"

#include "await_task.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

// The attempt screen's controller on the page now shown.
QObject *attemptOf(QQuickItem *content)
{
    const QList<QQuickItem *> screens = content->findChildren<QQuickItem *>(u"attemptScreen"_s);
    return screens.isEmpty() ? nullptr : screens.last()->property("controller").value<QObject *>();
}

void call(QQuickItem *content, const char *method, QGenericArgument a = {}, QGenericArgument b = {})
{
    if (QObject *attempt = attemptOf(content))
        QMetaObject::invokeMethod(attempt, method, a, b);
}

// The sheet of the page shown now (a page on its way out may hold one too).
QObject *sheetOf(QQuickItem *content, const QString &name)
{
    for (QObject *sheet : content->findChildren<QObject *>(name)) {
        const auto *host = qobject_cast<QQuickItem *>(sheet->parent());
        if (host && host->window() && host->isVisible())
            return sheet;
    }
    return nullptr;
}

void openSheet(QQuickItem *content, const QString &name)
{
    if (QObject *sheet = sheetOf(content, name))
        QMetaObject::invokeMethod(sheet, "open");
}

void closeSheet(QQuickItem *content, const QString &name)
{
    if (QObject *sheet = sheetOf(content, name))
        QMetaObject::invokeMethod(sheet, "close");
}

// The controller of the shown item named `name` (a page or a tab).
QObject *controllerOf(QQuickItem *content, const QString &name)
{
    // The newest one: a page on its way out may still be there.
    const QList<QQuickItem *> items = content->findChildren<QQuickItem *>(name);
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        if ((*it)->isVisible())
            return (*it)->property("controller").value<QObject *>();
    }
    return nullptr;
}

// Three recently opened items, as opening them in the app records them.
void openSomeMaterials(QQuickItem *content)
{
    qv::StudyLogController &log = qv::StudentApp::of(content).services().studyLog();
    const auto item = [](const QString &id, const QString &title, const QString &kind, double progress) {
        qv::RecentItem recent;
        recent.id = id;
        recent.title = title;
        recent.kind = kind;
        recent.courseId = u"course-jee-physics"_s;
        recent.courseTitle = u"JEE Physics Foundation"_s;
        recent.subject = u"Physics"_s;
        recent.progress = progress;
        return recent;
    };
    qvtest::awaitTask(log.opened(item(u"mat-phy-kin-dpp"_s, u"Daily practice problems 1"_s, u"PDF"_s, 0.2)));
    qvtest::awaitTask(log.opened(
        item(u"mat-phy-kin-notes"_s, u"Key ideas: average and instantaneous velocity"_s, u"NOTE"_s, 1)));
    qvtest::awaitTask(
        log.opened(item(u"mat-phy-kin-graphs"_s, u"Reading x–t and v–t graphs"_s, u"VIDEO"_s, 0.55)));
}

} // namespace

QList<ScreenShot> screenWalk()
{
    // Open tests of the sample student: a quiz with a multiple-choice and a
    // fill-in question, and one with a numeric question.
    const QString physics = u"/test/test-bio-cell-quiz"_s;
    const QString numeric = u"/test/test-phy-laws-quiz"_s;
    const QString reading = u"/test/test-ielts-reading-1"_s;
    return {
        {u"/welcome"_s, u"sign-in"_s, false, true},
        {u"/blocked"_s, {}, true, false},
        {u"/live/mat-phy-friction-live"_s, u"live-waiting"_s, true, true},
        {u"/live/mat-phy-newton-live"_s, u"live-on-air"_s, true, true},
        {u"/downloads"_s, {}, true, true},
        {u"/downloads/mat-phy-kin-intro"_s, u"offline-player"_s, true, false},
        // The home screen: Today with its content, then each other tab.
        {u"/"_s, u"home-today"_s, true, false, {}, true},
        {u"/?tab=1"_s, u"home-courses"_s, true, false, {}, true},
        {u"/?tab=2"_s, u"home-tests"_s, true, false, {}, true},
        {u"/?tab=3"_s, u"home-learn"_s, true, false, {}, true},
        {u"/?tab=4"_s, u"home-me"_s, true, false, {}, true},
        // A test of every kind of question, its palette and its submit sheet.
        {physics, u"attempt-option"_s, true, true,
            [](QQuickItem *content) { call(content, "choose", Q_ARG(QString, u"b"_s)); }},
        {physics, u"attempt-multiple"_s, true, false,
            [](QQuickItem *content) {
                call(content, "go", Q_ARG(int, 2));
                call(content, "choose", Q_ARG(QString, u"a"_s));
                call(content, "choose", Q_ARG(QString, u"c"_s));
            }},
        {physics, u"attempt-blanks"_s, true, false,
            [](QQuickItem *content) {
                call(content, "go", Q_ARG(int, 3));
                call(content, "setBlank", Q_ARG(int, 0), Q_ARG(QString, u"ribosome"_s));
            }},
        {physics, u"attempt-palette"_s, true, false,
            [](QQuickItem *content) { openSheet(content, u"palette-sheet"_s); }},
        {physics, u"attempt-submit"_s, true, false,
            [](QQuickItem *content) {
                closeSheet(content, u"palette-sheet"_s);
                openSheet(content, u"submit-sheet"_s);
            }},
        {numeric, u"attempt-numeric"_s, true, false,
            [](QQuickItem *content) {
                call(content, "go", Q_ARG(int, 1));
                call(content, "setNumber", Q_ARG(QString, u"1,000"_s));
            }},
        // IELTS: a passage with highlights beside its question, a flag, the
        // palette with the flag, and the listening section.
        {reading, u"attempt-ielts-passage"_s, true, true,
            [](QQuickItem *content) {
                call(content, "highlight", Q_ARG(int, 4), Q_ARG(int, 60));
                call(content, "highlight", Q_ARG(int, 180), Q_ARG(int, 260));
                call(content, "toggleFlag");
            }},
        {reading, u"attempt-ielts-palette"_s, true, false,
            [](QQuickItem *content) {
                call(content, "go", Q_ARG(int, 2));
                openSheet(content, u"palette-sheet"_s);
            }},
        {u"/test/test-ielts-mock-1"_s, u"attempt-listening"_s, true, true},
        // The Learn tab's hub with recently opened items, then a search with
        // more matches than the desktop rows show; the shelves and the live
        // classes.
        {u"/?tab=3"_s, u"learn-hub"_s, true, false, openSomeMaterials, true},
        {u"/?tab=3"_s, u"learn-search"_s, true, false,
            [](QQuickItem *content) {
                // Typed into the search field, which the tab follows.
                for (QQuickItem *field : content->findChildren<QQuickItem *>(u"learn-search"_s)) {
                    if (field->isVisible())
                        field->setProperty("text", u"revision"_s);
                }
            },
            true},
        {u"/library/notes"_s, {}, true, true},
        {u"/library/videos"_s, {}, true, true},
        {u"/live-classes"_s, {}, true, true},
        // The chats page: the sample student has not accepted the chat rules
        // yet (the gate card); once accepted, the list and the placeholder.
        {u"/chats"_s, u"chats-gate"_s, true, true},
        {u"/chats"_s, u"chats-list"_s, true, true,
            [](QQuickItem *content) {
                const QPointer<QObject> chats = controllerOf(content, u"deskChats"_s);
                if (!chats)
                    return;
                QMetaObject::invokeMethod(chats, "acceptRules");
                // A gate still up shows in the picture; nothing more to do.
                (void)QTest::qWaitFor(
                    [chats] { return !chats || !chats->property("gateNeeded").toBool(); }, 10000);
            }},
        {u"/chat/chat-doubts-asha"_s, u"chats-chosen"_s, true, true},
    };
}

QString shotName(const ScreenShot &shot)
{
    if (!shot.name.isEmpty())
        return shot.name;
    QString name = shot.route.mid(1);
    name.replace(u'/', u'-').replace(u'?', u'-').replace(u'=', u'-');
    return name.isEmpty() ? u"home"_s : name;
}
