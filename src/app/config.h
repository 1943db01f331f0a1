#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace qv {

// Where the backend is, and how the paths it hands out become addresses.
// One built-in instance for the run (`builtIn`); tests build their own.
class AppConfig
{
public:
    // Throws std::invalid_argument unless `baseUrl` is https, or http to a
    // loopback host.
    explicit AppConfig(QString baseUrl);

    // The address this build was configured with.
    static const AppConfig &builtIn();
    static bool isAcceptableBaseUrl(const QString &baseUrl);

    const QString &baseUrl() const { return m_baseUrl; }
    // `baseUrl` without one trailing "/".
    QString base() const;
    // `base` followed by "/graphql".
    QUrl graphqlUri() const;
    // `reference` resolved against `base` + "/" by RFC 3986.
    QUrl resolve(const QString &reference) const;
    // True when `address` is on the backend's own scheme, host and port: the
    // only place a bearer token may go.
    bool isBackendAddress(const QUrl &address) const;
    // Where a file the backend names at `path` may be opened from: its
    // address resolved against the backend, only when that address is on
    // the backend's own origin and names no user; none for anything else,
    // so a record cannot send the student elsewhere.
    std::optional<QUrl> fileAddress(const QString &path) const;

private:
    QString m_baseUrl;
};

// Set by `main` before anything else: layouts, the theme and a few routes
// choose their desktop presentation by it. The program never clears it; a
// test that sets it puts the old value back.
bool desktopBuild();
void setDesktopBuild(bool on = true);

} // namespace qv
