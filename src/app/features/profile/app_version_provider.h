#pragma once

#include "features/profile/app_version.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

// appVersionProvider, as the QML singleton `AppVersionProvider`: this build's
// version, read once from the build's constants (so it is never loading and
// never fails).
class AppVersionProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qv::AppVersion value READ value CONSTANT)
    // `AppVersion::label`: "1.2.0 (57)".
    Q_PROPERTY(QString label READ label CONSTANT)

public:
    explicit AppVersionProvider(AppVersion version = AppVersion::current(), QObject *parent = nullptr);

    AppVersion value() const { return m_version; }
    QString label() const { return m_version.label(); }

private:
    AppVersion m_version;
};

} // namespace qv
