/*
 * Works out the banner's texts and its refresh plan from the times passed in, never reading the
 * clock, so the same input gives the same result. Days and times are taken in the device's local
 * time zone, while their wording follows the language passed in.
 */
#include "features/home/live_hero_rules.h"

#include <QLocale>

#include <algorithm>

namespace qv::home {

namespace {

QLocale localeFor(Language language)
{
    return language == Language::Hindi ? QLocale(QLocale::Hindi, QLocale::India)
                                       : QLocale(QLocale::English, QLocale::UnitedStates);
}

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString liveCountdown(qint64 milliseconds)
{
    // Cut to whole seconds before splitting: 3,723,900 ms is 3723 s, so h is 1, m is 123 / 60 = 2
    // and sec is 3, shown as 1:02:03.
    const qint64 s = std::max<qint64>(0, milliseconds) / 1000;
    const qint64 h = s / 3600;
    const qint64 m = (s % 3600) / 60;
    const qint64 sec = s % 60;
    if (h == 0)
        return twoDigits(m) + QLatin1Char(':') + twoDigits(sec);
    return QString::number(h) + QLatin1Char(':') + twoDigits(m) + QLatin1Char(':') + twoDigits(sec);
}

LiveDay liveDay(const QDateTime &startsAt, const QDateTime &now)
{
    // Counts date changes, not hours: at 23:50 a class starting at 00:10 is one day away, so
    // Tomorrow, though only 20 minutes remain. Both sides are made local first, as the UTC date
    // may differ.
    const qint64 days = now.toLocalTime().date().daysTo(startsAt.toLocalTime().date());
    if (days < 1)
        return LiveDay::Today;
    if (days == 1)
        return LiveDay::Tomorrow;
    return LiveDay::Later;
}

QString liveHeroWhen(const QDateTime &startsAt, const QDateTime &now, Language language)
{
    const QLocale locale = localeFor(language);
    const QDateTime local = startsAt.toLocalTime();
    const QString time = locale.toString(local.time(), QLocale::ShortFormat);
    switch (liveDay(startsAt, now)) {
    case LiveDay::Today:
        return textIn(language, "qv::LiveHero", QT_TRANSLATE_NOOP("qv::LiveHero", "Live at %1")).arg(time);
    case LiveDay::Tomorrow:
        return textIn(language, "qv::LiveHero", QT_TRANSLATE_NOOP("qv::LiveHero", "Live tomorrow at %1"))
            .arg(time);
    case LiveDay::Later:
        break;
    }
    const QString date = locale.toString(local.date(),
        language == Language::Hindi ? QStringLiteral("ddd, d MMM") : QStringLiteral("ddd, MMM d"));
    // Both values go into one arg call, which fills %1 and %2 by number, so a translation may put
    // the time before the date.
    return textIn(language, "qv::LiveHero", QT_TRANSLATE_NOOP("qv::LiveHero", "Live on %1 at %2"))
        .arg(date, time);
}

LiveRefresh liveRefresh(const QList<MyLiveClass> &classes, const QDateTime &now)
{
    if (classes.isEmpty())
        return {};
    const MyLiveClass &first = classes.first();
    if (first.onAir())
        return {LiveRefresh::Kind::Every, 60 * 1000, false};
    const qint64 wait = now.msecsTo(first.startsAt);
    if (!first.startsAt.isValid() || wait <= 0)
        return {LiveRefresh::Kind::Every, 20 * 1000, false};
    // Three hours away is 10,800,000 ms, over the cap of 3,600,000, so the plan is one hour and
    // planAgain. Exactly one hour is not over it and ends in a refresh.
    if (wait > longestLiveWait)
        return {LiveRefresh::Kind::Once, longestLiveWait, true};
    return {LiveRefresh::Kind::Once, wait, false};
}

} // namespace qv::home
