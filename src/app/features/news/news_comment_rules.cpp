/*
 * Stateless rules for what a comment offers, how pages join and how counts fall; the caller keeps
 * the list and its total.
 */
#include "features/news/news_comment_rules.h"

#include <QSet>

#include <algorithm>

namespace qv::newsComments {

Actions actionsFor(const NewsComment &comment)
{
    // Tested before the staff flag, so a comment carrying both still offers deleting.
    if (comment.mine)
        return {.remove = true};
    if (comment.byStaff)
        return {};
    return {.report = true, .block = comment.studentId.has_value() && !comment.studentId->isEmpty()};
}

bool byCoaching(const NewsComment &comment)
{
    return comment.byStaff || comment.name.isEmpty();
}

QList<NewsComment> withPage(const QList<NewsComment> &held, const QList<NewsComment> &page, bool more)
{
    QList<NewsComment> result = more ? held : QList<NewsComment>();
    // Ids held and ids just appended both count as seen: a, b joined with b, c, c gives a, b, c.
    QSet<QString> ids;
    for (const NewsComment &comment : result)
        ids.insert(comment.id);
    for (const NewsComment &comment : page) {
        if (ids.contains(comment.id))
            continue;
        ids.insert(comment.id);
        result.append(comment);
    }
    return result;
}

qint64 dropBlocked(QList<NewsComment> &held, const QString &studentId)
{
    // A comment without a student id matches no id here and stays.
    return held.removeIf([&studentId](const NewsComment &comment) {
        return !comment.byStaff && !comment.mine && comment.studentId == studentId;
    });
}

qint64 lowered(qint64 count, qint64 by)
{
    return std::max<qint64>(0, count - by);
}

} // namespace qv::newsComments
