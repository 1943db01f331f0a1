#pragma once

#include "error_info.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

// What `AsyncView` reads of something asked of the backend: `loading` while
// it is asked, `hasValue` once it answered, `empty` when that answer holds
// nothing to show, `error` once it failed, and `refresh` to ask again (the
// error view's "Try again"). One query (`QueryAdapter`) or several shown as
// one (`QueryGroup`). Subclasses name it with its namespace
// (`public qv::QueryState`): Qt 6.4's type registrar does not resolve an
// unqualified base, and QML would not see these properties.
class QueryState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A query adapter or a query group")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)

public:
    using QObject::QObject;

    virtual bool loading() const { return false; }
    virtual bool hasValue() const { return false; }
    virtual bool empty() const { return false; }
    virtual ErrorInfo error() const { return {}; }

    // Asks again.
    Q_INVOKABLE virtual void refresh() { }

Q_SIGNALS:
    void changed();
};

} // namespace qv
