#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qvtest {

// The object a JSON text in a test spells out; empty when it is not one.
inline QJsonObject jsonObject(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

} // namespace qvtest
