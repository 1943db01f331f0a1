/*
 * Picks one course's certificate out of the shared list and holds it for a card. The data and the
 * course id may come in either order, since both lead to a rebuild that picks again. The text and
 * the two actions work only from the certificate held and do nothing without one.
 */
#include "features/store/course_certificate_controller.h"

#include "data/data_providers.h"
#include "features/store/certificate_rules.h"
#include "l10n/language_notifier.h"
#include "router.h"

namespace qv {

CourseCertificateController::CourseCertificateController(QObject *parent)
    : QObject(parent), m_actions(new CertificateActions(this))
{
    // The signal is enough here, as `line` makes its text on each read and the certificate itself
    // does not depend on the language.
    followLanguage(this, &CourseCertificateController::changed);
}

CourseCertificateController::~CourseCertificateController() = default;

void CourseCertificateController::use(Dependencies dependencies)
{
    // Taken before the move below, which may leave the dependencies empty.
    m_data = dependencies.data;
    m_actions->use(std::move(dependencies));
    if (m_data)
        connect(&m_data->myCertificates(), &Query::changed, this, &CourseCertificateController::rebuild);
    rebuild();
}

CourseCertificateController::Dependencies CourseCertificateController::dependenciesFrom(StudentApp &app)
{
    return CertificateActions::dependenciesFrom(app);
}

void CourseCertificateController::setCourseId(const QString &courseId)
{
    // Setting the same id again emits nothing.
    if (courseId == m_courseId)
        return;
    m_courseId = courseId;
    rebuild();
}

QString CourseCertificateController::line() const
{
    return m_certificate ? certificates::courseCardLine(*m_certificate, currentLanguage()) : QString();
}

void CourseCertificateController::view()
{
    if (m_certificate)
        m_actions->view(*m_certificate);
}

void CourseCertificateController::openList()
{
    if (m_certificate && m_actions->dependencies().router)
        m_actions->dependencies().router->push(certificates::listLocation(m_certificate->id));
}

void CourseCertificateController::rebuild()
{
    // Cleared first, so a missing id or a failed list leaves no card of an earlier course.
    m_certificate.reset();
    // A list being asked again keeps showing the card of the one before;
    // a failed list shows nothing.
    if (m_data && !m_courseId.isEmpty() && !m_data->myCertificates().failed()) {
        const auto &value = m_data->myCertificates().value();
        if (value && *value)
            m_certificate = certificates::ofCourse(**value, m_courseId);
    }
    Q_EMIT changed();
}

} // namespace qv
