/*
 * Fills a list model with one row per stored sign-in and passes the user's choice on to the
 * session controller or the router. `use` stores the dependencies and loads at once, so `load` is
 * needed again only to refresh. The rows are a snapshot: `choose` does not rebuild them here.
 */
#include "widgets/coaching_picker_controller.h"

#include "app.h"
#include "router.h"
#include "session/session_controller.h"
#include "ui/record_list_model.h"

namespace qv {

CoachingPickerController::CoachingPickerController(QObject *parent)
    : QObject(parent), m_choices(new RecordListModel(CoachingChoice::staticMetaObject, this))
{ }

void CoachingPickerController::use(Dependencies dependencies)
{
    m_deps = dependencies;
    load();
}

CoachingPickerController::Dependencies CoachingPickerController::dependenciesFrom(StudentApp &app)
{
    return {.sessions = app.sessions(), .router = app.router()};
}

void CoachingPickerController::load()
{
    // Without a session controller the model keeps the rows it already has.
    if (!m_deps.sessions)
        return;
    const Sessions &sessions = m_deps.sessions->sessions();
    const std::optional<SignIn> active = sessions.active();
    QList<CoachingChoice> rows;
    // The active row is found by its coaching code; with no active sign-in, no row is marked.
    for (const SignIn &signIn : sessions.signIns)
        rows.append({signIn.coachingCode, signIn.coachingLabel(),
            active && active->coachingCode == signIn.coachingCode});
    m_choices->setRecords(rows);
}

void CoachingPickerController::choose(const QString &coachingCode)
{
    // The new active sign-in is set at once; saving it goes on by itself.
    if (m_deps.sessions)
        m_deps.sessions->open(coachingCode);
}

void CoachingPickerController::addCoaching()
{
    if (!m_deps.router)
        return;
    m_deps.router->pushScreen(QStringLiteral("/welcome"),
        {{QStringLiteral("adding"), true}, {QStringLiteral("code"), QString()},
            {QStringLiteral("signUp"), false}});
}

} // namespace qv
