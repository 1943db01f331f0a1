/*
 * Keeps study seconds per day, a short list of recently opened items and a daily goal, and
 * converts them to and from JSON. Changes are made on a copy that is returned, so the log they are
 * called on stays as it was. The day key links the parts: `withStudy` adds seconds under it,
 * `streak` and `minutesOn` look them up by it, and old days are dropped by comparing it as text.
 */
#include "usage/study_log.h"

#include "api/checked_math.h"
#include "api/model_reading.h"
#include "json/json_text.h"

#include <QJsonArray>

#include <algorithm>

namespace qv {

namespace {

constexpr qint64 secondsPerDay = 86'400;

// Every caller passes local times.
QDateTime startOfDay(const QDateTime &time)
{
    return time.date().startOfDay();
}

} // namespace

RecentItem RecentItem::fromJson(const QJsonObject &json, const QDateTime &now)
{
    RecentItem item;
    item.id = read::requiredText(json, u"id");
    item.title = read::text(json, u"title");
    item.kind = read::text(json, u"kind", QStringLiteral("PDF"));
    item.courseId = read::optText(json, u"courseId");
    item.courseTitle = read::optText(json, u"courseTitle");
    item.subject = read::optText(json, u"subject");
    item.progress = read::optStrictAmount(json, u"progress");
    item.poster = read::optText(json, u"poster");
    // Kept as written: a local time stays local, a time with a zone keeps it.
    const QJsonValue at = json.value(u"at");
    QDateTime parsed;
    if (at.isString())
        parsed = QDateTime::fromString(at.toString(), Qt::ISODateWithMs);
    item.at = parsed.isValid() ? parsed : now;
    return item;
}

QByteArray RecentItem::toJsonText() const
{
    return jsonText::Object()
        .add(QStringLiteral("id"), id)
        .add(QStringLiteral("title"), title)
        .add(QStringLiteral("kind"), kind)
        .raw(QStringLiteral("courseId"), jsonText::of(courseId))
        .raw(QStringLiteral("courseTitle"), jsonText::of(courseTitle))
        .raw(QStringLiteral("subject"), jsonText::of(subject))
        .raw(QStringLiteral("progress"), progress ? jsonText::of(*progress) : QByteArrayLiteral("null"))
        .raw(QStringLiteral("poster"), jsonText::of(poster))
        .add(QStringLiteral("at"), at.toString(Qt::ISODateWithMs))
        .text();
}

// Padding the month and day makes text order match date order for four-digit years, which pruning
// needs: an unpadded "2024-9-30" would sort after "2024-10-01".
QString StudyLog::dayKey(const QDate &date)
{
    return QString::number(date.year()) + QLatin1Char('-')
        + QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')) + QLatin1Char('-')
        + QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString StudyLog::dayKey(const QDateTime &time)
{
    return dayKey(time.date());
}

int StudyLog::streak(const QDateTime &now) const
{
    QDateTime day = startOfDay(now);
    const auto seconds = [this](const QDateTime &time) { return days.value(dayKey(time), 0); };
    // Today is skipped, not counted, while it is under a minute. With 20 seconds today, 300
    // yesterday, 60 the day before and nothing earlier, the streak is 2.
    if (seconds(day) < 60)
        day = day.addSecs(-secondsPerDay);
    int count = 0;
    while (seconds(day) >= 60) {
        ++count;
        day = day.addSecs(-secondsPerDay);
    }
    return count;
}

QList<int> StudyLog::week(const QDateTime &now) const
{
    QList<int> minutes;
    for (int n = 6; n >= 0; --n)
        minutes.append(minutesOn(now.addSecs(-n * secondsPerDay)));
    return minutes;
}

int StudyLog::minutesOn(const QDateTime &time) const
{
    // Minutes are rounded down, so 119 seconds give 1, and a day without an entry gives 0.
    return clampedToInt(days.value(dayKey(time), 0) / 60);
}

StudyLog StudyLog::opened(const RecentItem &item) const
{
    StudyLog next = *this;
    // Starting from the new item and skipping its old entry moves a reopened item to the front
    // without a duplicate. With 12 items held, a new id pushes out the last one, while a known id
    // keeps all 12.
    next.recent = {item};
    for (const RecentItem &old : recent) {
        if (next.recent.size() >= maxRecent)
            break;
        if (old.id != item.id)
            next.recent.append(old);
    }
    return next;
}

StudyLog StudyLog::withStudy(qint64 seconds, const QDateTime &now) const
{
    // Clamping comes first, so a negative duration becomes 0 and falls under the minimum, and
    // 10,000 seconds count as 7,200.
    const qint64 clamped = std::clamp<qint64>(seconds, 0, maxStudySeconds);
    if (clamped < 5)
        return *this;
    StudyLog next = *this;
    const QString today = dayKey(now);
    next.days[today] = saturatingAdd(next.days.value(today, 0), clamped);
    // Old days go only when study is added; opening an item or setting the goal leaves them in
    // place. The cut-off day itself is kept.
    const QString cutOff = dayKey(now.addSecs(-keptDays * secondsPerDay));
    next.days.removeIf([&cutOff](const auto &entry) { return entry.key() < cutOff; });
    return next;
}

StudyLog StudyLog::withGoal(int minutes) const
{
    StudyLog next = *this;
    next.goal = std::clamp(minutes, 10, 240);
    return next;
}

StudyLog StudyLog::fromJson(const QJsonObject &json, const QDateTime &now)
{
    StudyLog log;
    const QJsonObject days = json.value(u"days").toObject();
    for (auto it = days.begin(); it != days.end(); ++it) {
        if (const std::optional<qint64> seconds = read::wholeNumber(it.value()))
            log.days.insert(it.key(), *seconds);
    }
    const QJsonArray recent = json.value(u"recent").toArray();
    for (const QJsonValue &element : recent) {
        if (!element.isObject())
            continue;
        // An item without a usable id throws, so the catch sits inside the loop to let the
        // remaining items load.
        try {
            log.recent.append(RecentItem::fromJson(element.toObject(), now));
        } catch (const ModelReadException &) {
            // Only this item is lost.
        }
    }
    // A missing or unreadable goal leaves the default of 30.
    if (const std::optional<qint64> goal = read::wholeNumber(json.value(u"goal")))
        log.goal = clampedToInt(*goal);
    return log;
}

QByteArray StudyLog::toJsonText() const
{
    jsonText::Object dayObject;
    // Whole numbers, exactly: as doubles those past 2^53 would read back as
    // other counts.
    for (auto it = days.begin(); it != days.end(); ++it)
        dayObject.add(it.key(), QJsonValue(it.value()));
    // Items are written in list order, so newest first holds after reading them back.
    QList<QByteArray> items;
    for (const RecentItem &item : recent)
        items.append(item.toJsonText());
    return jsonText::Object()
        .raw(QStringLiteral("days"), dayObject.text())
        .raw(QStringLiteral("recent"), jsonText::array(items))
        .add(QStringLiteral("goal"), goal)
        .text();
}

} // namespace qv
