#pragma once

#include "query_state.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>

namespace qv {

// Several queries that a page shows as one, for `AsyncView`: it loads while
// any of them has no answer yet, shows the first failure in the list (its
// "Try again" asks every query again), and is empty by the page's rule
// (`emptyWhen`). A member that is not there yet (a controller's query
// before it was made) counts as loading, and so does a group without
// members (its page has not given them yet).
//
//     AsyncView {
//         query: QueryGroup {
//             queries: [course.materials, course.content]
//             emptyWhen: QueryGroup.AnyEmpty
//         }
//     }
class QueryGroup : public qv::QueryState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<qv::QueryState> queries READ queryList NOTIFY queriesChanged)
    Q_PROPERTY(EmptyRule emptyWhen READ emptyWhen WRITE setEmptyWhen NOTIFY changed)

public:
    // When the answers count as nothing to show: every one is empty, any one
    // is, the first one is (the others only add to it), or never (the page
    // shows its own empty state inside its content).
    enum class EmptyRule { AllEmpty, AnyEmpty, FirstEmpty, NeverEmpty };
    Q_ENUM(EmptyRule)

    using QueryState::QueryState;

    // Follows `queries` in this order, instead of the ones it followed.
    void setQueries(const QList<QueryState *> &queries);
    QList<QueryState *> queries() const;

    EmptyRule emptyWhen() const { return m_emptyWhen; }
    void setEmptyWhen(EmptyRule rule);

    // Some member is being asked (or is not there yet).
    bool loading() const override;
    // Every member has answered.
    bool hasValue() const override;
    // Every member has answered and the rule finds nothing to show.
    bool empty() const override;
    // The failure of the first member in the list that failed; none when
    // none did.
    ErrorInfo error() const override;
    // Asks every member again.
    void refresh() override;

Q_SIGNALS:
    void queriesChanged();

private:
    QQmlListProperty<QueryState> queryList();
    void append(QueryState *query);
    void clear();

    QList<QPointer<QueryState>> m_queries;
    EmptyRule m_emptyWhen = EmptyRule::AllEmpty;
};

} // namespace qv
