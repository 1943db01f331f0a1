#pragma once

#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

class RecordListModel;
class Router;
class SessionController;
class StudentApp;

// One stored sign-in as the coaching picker lists it.
struct CoachingChoice
{
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    // The coaching's name when it has one, else its code.
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(bool active MEMBER active CONSTANT)

public:
    QString code;
    QString title;
    bool active = false;
};

// The coaching picker: the stored sign-ins in their stored order (newest
// first) with the active one marked, read when the sheet opens; choosing one
// makes it active, and "Add another coaching" opens the sign-in screen as a
// page over the current one, in its mode for adding a coaching.
class CoachingPickerController : public QObject, public UsesApp<CoachingPickerController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/record_list_model.h")
    // CoachingChoice rows.
    Q_PROPERTY(qv::RecordListModel *choices READ choices CONSTANT)

public:
    struct Dependencies
    {
        SessionController *sessions = nullptr;
        Router *router = nullptr;
    };

    explicit CoachingPickerController(QObject *parent = nullptr);

    // Both must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    RecordListModel *choices() const { return m_choices; }

    // Reads the stored sign-ins again (the sheet opens).
    Q_INVOKABLE void load();
    // Makes the coaching active; the one already active stays so.
    Q_INVOKABLE void choose(const QString &coachingCode);
    Q_INVOKABLE void addCoaching();

private:
    Dependencies m_deps;
    RecordListModel *m_choices;
};

} // namespace qv
