#include "features/profile/update_confirm.h"

#include <QJSValue>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>

#include <QCoroSignal>

#include <memory>

namespace qv {

namespace {

// Takes the dialog's answer from the promise's `then`.
class ConfirmAnswer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    Q_INVOKABLE void give(bool confirmed) { Q_EMIT given(confirmed); }

Q_SIGNALS:
    void given(bool confirmed);
};

} // namespace

QCoro::Task<bool> confirmOver(
    QPointer<QQuickItem> screen, QString title, QString yes, QString body, QString no)
{
    QQmlEngine *engine = screen ? qmlEngine(screen) : nullptr;
    if (!engine)
        co_return false;
    // The kit's singleton as the screen's own file sees it (through its
    // imports), so the dialog is the one every QML caller opens.
    QQmlExpression lookup(qmlContext(screen), screen, QStringLiteral("Dialogs"));
    QObject *dialogs = lookup.evaluate().value<QObject *>();
    if (!dialogs)
        co_return false;
    QVariant promise;
    const QVariantMap options{{QStringLiteral("body"), body}, {QStringLiteral("no"), no}};
    if (!QMetaObject::invokeMethod(dialogs, "confirm", Q_RETURN_ARG(QVariant, promise),
            Q_ARG(QVariant, QVariant::fromValue<QObject *>(screen.data())), Q_ARG(QVariant, title),
            Q_ARG(QVariant, yes), Q_ARG(QVariant, options)))
        co_return false;
    const QJSValue asked = promise.value<QJSValue>();
    const auto answer = std::make_unique<ConfirmAnswer>();
    QJSEngine::setObjectOwnership(answer.get(), QJSEngine::CppOwnership);
    const QJSValue take = engine->newQObject(answer.get()).property(QStringLiteral("give"));
    asked.property(QStringLiteral("then")).callWithInstance(asked, {take});
    co_return co_await qCoro(answer.get(), &ConfirmAnswer::given);
}

} // namespace qv

#include "update_confirm.moc"
