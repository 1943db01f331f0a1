#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>

#include <optional>

// Compact JSON texts whose object keys keep the order they were added in
// (QJsonObject sorts its keys), for stored forms with a fixed key order.
namespace qv::jsonText {

// One value as compact JSON text.
inline QByteArray of(const QJsonValue &value)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

inline QByteArray of(const std::optional<QString> &text)
{
    return text ? of(QJsonValue(*text)) : QByteArrayLiteral("null");
}

// An object built key by key.
class Object
{
public:
    // `valueText` is already JSON text.
    Object &raw(const QString &key, const QByteArray &valueText)
    {
        m_text += m_text.isEmpty() ? '{' : ',';
        m_text += of(QJsonValue(key));
        m_text += ':';
        m_text += valueText;
        return *this;
    }
    Object &add(const QString &key, const QJsonValue &value) { return raw(key, of(value)); }
    QByteArray text() const { return m_text.isEmpty() ? QByteArrayLiteral("{}") : m_text + '}'; }

private:
    QByteArray m_text;
};

// An array of JSON texts.
inline QByteArray array(const QList<QByteArray> &items)
{
    QByteArray text("[");
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += ',';
        text += items[i];
    }
    return text + ']';
}

} // namespace qv::jsonText
