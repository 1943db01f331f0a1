#pragma once

#include "graphql/schema.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

namespace qv::sample {

// A record's text field; empty when it is missing or not text.
QString text(const QJsonObject &record, const char *key);

// A record's ISO-8601 time field; invalid when it is missing or malformed.
QDateTime momentOf(const QJsonObject &record, const char *key);

// A record's "id".
QString idOf(const QJsonObject &record);

// "DEMO|stu-asha": the key of one student's share of a run's state.
QString studentKey(const Caller &caller);

// The item of `list` whose `key` is `id`; none when no item has it.
std::optional<QJsonObject> recordById(
    const QJsonArray &list, const QString &id, const QString &key = QStringLiteral("id"));

// A fresh id for a record made during the run: `prefix`, "-" and random
// lower-case letters and digits.
QString newRecordId(const QString &prefix);

// A refusal for an id the caller may not see: the same answer whether the
// record does not exist or belongs to someone else.
[[noreturn]] void notFound(const QString &what);

// One piece of run state per student, made from the sample data the first
// time that student needs it and changed only by what the run does.
template<typename State>
class PerStudent
{
public:
    using Seed = std::function<State(const Caller &)>;

    explicit PerStudent(Seed seed) : m_seed(std::move(seed)) { }

    State &of(const Caller &caller)
    {
        const QString key = studentKey(caller);
        auto state = m_states.find(key);
        if (state == m_states.end())
            state = m_states.insert(key, m_seed(caller));
        return *state;
    }

private:
    Seed m_seed;
    QHash<QString, State> m_states;
};

} // namespace qv::sample
