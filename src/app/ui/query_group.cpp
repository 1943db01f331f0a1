/*
 * Answers for several query states as one. Nothing is cached: each read asks the members afresh,
 * so their change signals can simply be forwarded as the group's own. QML's list edits go through
 * append() and clear() to setQueries(), the one place that makes and drops connections. Members
 * are not owned; a deleted one turns into a null entry.
 */
#include "query_group.h"

#include <algorithm>

namespace qv {

void QueryGroup::setQueries(const QList<QueryState *> &queries)
{
    // Old connections go first, because a member may be in both lists: appending b to [a] sets [a,
    // b], and a would otherwise signal twice per change.
    for (const QPointer<QueryState> &query : std::as_const(m_queries)) {
        if (query)
            disconnect(query, nullptr, this, nullptr);
    }
    m_queries.clear();
    for (QueryState *query : queries) {
        // A null entry is kept, so the group reads as loading instead of answering without that
        // member.
        m_queries.append(query);
        if (query) {
            connect(query, &QueryState::changed, this, &QueryState::changed);
            // A member released while followed counts as not there.
            connect(query, &QObject::destroyed, this, &QueryState::changed);
        }
    }
    Q_EMIT queriesChanged();
    Q_EMIT changed();
}

QList<QueryState *> QueryGroup::queries() const
{
    QList<QueryState *> queries;
    for (const QPointer<QueryState> &query : m_queries)
        queries.append(query.data());
    return queries;
}

void QueryGroup::setEmptyWhen(EmptyRule rule)
{
    if (rule == m_emptyWhen)
        return;
    m_emptyWhen = rule;
    Q_EMIT changed();
}

bool QueryGroup::loading() const
{
    return m_queries.isEmpty()
        || std::any_of(m_queries.cbegin(), m_queries.cend(),
            [](const QPointer<QueryState> &query) { return !query || query->loading(); });
}

bool QueryGroup::hasValue() const
{
    // all_of is true for an empty list, so without the first test a group with no members would
    // claim to have a value.
    return !m_queries.isEmpty()
        && std::all_of(m_queries.cbegin(), m_queries.cend(),
            [](const QPointer<QueryState> &query) { return query && query->hasValue(); });
}

bool QueryGroup::empty() const
{
    if (!hasValue())
        return false;
    // Needs no null check: hasValue() above has already established that every member is there,
    // and that the list is not empty, which first() below relies on.
    const auto isEmpty = [](const QPointer<QueryState> &query) { return query->empty(); };
    switch (m_emptyWhen) {
    case EmptyRule::AllEmpty:
        return std::all_of(m_queries.cbegin(), m_queries.cend(), isEmpty);
    case EmptyRule::AnyEmpty:
        return std::any_of(m_queries.cbegin(), m_queries.cend(), isEmpty);
    case EmptyRule::FirstEmpty:
        return isEmpty(m_queries.first());
    case EmptyRule::NeverEmpty:
        return false;
    }
    return false;
}

ErrorInfo QueryGroup::error() const
{
    for (const QPointer<QueryState> &query : m_queries) {
        if (!query)
            continue;
        ErrorInfo error = query->error();
        if (error.failed())
            return error;
    }
    return {};
}

void QueryGroup::refresh()
{
    // A copy: a refresh may change what the page binds as members.
    const QList<QPointer<QueryState>> queries = m_queries;
    for (const QPointer<QueryState> &query : queries) {
        if (query)
            query->refresh();
    }
}

QQmlListProperty<QueryState> QueryGroup::queryList()
{
    return QQmlListProperty<QueryState>(
        this, nullptr,
        [](QQmlListProperty<QueryState> *list, QueryState *query) {
            static_cast<QueryGroup *>(list->object)->append(query);
        },
        [](QQmlListProperty<QueryState> *list) -> qsizetype {
            return static_cast<QueryGroup *>(list->object)->m_queries.size();
        },
        [](QQmlListProperty<QueryState> *list, qsizetype index) -> QueryState * {
            return static_cast<QueryGroup *>(list->object)->m_queries.at(index).data();
        },
        [](QQmlListProperty<QueryState> *list) { static_cast<QueryGroup *>(list->object)->clear(); });
}

void QueryGroup::append(QueryState *query)
{
    // Each append sets the whole list again, so both change signals fire once per member that QML
    // adds.
    QList<QueryState *> queries = this->queries();
    queries.append(query);
    setQueries(queries);
}

void QueryGroup::clear()
{
    setQueries({});
}

} // namespace qv
