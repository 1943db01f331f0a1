#pragma once

#include <QObject>
#include <QQmlEngine>

namespace qv {

class LiveTestController;

// The live-test layer's rules and texts for QML, as the singleton
// `LiveTestLayerHelpers`. Texts take the language (`Kit.language`), so that
// their bindings are read again when it switches.
class LiveTestLayerHelpers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LiveTestLayerHelpers(QObject *parent = nullptr);

    // "page", "dock", "band" or "desk" for the router's `location` and a
    // window of `width` x `height`.
    Q_INVOKABLE static QString mode(const QString &location, double width, double height);
    // The pill's status line; `canOpen` when the pill opens the question.
    Q_INVOKABLE static QString pillStatus(
        const qv::LiveTestController *controller, bool canOpen, const QString &language);
    // "<n> questions · <s> seconds each".
    Q_INVOKABLE static QString facts(int questionCount, int secondsPerQuestion, const QString &language);
};

} // namespace qv
