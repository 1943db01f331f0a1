#include "screen_walk.h"

using namespace Qt::StringLiterals;

QList<ScreenShot> screenWalk()
{
    return {
        {u"/welcome"_s, u"sign-in"_s, false, true},
        {u"/blocked"_s, {}, true, false},
        {u"/live/mat-phy-friction-live"_s, u"live-waiting"_s, true, true},
        {u"/live/mat-phy-newton-live"_s, u"live-on-air"_s, true, true},
        {u"/downloads"_s, {}, true, true},
        {u"/downloads/mat-phy-kin-intro"_s, u"offline-player"_s, true, false},
        // The home screen: Today with its content, then each other tab.
        {u"/"_s, u"home-today"_s, true, false, true},
        {u"/?tab=1"_s, u"home-courses"_s, true, false, true},
        {u"/?tab=2"_s, u"home-tests"_s, true, false, true},
        {u"/?tab=3"_s, u"home-learn"_s, true, false, true},
        {u"/?tab=4"_s, u"home-me"_s, true, false, true},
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
