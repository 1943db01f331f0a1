#pragma once

#include "ui/error_info.h"

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariantList>

namespace qv {

class DataProviders;
class Query;

// The list of every course's materials as a screen shows it: loading,
// failed (with a retry that asks again), or its answer; `rebuild` makes the
// screen's own view of the answer. The library shelf and the live-classes
// list build on it.
class MaterialsView : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's controller")
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)

public:
    explicit MaterialsView(QObject *parent = nullptr);
    ~MaterialsView() override;

    // `data` must outlive this object; asks for the list.
    void useData(DataProviders *data);

    bool hasValue() const;
    bool empty() const { return hasValue() && m_empty; }
    ErrorInfo error() const;

    // The error view's retry and the pull to refresh.
    Q_INVOKABLE void retry();

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void changed();

protected:
    DataProviders *data() const { return m_data; }
    // Works the view out of the current answer; says whether it is empty.
    virtual bool rebuild() = 0;
    // Works the view out again now.
    void update();

private:
    DataProviders *m_data = nullptr;
    bool m_empty = false;
};

} // namespace qv
