/*
 * Passes a text on through a WhatsApp link or the share sheet and reports the outcome as signals.
 * `share` picks the target and starts `shareNow`, which awaits `shareToApps` through a
 * `GuardedRun` and gets a failure back as an exception pointer. When `run.end()` returns false,
 * neither signal is sent.
 */
#include "widgets/share_to_apps.h"

#include "app.h"
#include "media/share_sheet.h"
#include "providers.h"
#include "ui/guarded_run.h"

#include <QUrlQuery>

#include <stdexcept>

namespace qv {

// The message "A & B" gives the query "text=A%20%26%20B".
QUrl whatsAppShareAddress(const QString &message)
{
    QUrl address;
    address.setScheme(QStringLiteral("https"));
    address.setHost(QStringLiteral("wa.me"));
    address.setPath(QStringLiteral("/"));
    // Encoded as a URI component: "&", "=", "+" and "#" in the message stay
    // part of it.
    address.setQuery(QStringLiteral("text=")
            + QString::fromLatin1(QUrl::toPercentEncoding(message, QByteArrayLiteral("-._~!*'()"))),
        QUrl::StrictMode);
    return address;
}

QCoro::Task<> shareToApps(
    ShareTarget target, QString message, QString subject, LinkOpener openLink, ShareSheet &sheet)
{
    if (target == ShareTarget::WhatsApp) {
        // Thrown inside the coroutine, so the error reaches whoever awaits the task.
        if (!openLink)
            throw std::runtime_error("no link opener");
        QCoro::Task<bool> opening = openLink(whatsAppShareAddress(message));
        co_await std::move(opening);
        co_return;
    }
    QCoro::Task<> sharing = sheet.shareText(message, subject);
    co_await std::move(sharing);
}

ShareToApps::Dependencies ShareToApps::dependenciesFrom(StudentApp &app)
{
    return {.openLink = app.scope().linkOpener(), .sheet = &app.scope().shareSheet()};
}

void ShareToApps::share(bool whatsApp, const QString &message, const QString &subject)
{
    // The returned task is dropped: a QCoro task starts at once and runs on without it.
    shareNow(whatsApp ? ShareTarget::WhatsApp : ShareTarget::OtherApps, message, subject);
}

// The texts are taken by value, so the coroutine keeps its own copies after the references given
// to `share` have ended.
QCoro::Task<> ShareToApps::shareNow(ShareTarget target, QString message, QString subject)
{
    GuardedRun run(this);
    std::exception_ptr failure;
    // Needed for both targets, since `shareToApps` takes the sheet by reference.
    if (!m_deps.sheet) {
        failure = std::make_exception_ptr(std::runtime_error("no share sheet"));
    } else {
        QCoro::Task<> sharing = shareToApps(target, message, subject, m_deps.openLink, *m_deps.sheet);
        failure = co_await run.attempt(std::move(sharing));
    }
    if (!run.end())
        co_return;
    if (failure)
        Q_EMIT failed(ErrorInfo::from(failure));
    Q_EMIT finished();
}

} // namespace qv
