#pragma once

#include "features/courses/course_keyed_controller.h"
#include "features/courses/course_rows.h"
#include <QObject>
#include <QQmlEngine>

namespace qv {

class DataProviders;
class PullToRefresh;
class QueryAdapter;
class RecordListModel;
class Router;

// The course screen: the course's materials, content tree and enrolment
// record; the header's texts and counters; the "Subjects" and "All material"
// tabs with their filters; and the course corner's cards. Filters and the
// tab live as long as the screen.
//
// Made by CourseScreen.qml with the course id, it takes its dependencies
// from the app when completed; tests call `use`.
class CourseScreenController : public qv::CourseKeyedController
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/query_adapter.h")
    Q_MOC_INCLUDE("ui/record_list_model.h")

    Q_PROPERTY(qv::QueryAdapter *materials READ materials NOTIFY queriesChanged)
    Q_PROPERTY(qv::QueryAdapter *content READ content NOTIFY queriesChanged)

    // The header.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subject READ subject NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString pictureUrl READ pictureUrl NOTIFY changed)
    Q_PROPERTY(int subjectCount READ subjectCount NOTIFY changed)
    Q_PROPERTY(int notesCount READ notesCount NOTIFY changed)
    Q_PROPERTY(int videoCount READ videoCount NOTIFY changed)
    Q_PROPERTY(int watched READ watched NOTIFY changed)

    // What has arrived: the materials (some or none), the content tree.
    Q_PROPERTY(bool materialsArrived READ materialsArrived NOTIFY changed)
    Q_PROPERTY(bool hasMaterial READ hasMaterial NOTIFY changed)
    Q_PROPERTY(bool contentArrived READ contentArrived NOTIFY changed)
    Q_PROPERTY(bool hasSubjects READ hasSubjects NOTIFY changed)
    Q_PROPERTY(bool hasCorner READ hasCorner NOTIFY changed)

    // 0 "Subjects", 1 "All material"; the kind filter ("ALL", "NOTES",
    // "VIDEOS", "LINK") and the progress filter ("ALL", "TODO", "DOING",
    // "DONE").
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY changed)
    Q_PROPERTY(QString kindFilter READ kindFilter WRITE setKindFilter NOTIFY changed)
    Q_PROPERTY(QString progressFilter READ progressFilter WRITE setProgressFilter NOTIFY changed)

    // MaterialRow rows that pass the kind filter; SubjectRow rows that pass
    // the progress filter.
    Q_PROPERTY(qv::RecordListModel *shownMaterials READ shownMaterials CONSTANT)
    Q_PROPERTY(qv::RecordListModel *shownSubjects READ shownSubjects CONSTANT)
    // The corner: CornerRow cards, the resources (MaterialRow), the batch
    // and its weekly slots.
    Q_PROPERTY(qv::RecordListModel *cornerCards READ cornerCards CONSTANT)
    Q_PROPERTY(qv::RecordListModel *resources READ resources CONSTANT)
    Q_PROPERTY(QString timetableTitle READ timetableTitle NOTIFY changed)
    Q_PROPERTY(QList<qv::SlotRow> slots READ slotRows NOTIFY changed)

    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    explicit CourseScreenController(QObject *parent = nullptr);
    ~CourseScreenController() override;

    QueryAdapter *materials() const { return m_materials; }
    QueryAdapter *content() const { return m_content; }

    QString title() const;
    QString subject() const;
    QString description() const;
    QString pictureUrl() const;
    int subjectCount() const;
    int notesCount() const { return m_notes; }
    int videoCount() const { return m_videos; }
    int watched() const { return m_watched; }
    bool materialsArrived() const;
    bool hasMaterial() const;
    bool contentArrived() const;
    bool hasSubjects() const;
    bool hasCorner() const;

    int tab() const { return m_tab; }
    void setTab(int tab);
    QString kindFilter() const { return m_kindFilter; }
    void setKindFilter(const QString &filter);
    QString progressFilter() const { return m_progressFilter; }
    void setProgressFilter(const QString &filter);

    RecordListModel *shownMaterials() const { return m_shownMaterials; }
    RecordListModel *shownSubjects() const { return m_shownSubjects; }
    RecordListModel *cornerCards() const { return m_cornerCards; }
    RecordListModel *resources() const { return m_resources; }
    QString timetableTitle() const;
    QList<SlotRow> slotRows() const;
    bool refreshing() const;

    // Asks the materials, or the content tree, again (the error views'
    // retries); the pull to refresh asks both and waits for them.
    Q_INVOKABLE void retryMaterials();
    Q_INVOKABLE void retryContent();
    Q_INVOKABLE void refresh();
    // Opens a route the screen's views name (a corner card, a resource).
    Q_INVOKABLE void open(const QString &route);
    // Back: the page underneath, or the home screen's Courses tab.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void changed();
    void queriesChanged();
    void refreshingChanged();

private:
    void follow() override;
    void update();
    void updateCorner();

    QueryAdapter *m_materials = nullptr;
    QueryAdapter *m_content = nullptr;
    RecordListModel *m_shownMaterials;
    RecordListModel *m_shownSubjects;
    RecordListModel *m_cornerCards;
    RecordListModel *m_resources;
    int m_tab = 0;
    QString m_kindFilter = QStringLiteral("ALL");
    QString m_progressFilter = QStringLiteral("ALL");
    int m_notes = 0;
    int m_videos = 0;
    int m_watched = 0;
    PullToRefresh *m_pull;
    bool m_followed = false;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace qv
