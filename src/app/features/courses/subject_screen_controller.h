#pragma once

#include "features/courses/course_rows.h"
#include "uses_app.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include <functional>

namespace qv {

class DataProviders;
class PullToRefresh;
class QueryAdapter;
class Router;
class StudentApp;

// The subject screen: one subject's units, topics and sub-topics with the
// student's progress, the set of open units and topics (seeded once with
// the first unfinished unit and topic), the desktop panes' selection, and
// where a sub-topic leads.
//
// Made by SubjectScreen.qml with the subject id (and the course the student
// came from), it takes its dependencies from the app when completed; tests
// call `use`.
class SubjectScreenController : public QObject, public UsesApp<SubjectScreenController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/query_adapter.h")

    Q_PROPERTY(QString subjectId READ subjectId WRITE setSubjectId NOTIFY inputsChanged)
    // The route's "course": only picks the colours before the subject loads.
    Q_PROPERTY(QString course READ course WRITE setCourse NOTIFY inputsChanged)
    Q_PROPERTY(qv::QueryAdapter *subject READ subject NOTIFY queriesChanged)

    // SubjectTone.of(toneKey, toneSubject).
    Q_PROPERTY(QString toneKey READ toneKey NOTIFY changed)
    Q_PROPERTY(QString toneSubject READ toneSubject NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QString courseId READ courseId NOTIFY changed)
    Q_PROPERTY(QString courseTitle READ courseTitle NOTIFY changed)
    Q_PROPERTY(QString number READ number NOTIFY changed)
    Q_PROPERTY(QString paddedNumber READ paddedNumber NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(int percent READ percent NOTIFY changed)
    Q_PROPERTY(QString length READ length NOTIFY changed)

    // The units with their topics and sub-topics, texts in the current
    // language.
    Q_PROPERTY(QList<qv::SubjectUnitRow> units READ units NOTIFY changed)
    // The ids of the open units and topics.
    Q_PROPERTY(QStringList openIds READ openIds NOTIFY openChanged)
    // The desktop panes: the selected unit and topic (-1 for none).
    Q_PROPERTY(int deskUnit READ deskUnit NOTIFY openChanged)
    Q_PROPERTY(int deskTopic READ deskTopic NOTIFY openChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
        // The present moment, for the live classes' start lines.
        std::function<QDateTime()> now;
    };

    explicit SubjectScreenController(QObject *parent = nullptr);
    ~SubjectScreenController() override;

    // The data and router must outlive this object; the ids are set first.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString subjectId() const { return m_subjectId; }
    void setSubjectId(const QString &subjectId);
    QString course() const { return m_course; }
    void setCourse(const QString &course);
    QueryAdapter *subject() const { return m_subject; }

    QString toneKey() const;
    QString toneSubject() const;
    bool loaded() const;
    QString courseId() const;
    QString courseTitle() const;
    QString number() const;
    QString paddedNumber() const;
    QString title() const;
    QString description() const;
    int percent() const;
    QString length() const;
    QList<SubjectUnitRow> units() const { return m_units; }
    QStringList openIds() const { return m_open; }
    int deskUnit() const;
    int deskTopic() const;
    bool refreshing() const;

    // Opens or closes a unit or topic.
    Q_INVOKABLE void toggle(const QString &id);
    // The desktop panes: one unit open among the units, one topic among the
    // selected unit's topics.
    Q_INVOKABLE void pickUnit(const QString &unitId);
    Q_INVOKABLE void pickTopic(const QString &topicId);
    Q_INVOKABLE void open(const QString &route);
    Q_INVOKABLE void openCourse();
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void inputsChanged();
    void queriesChanged();
    void changed();
    void openChanged();
    void refreshingChanged();

private:
    void follow();
    void update();

    Dependencies m_deps;
    QString m_subjectId;
    QString m_course;
    QueryAdapter *m_subject = nullptr;
    QList<SubjectUnitRow> m_units;
    QStringList m_open;
    bool m_seeded = false;
    PullToRefresh *m_pull;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace qv
