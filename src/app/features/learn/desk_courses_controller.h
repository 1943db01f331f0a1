#pragma once

#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace qv {

class DataProviders;
class QueryAdapter;
class RecordListModel;
class StudentApp;
class StudyLogController;

// The desktop courses pane: the course list narrowed by the search and the
// chosen subject, with each course's last opened item.
class DeskCoursesController : public QObject, public UsesApp<DeskCoursesController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/query_adapter.h")
    Q_MOC_INCLUDE("ui/record_list_model.h")

    Q_PROPERTY(qv::QueryAdapter *courses READ courses NOTIFY queriesChanged)
    // The chips' subjects; empty when fewer than two.
    Q_PROPERTY(QStringList subjects READ subjects NOTIFY changed)
    // "" for "All".
    Q_PROPERTY(QString subject READ subject NOTIFY changed)
    // The MyCourse rows that pass the filters.
    Q_PROPERTY(qv::RecordListModel *shown READ shown CONSTANT)
    // Changes whenever the pane's values do: a binding that calls
    // `lastOpened` reads it so that it follows the study log.
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        StudyLogController *studyLog = nullptr;
    };

    explicit DeskCoursesController(QObject *parent = nullptr);
    ~DeskCoursesController() override;

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QueryAdapter *courses() const { return m_courses; }
    QStringList subjects() const { return m_subjects; }
    QString subject() const { return m_subject.value_or(QString()); }
    RecordListModel *shown() const { return m_shown; }
    int revision() const { return m_revision; }

    Q_INVOKABLE void setSearch(const QString &text);
    // "" chooses "All".
    Q_INVOKABLE void chooseSubject(const QString &subject);
    // The newest recent item of the course (a RecentItem), or nothing.
    Q_INVOKABLE QVariant lastOpened(const QString &courseId) const;

Q_SIGNALS:
    void changed();
    void queriesChanged();

private:
    void rebuild();

    Dependencies m_deps;
    QueryAdapter *m_courses = nullptr;
    RecordListModel *m_shown;
    QStringList m_subjects;
    std::optional<QString> m_subject;
    QString m_query;
    int m_revision = 0;
};

} // namespace qv
