/*
 * Sorts the live classes into three sections whenever the base class calls rebuild(), and gives
 * the texts and routes for their rows.
 */
#include "features/learn/live_classes_controller.h"

#include "data/data_providers.h"
#include "features/home/today_rules.h"
#include "features/learn/learn_rules.h"

namespace qv {

bool LiveClassesController::rebuild()
{
    // Kept so that liveWhen() words its times against the same moment the sections were split by.
    m_now = m_clock();
    const learn::LiveSections sections = learn::liveSections(
        learn::flatten(data()->allMaterials().value().value_or(QList<CourseWithMaterials>())), m_now);
    m_onAir = sections.onAir;
    m_comingUp = sections.comingUp;
    m_past = sections.past;
    return m_onAir.isEmpty() && m_comingUp.isEmpty() && m_past.isEmpty();
}

QString LiveClassesController::liveWhen(const QDateTime &startsAt, const QString &language) const
{
    // Before the first rebuild() there is no kept time, so the clock is asked.
    return today::liveWhen(startsAt, m_now.isValid() ? m_now : m_clock(), languageNamed(language));
}

QString LiveClassesController::routeOf(const LiveRow &live) const
{
    return live.recordingId.isEmpty() ? learn::liveRoute(live.materialId)
                                      : learn::materialRoute(live.recordingId, live.courseId);
}

} // namespace qv
