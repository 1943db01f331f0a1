#pragma once

#include "features/courses/course_keyed_controller.h"
#include "ui/error_info.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

class DataProviders;
class PullToRefresh;
class RecordListModel;
class Router;

// The course notes screen: the student's timed lesson notes of one course,
// in the backend's order; a note opens its lesson at its moment.
//
// Made by CourseNotesScreen.qml with the course id, it takes its
// dependencies from the app when completed; tests call `use`.
class CourseNotesController : public qv::CourseKeyedController
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/record_list_model.h")

    // The notes' state: answered (and with nothing in it), or failed.
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    // NoteRow rows.
    Q_PROPERTY(qv::RecordListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    explicit CourseNotesController(QObject *parent = nullptr);
    ~CourseNotesController() override;

    bool hasValue() const;
    bool empty() const;
    ErrorInfo error() const;
    RecordListModel *rows() const { return m_rows; }
    bool refreshing() const;

    Q_INVOKABLE void open(const QString &route);
    // Asks the notes again (the error view's retry).
    Q_INVOKABLE void retry();
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void changed();
    void refreshingChanged();

private:
    void follow() override;
    void update();

    RecordListModel *m_rows;
    PullToRefresh *m_pull;
    QMetaObject::Connection m_connection;
};

} // namespace qv
