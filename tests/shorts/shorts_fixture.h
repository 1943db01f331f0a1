#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

// Backend answers for the shorts feed: shorts by id, watched when the id
// ends in "w".
namespace shortsfixture {

inline QJsonObject shortJson(const QString &id)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("watched"), id.endsWith(u'w')}};
}

inline QJsonObject pageJson(const QStringList &ids, int total, int unwatched, const QString &coaching = {})
{
    QJsonArray items;
    for (const QString &id : ids)
        items.append(shortJson(id));
    QJsonObject page{{QStringLiteral("items"), items}, {QStringLiteral("total"), total},
        {QStringLiteral("unwatched"), unwatched}};
    if (!coaching.isEmpty())
        page.insert(QStringLiteral("coachingName"), coaching);
    return page;
}

// "s1" ... "s<count>".
inline QStringList numberedIds(int from, int count)
{
    QStringList ids;
    for (int i = from; i < from + count; ++i)
        ids.append(QStringLiteral("s%1").arg(i));
    return ids;
}

} // namespace shortsfixture
