#pragma once

#include "api/profile_models.h"
#include "api/study_api.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

#include <exception>
#include <functional>

namespace qv {

class StudentApp;
class YoutubeConnector;
template<typename T>
class QueryOf;

// The YouTube page: the connection's state as the backend last told it
// (kept while it is asked again, and after a failed reload), and
// "Disconnect" after the student confirmed. This app starts no connection.
class YoutubeController : public QObject, public UsesApp<YoutubeController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    // Shown only while there is no value.
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    Q_PROPERTY(bool connected READ connected NOTIFY changed)
    Q_PROPERTY(bool lapsed READ lapsed NOTIFY changed)
    // The channel of a connection ("" when none or not connected).
    Q_PROPERTY(QString channelTitle READ channelTitle NOTIFY changed)
    // "" unless connected with an address.
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    struct Dependencies
    {
        QueryOf<MyYoutube> *youtube = nullptr;
        StudyApiSource api;
        YoutubeConnector *connector = nullptr;
        std::function<void(const std::exception_ptr &)> showFailure;
    };

    using QObject::QObject;

    // `youtube` and `connector` must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    bool hasValue() const;
    ErrorInfo error() const;
    bool connected() const;
    bool lapsed() const;
    QString channelTitle() const;
    QString email() const;
    bool busy() const { return m_busy; }

    // The error view's retry.
    Q_INVOKABLE void retry();
    // Ends the connection at the backend, then signs out of Google sign-in
    // (its failure ignored) and asks the state again. A failure of the
    // backend is told, and nothing else happens. Ignored while one runs.
    Q_INVOKABLE void disconnectYoutube();

Q_SIGNALS:
    void changed();

private:
    const MyYoutube *value() const;
    QCoro::Task<> runDisconnect();

    Dependencies m_deps;
    QMetaObject::Connection m_follow;
    bool m_busy = false;
};

} // namespace qv
