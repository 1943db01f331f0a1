#include "screen_walk.h"

using namespace Qt::StringLiterals;

QList<ScreenShot> screenWalk()
{
    return {
        {u"/welcome"_s, u"sign-in"_s, false, true},
        {u"/blocked"_s, {}, true, false},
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
