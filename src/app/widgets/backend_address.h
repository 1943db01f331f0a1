#pragma once

#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

#include <functional>

namespace qv {

// A path the backend handed out, as the address a picture loads from. An
// empty or blank path gives an empty address, so nothing is requested; so
// does a view without an app (a gallery sheet).
class BackendAddress : public QObject, public UsesApp<BackendAddress>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY addressChanged)
    Q_PROPERTY(QUrl address READ address NOTIFY addressChanged)

public:
    struct Dependencies
    {
        std::function<QUrl(const QString &)> resolve;
    };

    using QObject::QObject;

    static Dependencies dependenciesFrom(StudentApp &app);
    void componentComplete() override;
    void use(Dependencies dependencies);

    const QString &path() const { return m_path; }
    void setPath(const QString &path);
    QUrl address() const;

Q_SIGNALS:
    void addressChanged();

private:
    Dependencies m_deps;
    QString m_path;
};

} // namespace qv
