#include "screen_walk.h"

#include <QQuickItem>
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

// The controller of a part of the lesson page now shown ("lesson-comments",
// "lesson-rating").
QObject *lessonPart(QQuickItem *content, const QString &name)
{
    const QList<QQuickItem *> parts = content->findChildren<QQuickItem *>(name);
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if ((*it)->isVisible())
            return (*it)->property("controller").value<QObject *>();
    }
    return nullptr;
}

} // namespace

QList<ScreenShot> screenWalk()
{
    // Open tests of the sample student: a quiz with a multiple-choice and a
    // fill-in question, and one with a numeric question.
    const QString physics = u"/test/test-bio-cell-quiz"_s;
    const QString numeric = u"/test/test-phy-laws-quiz"_s;
    const QString reading = u"/test/test-ielts-reading-1"_s;
    const QString lesson = u"/material/mat-phy-kin-graphs?course=course-jee-physics"_s;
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
        // A video lesson with notes, threads and the rating prompt; the
        // comment sheet and the rating editor open on it.
        {lesson, u"lesson"_s, true, true, {}, true},
        {lesson, u"lesson-comment-sheet"_s, true, true,
            [](QQuickItem *content) {
                // The desktop layout keeps the comments in its side panel's
                // third tab.
                for (QQuickItem *desk : content->findChildren<QQuickItem *>(u"lesson-desk"_s))
                    desk->setProperty("sideTab", 2);
                if (QObject *comments = lessonPart(content, u"lesson-comments"_s))
                    QMetaObject::invokeMethod(comments, "compose", Q_ARG(int, 412));
            }},
        {lesson, u"lesson-rating-editor"_s, true, true,
            [](QQuickItem *content) {
                closeSheet(content, u"comment-sheet"_s);
                if (QObject *rating = lessonPart(content, u"lesson-rating"_s))
                    QMetaObject::invokeMethod(rating, "start", Q_ARG(int, 4));
            }},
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
