#pragma once

#include "links/link_opener.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace qv {

// Opens chat attachments outside the app (a browser or PDF viewer); nothing
// is downloaded or shown inside. `failed` tells the view that asked, while
// it still exists, that the file did not open: refused, not opened, or the
// opener threw.
class ChatFileOpener : public QObject, public UsesApp<ChatFileOpener>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    struct Dependencies
    {
        std::function<std::optional<QUrl>(const QString &)> address;
        LinkOpener open;
    };

    using QObject::QObject;

    static Dependencies dependenciesFrom(StudentApp &app);
    void componentComplete() override;
    void use(Dependencies dependencies);

    Q_INVOKABLE void open(const QString &path);

Q_SIGNALS:
    void failed();

private:
    QCoro::Task<> opening(QString path);

    Dependencies m_deps;
};

} // namespace qv
