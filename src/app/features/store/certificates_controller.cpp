/*
 * Turns the query of the student's certificates into rows for a view and passes the actions of a
 * row on to a helper object. New dependencies, a change of the query or language and a new chosen
 * id all end in the same rebuild, which makes the rows afresh and signals the change. Loading and
 * error state are read from the query when asked for, so no copy can go stale. Actions arrive with
 * an id, which is looked up in the query's current value and not in the rows.
 */
#include "features/store/certificates_controller.h"

#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/store/certificate_rules.h"
#include "l10n/language_notifier.h"
#include "router.h"

namespace qv {

CertificatesController::CertificatesController(QObject *parent)
    : QueryState(parent), m_actions(new CertificateActions(this)),
      m_pull(new PullToRefresh(this, &CertificatesController::refreshingChanged))
{
    followLanguage(this, &CertificatesController::rebuild);
}

CertificatesController::~CertificatesController() = default;

void CertificatesController::use(Dependencies dependencies)
{
    // Read before the next line moves the dependencies away.
    m_data = dependencies.data;
    m_actions->use(std::move(dependencies));
    if (m_data)
        connect(&m_data->myCertificates(), &Query::changed, this, &CertificatesController::rebuild);
    // The query may hold a value already, for which no change signal would come.
    rebuild();
}

CertificatesController::Dependencies CertificatesController::dependenciesFrom(StudentApp &app)
{
    return CertificateActions::dependenciesFrom(app);
}

void CertificatesController::setCertificateId(const QString &id)
{
    if (id == m_certificateId)
        return;
    m_certificateId = id;
    // The rebuild moves the highlight and also sends the signal that the id property notifies
    // with.
    rebuild();
}

bool CertificatesController::refreshing() const
{
    return m_pull->refreshing();
}

bool CertificatesController::loading() const
{
    // Without data the list counts as loading, so a view waits instead of showing an empty list.
    return !m_data || m_data->myCertificates().loading();
}

bool CertificatesController::hasValue() const
{
    return m_data && m_data->myCertificates().hasValue();
}

bool CertificatesController::empty() const
{
    // The rows are also empty before the first answer; hasValue tells that apart from a list with
    // nothing in it.
    return hasValue() && m_rows.isEmpty();
}

ErrorInfo CertificatesController::error() const
{
    if (!m_data || !m_data->myCertificates().failed())
        return {};
    return ErrorInfo::from(m_data->myCertificates().error());
}

void CertificatesController::refresh()
{
    if (m_data)
        m_data->myCertificates().refresh();
}

void CertificatesController::pull()
{
    if (m_data)
        m_pull->start({&m_data->myCertificates()});
}

void CertificatesController::openAtStart()
{
    // A call without an id leaves the flag unset, so a call after the id is set still opens the
    // viewer.
    if (m_openedAtStart || m_certificateId.isEmpty())
        return;
    m_openedAtStart = true;
    if (Router *router = m_actions->dependencies().router)
        router->push(certificates::viewerLocation(m_certificateId));
}

void CertificatesController::view(const QString &id)
{
    // An id that is not in the current list does nothing; the other actions keep the same rule.
    if (const std::optional<MyCertificate> certificate = find(id))
        m_actions->view(*certificate);
}

void CertificatesController::download(const QString &id)
{
    if (const std::optional<MyCertificate> certificate = find(id))
        m_actions->download(*certificate);
}

void CertificatesController::share(const QString &id)
{
    if (const std::optional<MyCertificate> certificate = find(id))
        m_actions->share(*certificate);
}

void CertificatesController::copyLink(const QString &id)
{
    if (const std::optional<MyCertificate> certificate = find(id))
        m_actions->copyLink(*certificate);
}

void CertificatesController::shareLink(const QString &id)
{
    if (const std::optional<MyCertificate> certificate = find(id))
        m_actions->shareLink(*certificate);
}

std::optional<MyCertificate> CertificatesController::find(const QString &id) const
{
    // The outer value is missing until the query has an answer; the inner one is missing when that
    // answer holds no list.
    if (!m_data || !m_data->myCertificates().value() || !*m_data->myCertificates().value())
        return std::nullopt;
    return certificates::withId(**m_data->myCertificates().value(), id);
}

void CertificatesController::rebuild()
{
    const Language language = currentLanguage();
    QList<CertificateRow> rows;
    if (m_data && m_data->myCertificates().value() && *m_data->myCertificates().value()) {
        for (const MyCertificate &certificate : **m_data->myCertificates().value()) {
            // A missing date or grade becomes an empty text. With no chosen id no row is
            // highlighted, even one whose own id is empty.
            rows.append({
                .id = certificate.id,
                .courseTitle = certificate.courseTitle,
                .title = certificate.title,
                .issued = certificate.issuedOn ? certificates::issuedOnText(*certificate.issuedOn, language)
                                               : QString(),
                .grade = certificate.grade.value_or(QString()),
                .number = certificate.number,
                .hasLink = certificates::hasVerifyLink(certificate),
                .highlighted = !m_certificateId.isEmpty() && certificate.id == m_certificateId,
            });
        }
    }
    m_rows = rows;
    Q_EMIT changed();
}

} // namespace qv
