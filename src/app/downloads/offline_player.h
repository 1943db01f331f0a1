#pragma once

#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>

namespace qv {

class DownloadsController;
class StudentApp;

// The offline player's page: finds the download of `materialId`, checks that
// its key is still there and asks for its loopback address, once. The title,
// poster and watermark follow the record.
class OfflinePlayer : public QObject, public UsesApp<OfflinePlayer>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString materialId READ materialId WRITE setMaterialId NOTIFY changed)
    Q_PROPERTY(Outcome outcome READ outcome NOTIFY changed)
    Q_PROPERTY(QString url READ url NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString poster READ poster NOTIFY changed)
    Q_PROPERTY(QString watermark READ watermark NOTIFY changed)

public:
    // Opening: still asking. Playing: `url` is the loopback address.
    // KeyLost: a finished download without a usable key. Unavailable: no
    // such download, not finished, or the server could not start.
    enum class Outcome { Opening, Playing, KeyLost, Unavailable };
    Q_ENUM(Outcome)

    using QObject::QObject;
    ~OfflinePlayer() override;

    // `downloads` must outlive this object. Opens once.
    void use(DownloadsController &downloads);
    static DownloadsController &dependenciesFrom(StudentApp &app);

    QString materialId() const { return m_materialId; }
    void setMaterialId(const QString &materialId);
    Outcome outcome() const { return m_outcome; }
    QString url() const { return m_url; }
    QString title() const;
    QString poster() const;
    QString watermark() const;

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> open();

    DownloadsController *m_downloads = nullptr;
    QString m_materialId;
    Outcome m_outcome = Outcome::Opening;
    QString m_url;
};

} // namespace qv
