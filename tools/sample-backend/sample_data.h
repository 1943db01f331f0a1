#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace qv::sample {

// The sample records the backend answers from: a JSON file whose
// "coachings" list holds each coaching with its students, store and the rest,
// and beside it one file per area in "areas/" (courses.json, tests.json, …),
// each {"coachings": {"DEMO": {…}}}: an area's records join the keys of the
// coaching they name. So areas keep their records apart and never touch one
// another's.
class SampleData
{
public:
    SampleData() = default;
    explicit SampleData(QJsonObject root) : m_root(std::move(root)) { }

    // Loads `path` and the area files of the "areas" folder beside it, in
    // the order of their names. Throws std::runtime_error naming the file
    // when one cannot be read or is not a JSON object, and when two files
    // give one coaching the same key.
    static SampleData load(const QString &path);

    // The data as one run answers it: every moment written relative to the
    // start ("@now+5m", "@day-1", see run_times.h) made absolute. Throws
    // std::runtime_error naming a relative moment it cannot read.
    SampleData startedAt(const QDateTime &start) const;
    // When the run began; invalid before startedAt.
    const QDateTime &start() const { return m_start; }

    const QJsonObject &root() const { return m_root; }
    // The coaching with this code, compared without case.
    std::optional<QJsonObject> coaching(const QString &code) const;

private:
    QJsonObject m_root;
    QDateTime m_start;
};

} // namespace qv::sample
