/*
 * Checks the backend address once, on construction, then derives other addresses from it by
 * joining strings and resolving references. A file path passes through resolve and then the origin
 * check before fileAddress returns it. The desktop flag is separate, process-wide state.
 */
#include "config.h"

#include <QHostAddress>

#include <stdexcept>

#ifndef QV_BASE_URL
#error "QV_BASE_URL must be set by the build"
#endif

namespace qv {

namespace {
bool s_desktopBuild = false;
}

AppConfig::AppConfig(QString baseUrl) : m_baseUrl(std::move(baseUrl))
{
    if (!isAcceptableBaseUrl(m_baseUrl))
        throw std::invalid_argument("backend address must be https, or http to a loopback host");
}

const AppConfig &AppConfig::builtIn()
{
    static const AppConfig config(QStringLiteral(QV_BASE_URL));
    return config;
}

bool AppConfig::isAcceptableBaseUrl(const QString &baseUrl)
{
    const QUrl url(baseUrl, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    // A host that is not a literal IP address leaves this null, so plain http to a named host
    // other than localhost is refused.
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

QString AppConfig::base() const
{
    return m_baseUrl.endsWith(u'/') ? m_baseUrl.chopped(1) : m_baseUrl;
}

QUrl AppConfig::graphqlUri() const
{
    return QUrl(base() + QStringLiteral("/graphql"));
}

QUrl AppConfig::resolve(const QString &reference) const
{
    // The added slash keeps the last segment of the base: with a base path of /api, "files/a"
    // gives /api/files/a instead of /files/a.
    return QUrl(base() + u'/').resolved(QUrl(reference));
}

bool AppConfig::isBackendAddress(const QUrl &address) const
{
    const QUrl backend(m_baseUrl);
    // With the default ports filled in, an https address without a port equals one that spells out
    // 443.
    return address.scheme() == backend.scheme() && address.host() == backend.host()
        && address.port(address.scheme() == QLatin1String("https") ? 443 : 80)
        == backend.port(backend.scheme() == QLatin1String("https") ? 443 : 80);
}

std::optional<QUrl> AppConfig::fileAddress(const QString &path) const
{
    const QUrl address = resolve(path.trimmed());
    // isBackendAddress ignores user info, so it is checked here.
    if (!address.isValid() || !address.userInfo().isEmpty() || !isBackendAddress(address))
        return std::nullopt;
    return address;
}

bool desktopBuild()
{
    return s_desktopBuild;
}

void setDesktopBuild(bool on)
{
    s_desktopBuild = on;
}

} // namespace qv
