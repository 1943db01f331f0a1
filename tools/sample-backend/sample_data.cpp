#include "sample_data.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>

namespace qv::sample {

SampleData SampleData::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            "cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error(path.toStdString() + " at offset " + std::to_string(error.offset) + ": "
            + error.errorString().toStdString());
    if (!document.isObject())
        throw std::runtime_error(path.toStdString() + " does not hold a JSON object");
    return SampleData(document.object());
}

std::optional<QJsonObject> SampleData::coaching(const QString &code) const
{
    for (const QJsonValue &entry : m_root.value(QStringLiteral("coachings")).toArray()) {
        const QJsonObject coaching = entry.toObject();
        if (coaching.value(QStringLiteral("code")).toString().compare(code, Qt::CaseInsensitive) == 0)
            return coaching;
    }
    return std::nullopt;
}

} // namespace qv::sample
