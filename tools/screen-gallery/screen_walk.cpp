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
