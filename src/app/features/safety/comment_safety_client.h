#pragma once

#include "api/chat_models.h"
#include "query.h"
#include "ui/error_info.h"

#include <QJSValue>
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariantList>

#include <memory>

namespace qv {

class CommentSafety;
class DataProviders;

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

// The blocked-students list of the active sign-in, while a screen shows it.
class BlockedStudentsModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    // Each entry a map of "studentId" and "name", in the backend's order.
    Q_PROPERTY(QVariantList students READ students NOTIFY changed)

public:
    using QObject::QObject;
    ~BlockedStudentsModel() override;

    // Over `data`'s list, unblocking through `safety` (when QML does not
    // complete it). Both must outlive this object.
    void use(DataProviders &data, CommentSafety &safety);

    bool hasValue() const;
    ErrorInfo error() const;
    QVariantList students() const;

    // Asks the list again.
    Q_INVOKABLE void retry();
    // Unblocks a student (no confirmation); the list is asked again. A
    // failure is told while this object is alive.
    Q_INVOKABLE void unblock(const QString &studentId);

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    DataProviders *m_data = nullptr;
    CommentSafety *m_safety = nullptr;
    std::shared_ptr<QueryOf<QList<BlockedStudent>>> m_query;
};

} // namespace qv
