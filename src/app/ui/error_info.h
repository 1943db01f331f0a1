#pragma once

#include "error_text.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

// A caught failure as QML sees it: what kind it is and, for a server's own
// message, that message. Query objects expose their failure as one of these;
// `ErrorView` and `Kit.errorText` read it.
class ErrorInfo
{
    Q_GADGET
    QML_VALUE_TYPE(errorInfo)
    Q_PROPERTY(bool failed READ failed CONSTANT)
    Q_PROPERTY(int kind READ kindValue CONSTANT)
    Q_PROPERTY(QString message MEMBER m_message CONSTANT)
    Q_PROPERTY(bool offline READ offline CONSTANT)
    Q_PROPERTY(bool sessionEnded READ sessionEnded CONSTANT)

public:
    ErrorInfo() = default;
    ErrorInfo(FailureKind kind, QString message) : m_failed(true), m_kind(kind), m_message(std::move(message))
    { }
    static ErrorInfo from(const std::exception_ptr &error);

    bool failed() const { return m_failed; }
    FailureKind kind() const { return m_kind; }
    int kindValue() const { return static_cast<int>(m_kind); }
    const QString &message() const { return m_message; }
    bool offline() const { return m_failed && m_kind == FailureKind::Offline; }
    bool sessionEnded() const { return m_failed && m_kind == FailureKind::SessionEnded; }
    // The text a screen shows for it, made in `language` now; "" when
    // nothing failed.
    QString text(Language language) const;

    bool operator==(const ErrorInfo &) const = default;

private:
    bool m_failed = false;
    FailureKind m_kind = FailureKind::Other;
    QString m_message;
};

} // namespace qv
