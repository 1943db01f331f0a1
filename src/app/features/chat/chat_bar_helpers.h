#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace qv {

// The chat room bars' rules for QML, as the singleton `ChatBars` (the rules
// are in chat_bar_rules.h).
class ChatBarHelpers : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ChatBars)
    QML_SINGLETON

public:
    using QObject::QObject;

    // "camera" or "send": the button that ends the composer's row.
    Q_INVOKABLE static QString composerEnd(const QString &input, bool filePending, bool sending);
    // The composer's text within its limit.
    Q_INVOKABLE static QString clip(const QString &text);
};

} // namespace qv
