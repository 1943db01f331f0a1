#pragma once

#include "api/profile_models.h"
#include "features/profile/device_rows.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>
#include <QSet>

#include <QCoroTask>

#include <functional>
#include <memory>

namespace qv {

class DataProviders;
class PullToRefresh;
class StudentApp;
template<typename T>
class QueryOf;

// The devices page: the coaching's limit and the devices signed in to the
// account, and signing another device out (never this one). None from the
// backend means it has no device sign-in.
class DevicesController : public QObject, public UsesApp<DevicesController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QList<qv::DeviceRow> devices READ devices NOTIFY changed)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    // The backend has no device sign-in.
    Q_PROPERTY(bool unavailable READ unavailable NOTIFY changed)
    // "Your coaching allows 2 devices at a time. …"
    Q_PROPERTY(QString limitText READ limitText NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        // Signs a device out on the backend.
        std::function<QCoro::Task<>(QString deviceId)> signOut{};
        std::function<void(const QString &text)> showMessage{};
    };

    explicit DevicesController(QObject *parent = nullptr);
    ~DevicesController() override;

    // `data` must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QList<DeviceRow> devices() const { return m_rows; }
    bool hasValue() const;
    ErrorInfo error() const;
    bool unavailable() const;
    QString limitText() const { return m_limitText; }
    bool refreshing() const;

    Q_INVOKABLE void retry();
    Q_INVOKABLE void refresh();
    // Signs the device out (asked for after the student confirmed); nothing
    // for this device or one whose sign-out is under way. The list is asked
    // again once it is done; a failure is told as a message.
    Q_INVOKABLE void signOut(const QString &deviceId) { auto signingOut = signOutNow(deviceId); }
    QCoro::Task<> signOutNow(QString deviceId);

Q_SIGNALS:
    void changed();
    void refreshingChanged();

private:
    void rebuild();

    Dependencies m_deps;
    std::shared_ptr<QueryOf<std::optional<MyDevices>>> m_query;
    QList<DeviceRow> m_rows;
    QString m_limitText;
    QSet<QString> m_busy;
    PullToRefresh *m_pull;
};

} // namespace qv
