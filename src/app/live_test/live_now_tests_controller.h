#pragma once

#include "live_test/live_now_card.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

class DataProviders;
class StudentApp;

// The tests tab's banner of live tests running now: one card each, from the
// last list the backend gave (none while the first one loads, or when it
// failed), in the language of the moment.
//
// Made by LiveNowTests.qml, it takes the data from the app when completed;
// tests call `use`.
class LiveNowTestsController : public QObject, public UsesApp<LiveNowTestsController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QList<qv::LiveNowCard> cards READ cards NOTIFY changed)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
    };

    explicit LiveNowTestsController(QObject *parent = nullptr);

    // `data` must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QList<LiveNowCard> cards() const;

Q_SIGNALS:
    void changed();

private:
    Dependencies m_deps;
};

} // namespace qv
