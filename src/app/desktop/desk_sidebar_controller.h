#pragma once

#include "api/study_api.h"
#include "brand.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <optional>

namespace qv {

class DataProviders;
class DeskSidebarState;
class RecordListModel;
class Router;
class SessionController;
class StudentApp;
class StudyLogController;

// One course of the sidebar's tree, with what of it is open and highlighted.
struct SidebarCourse
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    // Its tree is the open one.
    Q_PROPERTY(bool open MEMBER open CONSTANT)
    // The page on screen belongs to it.
    Q_PROPERTY(bool current MEMBER current CONSTANT)
    Q_PROPERTY(bool subjectsSelected MEMBER subjectsSelected CONSTANT)
    Q_PROPERTY(bool testsSelected MEMBER testsSelected CONSTANT)
    // The newest recent item of the course ("" when it has none): the
    // "Continue lesson" row.
    Q_PROPERTY(QString lastItemId MEMBER lastItemId CONSTANT)
    Q_PROPERTY(bool continueSelected MEMBER continueSelected CONSTANT)

public:
    QString id;
    QString title;
    bool open = false;
    bool current = false;
    bool subjectsSelected = false;
    bool testsSelected = false;
    QString lastItemId;
    bool continueSelected = false;
};

// The desktop sidebar of one page: the brand and active coaching, the
// student's courses as a tree (one open at a time, shared with every other
// sidebar, and the page's own course highlighted), the links it opens, the
// collapsed rail (shared too), and signing out.
class DeskSidebarController : public QObject, public UsesApp<DeskSidebarController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/record_list_model.h")
    // The location of the sidebar's page ("" when it has none): what the
    // tree highlights.
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged)
    // The brand's name up to " - ", its first letter (for a missing mark)
    // and its mark picture.
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString initial READ initial CONSTANT)
    Q_PROPERTY(QUrl markSource READ markSource CONSTANT)
    Q_PROPERTY(QString coachingLabel READ coachingLabel NOTIFY changed)
    Q_PROPERTY(QString studentName READ studentName NOTIFY changed)
    // The phone as shown: dial code apart, middle hidden; "" without one.
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(int notificationsBadge READ notificationsBadge NOTIFY changed)
    Q_PROPERTY(bool collapsed READ collapsed NOTIFY changed)
    // SidebarCourse rows, in the course list's order; empty until a list
    // has loaded.
    Q_PROPERTY(qv::RecordListModel *courses READ courses CONSTANT)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        StudyLogController *studyLog = nullptr;
        SessionController *sessions = nullptr;
        Router *router = nullptr;
        DeskSidebarState *state = nullptr;
        // The active sign-in's facade, for ending this device's session.
        StudyApiSource api;
        Brand brand = Brand::builtIn();
        // How long signing out waits for the backend before it signs out
        // here anyway.
        std::chrono::milliseconds signOutLimit = std::chrono::seconds(5);
    };

    explicit DeskSidebarController(QObject *parent = nullptr);
    ~DeskSidebarController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString location() const { return m_location; }
    void setLocation(const QString &location);
    QString title() const { return m_deps.brand.shortName(); }
    QString initial() const;
    QUrl markSource() const { return m_deps.brand.markUrl(); }
    QString coachingLabel() const;
    QString studentName() const;
    QString phone() const;
    bool signedIn() const;
    int notificationsBadge() const;
    bool collapsed() const;
    RecordListModel *courses() const { return m_courses; }

    // A section of the home screen from another page: the home screen on
    // that tab, in place of the page stack.
    Q_INVOKABLE void openSection(int tab);
    Q_INVOKABLE void toggleCourse(const QString &courseId);
    Q_INVOKABLE void toggleCollapsed();
    Q_INVOKABLE void openSubjects(const QString &courseId);
    Q_INVOKABLE void openTests(const QString &courseId);
    // The course's newest recent item.
    Q_INVOKABLE void continueLesson(const QString &courseId);
    Q_INVOKABLE void openNotifications();
    Q_INVOKABLE void openHelp();
    Q_INVOKABLE void editProfile();
    // Signs the active coaching out (the student confirmed): ends this
    // device's session at the backend (waiting at most the limit, ignoring
    // any failure), drops the sign-in, and goes to "/welcome" when none is
    // left. Nothing without an active sign-in.
    Q_INVOKABLE void signOut();
    QCoro::Task<> signOutNow();

Q_SIGNALS:
    void locationChanged();
    void changed();
    // Signing out has ended.
    void signedOut();

private:
    void rebuild();

    Dependencies m_deps;
    QString m_location;
    RecordListModel *m_courses;
    // This sidebar has applied its page's course to the open tree.
    bool m_synced = false;
};

} // namespace qv
