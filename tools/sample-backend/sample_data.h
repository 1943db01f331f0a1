#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace qv::sample {

// The sample records the backend answers from: a JSON file whose
// "coachings" list holds each coaching with its students, store and the rest.
class SampleData
{
public:
    SampleData() = default;
    explicit SampleData(QJsonObject root) : m_root(std::move(root)) { }

    // Throws std::runtime_error naming the file when it cannot be read or is
    // not a JSON object.
    static SampleData load(const QString &path);

    const QJsonObject &root() const { return m_root; }
    // The coaching with this code, compared without case.
    std::optional<QJsonObject> coaching(const QString &code) const;

private:
    QJsonObject m_root;
};

} // namespace qv::sample
