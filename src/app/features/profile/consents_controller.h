#pragma once

#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

class DataProviders;
class QueryAdapter;
class StudentApp;

// The consents page: every consent of the active coaching, in the
// backend's order (records MyConsent). Each card answers for itself.
class ConsentsController : public QObject, public UsesApp<ConsentsController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/query_adapter.h")
    Q_PROPERTY(qv::QueryAdapter *consents READ consents NOTIFY consentsChanged)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
    };

    using QObject::QObject;
    ~ConsentsController() override;

    // `data` must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QueryAdapter *consents() const { return m_consents; }
    // The consent in row `row` (a MyConsent); nothing out of range.
    Q_INVOKABLE QVariant consentAt(int row) const;

Q_SIGNALS:
    void consentsChanged();

private:
    DataProviders *m_data = nullptr;
    QueryAdapter *m_consents = nullptr;
};

} // namespace qv
