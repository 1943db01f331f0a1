#pragma once

#include "api/assignment_models.h"
#include "features/assignments/assignment_rows.h"
#include "uses_app.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QQmlEngine>

#include <functional>

namespace qv {

class DataProviders;
class Router;
class StudentApp;

// The Today tab's card of the assignments due within two days: how many,
// the first two, and where a tap goes. Nothing while the list has not
// loaded (or failed). It decides with the clock of its last rebuild (a
// change of the list or of the language); no timer rebuilds it.
//
// Made by AssignmentsDueCard.qml, it takes its dependencies from the app
// when completed; tests call `use`.
class AssignmentsDueController : public QObject, public UsesApp<AssignmentsDueController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // How many are due soon; 0 hides the card.
    Q_PROPERTY(int count READ count NOTIFY changed)
    // "Assignment due soon", "3 assignments due soon".
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    // The first two.
    Q_PROPERTY(QList<qv::DueSoonItem> lines READ lines NOTIFY changed)
    // The lines together, for screen readers.
    Q_PROPERTY(QString description READ description NOTIFY changed)

public:
    using Clock = std::function<QDateTime()>;

    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
        Clock clock = &QDateTime::currentDateTime;
    };

    explicit AssignmentsDueController(QObject *parent = nullptr);
    ~AssignmentsDueController() override;

    // `data` and `router` must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    int count() const { return int(m_due.size()); }
    QString caption() const;
    QList<DueSoonItem> lines() const;
    QString description() const;

    // Opens the one assignment due soon, or the list when there are more.
    Q_INVOKABLE void open();

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    Dependencies m_deps;
    QList<MyAssignment> m_due;
};

} // namespace qv
