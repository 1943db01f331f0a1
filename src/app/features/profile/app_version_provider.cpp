#include "features/profile/app_version_provider.h"

namespace qv {

AppVersionProvider::AppVersionProvider(AppVersion version, QObject *parent)
    : QObject(parent), m_version(std::move(version))
{ }

} // namespace qv
