#include "features/profile/app_version.h"

#include "session/device_identity.h"

namespace qv {

QString AppVersion::label() const
{
    if (buildNumber.isEmpty())
        return version;
    return version + QStringLiteral(" (") + buildNumber + QLatin1Char(')');
}

AppVersion AppVersion::of(const AppIdentity &identity)
{
    return AppVersion{
        identity.appVersion, identity.buildNumber >= 1 ? QString::number(identity.buildNumber) : QString()};
}

AppVersion AppVersion::current()
{
    static const AppVersion version = of(AppIdentity::current());
    return version;
}

} // namespace qv
