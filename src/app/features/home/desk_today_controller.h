#pragma once

#include "features/home/home_rows.h"
#include "uses_app.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>

#include <functional>

namespace qv {

class DataProviders;
class Router;
class StudentApp;

// The desktop Today pane's own choices: the "To do" rows (tests in
// progress, tests closing soon, the three earliest assignments due soon,
// three other tests, the fee), what each row opens, and the side column's
// width. The rest of the pane reads the Today tab's controller and the
// cards' own.
class DeskTodayController : public QObject, public UsesApp<DeskTodayController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QList<qv::TodoEntry> todo READ todo NOTIFY changed)

public:
    using Clock = std::function<QDateTime()>;

    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
        Clock clock = &QDateTime::currentDateTime;
    };

    explicit DeskTodayController(QObject *parent = nullptr);
    ~DeskTodayController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QList<TodoEntry> todo() const { return m_todo; }

    // The side column's width for the pane's available width.
    Q_INVOKABLE int sideWidth(double available) const;
    // What a "To do" row opens; a test's row says `testOpened`.
    Q_INVOKABLE void openRow(int index);

Q_SIGNALS:
    void changed();
    // A test's row was tapped: the pane opens it as every list of tests
    // does (the Today tab's controller decides).
    void testOpened(const QString &testId);

private:
    void rebuild();

    Dependencies m_deps;
    QList<TodoEntry> m_todo;
};

} // namespace qv
