/*
 * Turns a path into a URL with a resolver taken from the app's config. The address is worked out
 * on each read, so a new path and a new resolver both signal a change; until both are present it
 * is empty.
 */
#include "backend_address.h"

#include "app.h"
#include "providers.h"

namespace qv {

BackendAddress::Dependencies BackendAddress::dependenciesFrom(StudentApp &app)
{
    AppScope &scope = app.scope();
    // The lambda refers to the scope, which must outlive its use.
    return {.resolve = [&scope](const QString &path) { return scope.config().resolve(path); }};
}

void BackendAddress::componentComplete()
{
    try {
        UsesApp::componentComplete();
    } catch (const std::logic_error &) {
        // Shown without an app: the picture's stand-in stays.
    }
}

void BackendAddress::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    Q_EMIT addressChanged();
}

void BackendAddress::setPath(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    Q_EMIT addressChanged();
}

QUrl BackendAddress::address() const
{
    if (m_path.trimmed().isEmpty() || !m_deps.resolve)
        return {};
    return m_deps.resolve(m_path.trimmed());
}

} // namespace qv
