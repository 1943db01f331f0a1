#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace qv {

// One certificate's card in the list.
struct CertificateRow
{
    Q_GADGET
    QML_VALUE_TYPE(certificateRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString courseTitle MEMBER courseTitle CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    // "Issued on …", empty without a date.
    Q_PROPERTY(QString issued MEMBER issued CONSTANT)
    // Empty without a grade.
    Q_PROPERTY(QString grade MEMBER grade CONSTANT)
    // Empty without a number.
    Q_PROPERTY(QString number MEMBER number CONSTANT)
    // Whether the verification link's menu is offered.
    Q_PROPERTY(bool hasLink MEMBER hasLink CONSTANT)
    // The certificate the list was opened for.
    Q_PROPERTY(bool highlighted MEMBER highlighted CONSTANT)

public:
    QString id;
    QString courseTitle;
    QString title;
    QString issued;
    QString grade;
    QString number;
    bool hasLink = false;
    bool highlighted = false;

    bool operator==(const CertificateRow &) const = default;
};

} // namespace qv
