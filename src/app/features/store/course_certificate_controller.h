#pragma once

#include "features/store/certificate_actions.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

// The course screen's card of the course's certificate: the first one of
// the student's list for the course, in the backend's order. Nothing is
// shown while the list loads, when it failed or when the course has none.
class CourseCertificateController : public QObject, public UsesApp<CourseCertificateController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QString courseId READ courseId WRITE setCourseId NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // The certificate's title and issue date, or that it is ready.
    Q_PROPERTY(QString line READ line NOTIFY changed)

public:
    using Dependencies = CertificateActions::Dependencies;

    explicit CourseCertificateController(QObject *parent = nullptr);
    ~CourseCertificateController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString courseId() const { return m_courseId; }
    void setCourseId(const QString &courseId);
    bool shown() const { return m_certificate.has_value(); }
    QString line() const;

    // The viewer, with the record.
    Q_INVOKABLE void view();
    // The list with this certificate picked out.
    Q_INVOKABLE void openList();

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    CertificateActions *m_actions;
    DataProviders *m_data = nullptr;
    QString m_courseId;
    std::optional<MyCertificate> m_certificate;
};

} // namespace qv
