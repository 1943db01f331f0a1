/*
 * Exposes a computed name to QML and says when to read it again. Language changes, session changes
 * and use() all lead to the one `changed` signal; text() stores nothing and works the name out on
 * each read.
 */
#include "widgets/coaching_name_source.h"

#include "app.h"
#include "l10n/language_notifier.h"
#include "providers.h"
#include "session/session_controller.h"
#include "widgets/coaching_name.h"

#include <stdexcept>

namespace qv {

CoachingName::CoachingName(QObject *parent) : QObject(parent)
{
    followLanguage(this, [this] { Q_EMIT changed(); });
}

void CoachingName::use(Dependencies dependencies)
{
    m_deps = dependencies;
    // The signal is relayed directly, so a session change that leaves the name alike still causes
    // a new read.
    if (m_deps.sessions)
        connect(m_deps.sessions, &SessionController::changed, this, &CoachingName::changed);
    Q_EMIT changed();
}

CoachingName::Dependencies CoachingName::dependenciesFrom(StudentApp &app)
{
    return {.sessions = &app.scope().sessions()};
}

void CoachingName::componentComplete()
{
    try {
        UsesApp::componentComplete();
    } catch (const std::logic_error &) {
        // No app behind the engine: the name stays "Coaching".
    }
}

QString CoachingName::text() const
{
    // Null sessions are treated like having no active sign-in.
    return coachingNameOf(m_deps.sessions ? m_deps.sessions->active() : std::nullopt, currentLanguage());
}

} // namespace qv
