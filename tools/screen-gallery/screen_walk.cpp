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

// Holds the page turner of the page shown in the middle of a turn, as a
// finger dragging the lower corner leftwards would.
void holdTurn(QQuickItem *content)
{
    const QList<QQuickItem *> turners = content->findChildren<QQuickItem *>(u"page-turner"_s);
    for (QQuickItem *turner : turners) {
        if (!turner->isVisible() || turner->metaObject()->indexOfMethod("dragUpdate(double,double)") < 0)
            continue;
        const double w = turner->width();
        const double h = turner->height();
        QMetaObject::invokeMethod(turner, "dragStart", Q_ARG(QPointF, QPointF(w * 0.9, h * 0.85)));
        QMetaObject::invokeMethod(turner, "dragUpdate", Q_ARG(double, -w * 0.75), Q_ARG(double, -h * 0.08));
    }
}

void closeSheet(QQuickItem *content, const QString &name)
{
    if (QObject *sheet = sheetOf(content, name))
        QMetaObject::invokeMethod(sheet, "close");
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
        // Materials: a page document trimmed to its printed part, a page
        // half turned, demo pages, and a note with every kind of markup.
        {u"/material/mat-phy-kin-dpp"_s, u"material-pages"_s, true, true, {}, true},
        {u"/material/mat-phy-kin-dpp"_s, u"material-page-turn"_s, true, true, &holdTurn, true},
        {u"/material/mat-phy-friction-dpp"_s, u"material-demo-pages"_s, true, true, {}, true},
        {u"/material/mat-phy-kin-equations"_s, u"material-note"_s, true, true},
        {u"/material/mat-phy-kin-notes"_s, u"material-note-short"_s, true, false},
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
