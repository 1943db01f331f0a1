#pragma once

#include "features/store/guardian_rules.h"
#include "features/store/policy_text.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

// The rows and the under-18 block's report (built without QML) as value
// types, so the QML tools check the keys a view reads.
struct PolicyLineForeign
{
    Q_GADGET
    QML_FOREIGN(qv::PolicyLine)
    QML_VALUE_TYPE(policyLine)
};

struct GuardianReportForeign
{
    Q_GADGET
    QML_FOREIGN(qv::GuardianReport)
    QML_VALUE_TYPE(guardianReport)
};

// A policy body's rows for `PolicyText`.
class PolicyTextModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QList<qv::PolicyLine> lines READ lines NOTIFY changed)

public:
    using QObject::QObject;

    QString text() const { return m_text; }
    void setText(const QString &text)
    {
        if (m_text == text)
            return;
        m_text = text;
        m_lines = policyLines(text);
        Q_EMIT changed();
    }
    QList<PolicyLine> lines() const { return m_lines; }

Q_SIGNALS:
    void changed();

private:
    QString m_text;
    QList<PolicyLine> m_lines;
};

} // namespace qv
