/*
 * Reads fields from JSON records and finds or names the records themselves. A missing or mistyped
 * field gives an empty text or an invalid time, and a failed search gives nullopt, so callers
 * decide what a miss means; notFound is how they turn one into a refusal.
 */
#include "run/area_records.h"

#include <QRandomGenerator>

namespace qv::sample {

QString text(const QJsonObject &record, const char *key)
{
    return record.value(QLatin1String(key)).toString();
}

QDateTime momentOf(const QJsonObject &record, const char *key)
{
    return QDateTime::fromString(text(record, key), Qt::ISODate);
}

QString idOf(const QJsonObject &record)
{
    return text(record, "id");
}

QString studentKey(const Caller &caller)
{
    return caller.coachingCode + u'|' + caller.studentId;
}

std::optional<QJsonObject> recordById(const QJsonArray &list, const QString &id, const QString &key)
{
    for (const QJsonValue &item : list) {
        const QJsonObject record = item.toObject();
        if (record.value(key).toString() == id)
            return record;
    }
    return std::nullopt;
}

QString newRecordId(const QString &prefix)
{
    // The alphabet has 32 characters and leaves out l, o, 0 and 1. Ten draws give 2^50 possible
    // ids, and uniqueness rests on that chance alone.
    static const QString characters = QStringLiteral("abcdefghijkmnpqrstuvwxyz23456789");
    QString id = prefix + u'-';
    for (int i = 0; i < 10; ++i)
        id += characters.at(QRandomGenerator::global()->bounded(int(characters.size())));
    return id;
}

void notFound(const QString &what)
{
    throw FieldError(QStringLiteral("%1 was not found.").arg(what), QStringLiteral("NOT_FOUND"));
}

} // namespace qv::sample
