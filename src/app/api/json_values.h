#pragma once

#include <QJsonValue>

#include <optional>

namespace qv {

// The value, or JSON null when there is none: how optional variables and
// stored fields are written.
template<typename T>
QJsonValue orNull(const std::optional<T> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

} // namespace qv
