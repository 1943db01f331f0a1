/*
 * Replaces relative times in sample JSON by real ones, walking arrays and objects to any depth and
 * leaving other values as they are. Every text is resolved against the same start, so times within
 * one document keep their distances.
 */
#include "run/run_times.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTime>

#include <stdexcept>

namespace qv::sample {

namespace {

// "+5m", "-2d": one step of a relative moment, in seconds.
qint64 stepSeconds(const QRegularExpressionMatch &step)
{
    const qint64 amount = step.captured(2).toLongLong();
    const QChar unit = step.captured(3).at(0);
    // The patterns below admit only s, m, h and d, so the last case is a day: "-2d" gives -172800.
    const qint64 scale = unit == u's' ? 1 : unit == u'm' ? 60 : unit == u'h' ? 3600 : 86400;
    return (step.captured(1) == u'-' ? -amount : amount) * scale;
}

QJsonValue resolved(const QString &text, const QDateTime &start)
{
    static const QRegularExpression nowForm(QStringLiteral(R"(^@now((?:[+-]\d+[smhd])*)$)"));
    static const QRegularExpression nowStep(QStringLiteral(R"(([+-])(\d+)([smhd]))"));
    static const QRegularExpression dayForm(QStringLiteral(R"(^@day(?:([+-]\d+))?(?: (\d\d):(\d\d))?$)"));

    // The whole text is checked before its steps are summed, so a malformed tail is not dropped
    // unnoticed. "@now-2d+3h" adds -172800 and 10800. A day here is a flat 86400 seconds, while
    // "@day" moves by calendar dates.
    if (const QRegularExpressionMatch now = nowForm.match(text); now.hasMatch()) {
        qint64 seconds = 0;
        for (auto steps = nowStep.globalMatch(now.captured(1)); steps.hasNext();)
            seconds += stepSeconds(steps.next());
        return isoMoment(start.addSecs(seconds));
    }
    if (const QRegularExpressionMatch day = dayForm.match(text); day.hasMatch()) {
        // Without an offset the captured text is empty and converts to 0, which means today.
        const QDate date = localDay(start).addDays(day.captured(1).toLongLong());
        if (day.captured(2).isEmpty())
            return dayKey(date);
        const QTime clock(day.captured(2).toInt(), day.captured(3).toInt());
        // The pattern accepts any two digits, so "25:70" gets this far and is stopped here.
        if (!clock.isValid())
            throw std::runtime_error("not a clock time in the sample data: " + text.toStdString());
        return isoMoment(QDateTime(date, clock));
    }
    throw std::runtime_error("not a run time in the sample data: " + text.toStdString());
}

} // namespace

QJsonValue withRunTimes(const QJsonValue &value, const QDateTime &start)
{
    if (value.isString()) {
        const QString text = value.toString();
        // The prefix alone decides, so a text such as "@nowhere" throws instead of passing
        // through.
        if (text.startsWith(QLatin1String("@now")) || text.startsWith(QLatin1String("@day")))
            return resolved(text, start);
        return value;
    }
    if (value.isArray()) {
        QJsonArray items = value.toArray();
        for (qsizetype i = 0; i < items.size(); ++i)
            items[i] = withRunTimes(items.at(i), start);
        return items;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = withRunTimes(it.value(), start);
        return object;
    }
    return value;
}

QString isoMoment(const QDateTime &moment)
{
    return moment.toUTC().toString(Qt::ISODate);
}

QString dayKey(const QDate &day)
{
    return day.toString(Qt::ISODate);
}

QDate localDay(const QDateTime &moment)
{
    return moment.toLocalTime().date();
}

} // namespace qv::sample
