/*
 * Words the start, length and state of a live class in the page's language. liveWhen() and
 * liveMinutes() make the parts that the longer lines are built from. The current time is passed
 * in, so the same arguments give the same text within one time zone.
 */
#include "features/live_room/live_texts.h"

#include "api/live_models.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QLocale localeFor(Language language)
{
    return language == Language::Hindi ? QLocale(QLocale::Hindi, QLocale::India)
                                       : QLocale(QLocale::English, QLocale::UnitedStates);
}

QString liveText(Language language, const char *source)
{
    return textIn(language, "qv::Live", source);
}

QString timeOfDay(const QDateTime &time, Language language)
{
    // The time is converted to the device's zone first; 15:04 there reads "3:04 PM" in English.
    return localeFor(language).toString(time.toLocalTime().time(), u"h:mm AP"_s);
}

} // namespace

QString liveWhen(const QDateTime &time, const QDateTime &now, Language language)
{
    const QDateTime local = time.toLocalTime();
    // Both sides are converted before the dates are compared. At UTC+5:30, 20:00 UTC on the 15th
    // is 1:30 on the 16th, so comparing UTC dates could name the wrong day.
    if (local.date() == now.toLocalTime().date())
        return liveText(language, QT_TRANSLATE_NOOP("qv::Live", "Today, %1")).arg(timeOfDay(time, language));
    const QString day = localeFor(language).toString(
        local.date(), language == Language::Hindi ? u"ddd, d MMM"_s : u"ddd, MMM d"_s);
    return day + u", "_s + timeOfDay(time, language);
}

QString liveWaitingTitle(const LiveJoin &join, Language language)
{
    // Any stage but "RECEIVING" gets the second title.
    return join.stage == u"RECEIVING"_s
        ? liveText(language, QT_TRANSLATE_NOOP("qv::Live", "Starting soon — your teacher is getting ready."))
        : liveText(language, QT_TRANSLATE_NOOP("qv::Live", "The class has not started yet"));
}

QString liveMinutes(const LiveJoin &join, Language language)
{
    return liveText(language, QT_TRANSLATE_NOOP("qv::Live", "%1 min")).arg(join.minutes);
}

QString liveWaitingBody(const LiveJoin &join, const QDateTime &now, Language language)
{
    return liveText(language, QT_TRANSLATE_NOOP("qv::Live", "Starts %1"))
               .arg(liveWhen(join.startsAt, now, language))
        + u" · "_s + liveMinutes(join, language) + u'\n'
        + liveText(language,
            QT_TRANSLATE_NOOP(
                "qv::Live", "This page opens the class by itself when your teacher goes live."));
}

QString liveTimeLine(const LiveJoin &join, const QDateTime &now, Language language)
{
    // A live class without an on-air time falls back to its planned start.
    if (join.stage == u"LIVE"_s && join.onAirAt)
        return liveText(language, QT_TRANSLATE_NOOP("qv::Live", "Live since %1"))
            .arg(timeOfDay(*join.onAirAt, language));
    return liveText(language, QT_TRANSLATE_NOOP("qv::Live", "Starts %1"))
        .arg(liveWhen(join.startsAt, now, language));
}

} // namespace qv
