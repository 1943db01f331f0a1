#pragma once

#include "links/link_opener.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

#include <QCoroTask>

namespace qv {

class ShareSheet;
class StudentApp;

// Where the student chose to pass a text on.
enum class ShareTarget { WhatsApp, OtherApps };

// WhatsApp's click-to-chat address that opens a chat with `message` typed in:
// "https://wa.me/?text=" and the message as one encoded query value.
QUrl whatsAppShareAddress(const QString &message);

// Hands `message` on: WhatsApp through the link opener, other apps through
// the share sheet with `subject`. Failures of either reach the caller.
QCoro::Task<> shareToApps(
    ShareTarget target, QString message, QString subject, LinkOpener openLink, ShareSheet &sheet);

// `shareToApps` for the share sheet of QML (`ShareToAppsSheet`): the student's
// choice goes to `share`, which tells `failed` when the hand-off failed.
class ShareToApps : public QObject, public UsesApp<ShareToApps>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    struct Dependencies
    {
        LinkOpener openLink;
        ShareSheet *sheet = nullptr;
    };

    using QObject::QObject;

    // `sheet` must outlive this object.
    void use(Dependencies dependencies) { m_deps = std::move(dependencies); }
    static Dependencies dependenciesFrom(StudentApp &app);

    // `whatsApp` true: WhatsApp, else other apps.
    Q_INVOKABLE void share(bool whatsApp, const QString &message, const QString &subject);
    QCoro::Task<> shareNow(ShareTarget target, QString message, QString subject);

Q_SIGNALS:
    // The hand-off has started (or failed: `failed` came first).
    void finished();
    void failed(const qv::ErrorInfo &error);

private:
    Dependencies m_deps;
};

} // namespace qv
