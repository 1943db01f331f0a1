/*
 * Resolves a path to an address and hands it to an asynchronous opener, folding each kind of
 * failure into one signal. Until use() has supplied both functions, an open ends in `failed`.
 */
#include "chat_file_opener.h"

#include "app.h"
#include "config.h"
#include "links/desktop_link_opener.h"
#include "providers.h"

#include <QPointer>

namespace qv {

ChatFileOpener::Dependencies ChatFileOpener::dependenciesFrom(StudentApp &app)
{
    // The address function keeps a reference to the scope, which must outlive its use.
    AppScope &scope = app.scope();
    return {
        .address = [&scope](const QString &path) { return scope.config().fileAddress(path); },
        .open = backendFileOpener(scope.linkOpener()),
    };
}

void ChatFileOpener::componentComplete()
{
    try {
        UsesApp::componentComplete();
    } catch (const std::logic_error &) {
        // Without an app every file fails to open.
    }
}

void ChatFileOpener::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
}

void ChatFileOpener::open(const QString &path)
{
    opening(path);
}

QCoro::Task<> ChatFileOpener::opening(QString path)
{
    // This object may be destroyed while the opener is awaited, so after that point it is reached
    // only through the guarded pointer.
    QPointer<ChatFileOpener> self(this);
    const std::optional<QUrl> address = m_deps.address ? m_deps.address(path) : std::nullopt;
    bool opened = false;
    if (address && m_deps.open) {
        // The local copy lives in the coroutine's frame, so the call doesn't depend on m_deps
        // surviving.
        LinkOpener open = m_deps.open;
        try {
            opened = co_await open(*address);
        } catch (...) {
            opened = false;
        }
    }
    if (!opened && self)
        Q_EMIT self->failed();
}

} // namespace qv
