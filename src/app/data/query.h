#pragma once

#include "data/next_signal.h"

#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

namespace qv {

// A value asked of the backend: loading, a value, or a failure. While it is
// asked again, the previous value stays beside the loading state; a failure
// stays until `refresh` is called. Nothing retries by itself.
class Query : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)

public:
    using QObject::QObject;

    bool loading() const { return m_loading; }
    virtual bool hasValue() const = 0;
    bool failed() const { return static_cast<bool>(m_error); }
    // The last failure; none once a later ask succeeded.
    const std::exception_ptr &error() const { return m_error; }

    // Asks again now (invalidating the value). An answer of an earlier ask
    // that is still under way is dropped.
    Q_INVOKABLE virtual void refresh() = 0;

Q_SIGNALS:
    void changed();

protected:
    bool m_loading = false;
    std::exception_ptr m_error;
    quint64 m_generation = 0;
};

// A query whose value is a T.
template<typename T>
class QueryOf : public Query
{
public:
    using Fetch = std::function<QCoro::Task<T>()>;

    // Asks at once.
    explicit QueryOf(Fetch fetch, QObject *parent = nullptr) : Query(parent), m_fetch(std::move(fetch))
    {
        refresh();
    }

    bool hasValue() const override { return m_value.has_value(); }
    const std::optional<T> &value() const { return m_value; }

    void refresh() override
    {
        const quint64 generation = ++m_generation;
        m_loading = true;
        Q_EMIT changed();
        run(generation);
    }

    // Replaces the value (a controller's write that answered with the new
    // value); an ask under way is dropped.
    void setValue(T value)
    {
        ++m_generation;
        m_value = std::move(value);
        m_error = nullptr;
        m_loading = false;
        Q_EMIT changed();
    }

    // The value once the current ask has ended; throws its failure.
    QCoro::Task<T> get()
    {
        const QPointer<Query> self = this;
        while (self && m_loading)
            co_await nextSignal(static_cast<Query *>(this), &Query::changed);
        if (!self)
            throw std::runtime_error("the query was released");
        if (m_error)
            std::rethrow_exception(m_error);
        // A copy: QCoro moves from whatever `co_return` names.
        T copy = *m_value;
        co_return copy;
    }

private:
    QCoro::Task<> run(quint64 generation)
    {
        const QPointer<Query> self = this;
        std::optional<T> value;
        std::exception_ptr error;
        try {
            // A named task: g++ 12 destroys a temporary awaited task twice
            // when it throws.
            QCoro::Task<T> pending = m_fetch();
            T got = co_await std::move(pending);
            value = std::move(got);
        } catch (...) {
            error = std::current_exception();
        }
        if (!self || generation != m_generation)
            co_return;
        if (error) {
            m_error = error;
        } else {
            m_value = std::move(value);
            m_error = nullptr;
        }
        m_loading = false;
        Q_EMIT changed();
    }

    Fetch m_fetch;
    std::optional<T> m_value;
};

} // namespace qv
