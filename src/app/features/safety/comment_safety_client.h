#pragma once

#include <QJSValue>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>

namespace qv {

class CommentSafety;

// What the comment menus of a screen send: a report with its reason, or a
// block of a comment's author. Made by QML, it finds the app's services
// through `StudentApp::of` when completed. Messages for the student appear
// only while this object (and so its screen) is alive.
class CommentSafetyClient : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The most characters a reason may have.
    Q_PROPERTY(int maxReasonLength READ maxReasonLength CONSTANT)

public:
    using QObject::QObject;

    static int maxReasonLength();
    // Whether "Report" may be pressed for `reason`: not blank.
    Q_INVOKABLE static bool canSend(const QString &reason);
    // `reason` cut to the longest allowed.
    Q_INVOKABLE static QString clampReason(const QString &reason);

    // Reports comment `commentId` (of `replyId` when a reply is reported) of
    // `kind` "lesson", "news" or "short" with `reason` trimmed; calls `done`
    // with true when the report was sent.
    Q_INVOKABLE void report(const QString &kind, const QString &commentId, const QString &reason,
        const QString &replyId, const QJSValue &done);
    // Blocks a comment's author; calls `done` with true when blocked.
    Q_INVOKABLE void block(const QString &studentId, const QString &name, const QJSValue &done);

    void classBegin() override { }
    void componentComplete() override;

private:
    CommentSafety *m_safety = nullptr;
};

} // namespace qv
