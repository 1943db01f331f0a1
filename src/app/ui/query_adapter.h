#pragma once

#include "data/query.h"
#include "error_info.h"
#include "query_state.h"
#include "record_list_model.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

// One backend query as a page reads it: `loading` while it is asked, `error`
// once it failed (ErrorView shows it, with `refresh` as its retry), `hasValue`
// and `value` once it answered, and `empty` when that answer holds nothing to
// show. A list of records (Q_GADGETs) arrives as a `RecordListModel`, an
// optional value that is none as an empty value, one record as the record.
// `AsyncView` takes the whole object and shows skeleton, error, empty state
// or content. A screen's controller makes one per query it shows.
class QueryAdapter : public qv::QueryState
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's controller makes it over one of its queries")
    Q_PROPERTY(QVariant value READ value NOTIFY changed)

public:
    // Over a query that its owner keeps for the run; it must outlive the
    // adapter or be deleted as a QObject (the adapter then shows loading).
    template<typename T>
    explicit QueryAdapter(QueryOf<T> &query, QObject *parent = nullptr) : QueryState(parent)
    {
        follow(query);
    }
    // Over a query that lives as long as someone holds it: the adapter holds
    // it too.
    template<typename T>
    explicit QueryAdapter(std::shared_ptr<QueryOf<T>> query, QObject *parent = nullptr)
        : QueryState(parent), m_held(query)
    {
        follow(*query);
    }

    bool loading() const override { return m_query && m_query->loading(); }
    bool hasValue() const override { return m_query && m_query->hasValue(); }
    bool empty() const override { return hasValue() && m_empty; }
    ErrorInfo error() const override;
    QVariant value() const { return hasValue() ? m_value : QVariant(); }

    // Asks the query again; the error view's retry.
    void refresh() override;

private:
    template<typename T>
    void follow(QueryOf<T> &query)
    {
        m_query = &query;
        m_read = [this, &query] {
            if (query.value())
                show(*query.value());
        };
        connect(&query, &Query::changed, this, &QueryAdapter::update);
        update();
    }
    void update();

    template<typename Record>
    void show(const QList<Record> &records)
    {
        if (!m_list)
            m_list = new RecordListModel(Record::staticMetaObject, this);
        m_list->setRecords(records);
        m_value = QVariant::fromValue(static_cast<QObject *>(m_list));
        m_empty = records.isEmpty();
    }
    template<typename T>
    void show(const std::optional<T> &value)
    {
        if (value) {
            show(*value);
        } else {
            m_value = QVariant();
            m_empty = true;
        }
    }
    template<typename Record>
    void show(const Record &record)
    {
        m_value = QVariant::fromValue(record);
        m_empty = false;
    }

    QPointer<Query> m_query;
    std::shared_ptr<Query> m_held;
    std::function<void()> m_read;
    RecordListModel *m_list = nullptr;
    QVariant m_value;
    bool m_empty = false;
};

} // namespace qv
