/*
 * Shows the state of an exams query that it does not own, and guards adding and deleting. Hardly
 * anything is copied: the getters read the query on each call, and its changed signal is passed
 * straight on as this object's own. add() only answers whether a form may open, while removeNow()
 * awaits the deletion and speaks up only on failure.
 */
#include "features/profile/my_exams_screen_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/pull_to_refresh.h"
#include "features/home/my_exams_controller.h"
#include "features/profile/personal_exam_rules.h"
#include "ui/guarded_run.h"
#include "ui/kit_helpers.h"

namespace qv {

MyExamsScreenController::MyExamsScreenController(QObject *parent)
    : QObject(parent), m_pull(new PullToRefresh(this, &MyExamsScreenController::refreshingChanged))
{ }

MyExamsScreenController::~MyExamsScreenController() = default;

void MyExamsScreenController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.exams)
        connect(m_deps.exams, &Query::changed, this, &MyExamsScreenController::changed);
    // Tells bindings to read again at once, as the query may already hold a value that it will not
    // announce anew.
    Q_EMIT changed();
}

MyExamsScreenController::Dependencies MyExamsScreenController::dependenciesFrom(StudentApp &app)
{
    MyExamsController &exams = app.services().myExams();
    return {
        .exams = &exams.state(),
        .remove = [&exams](QString examId) { return exams.remove(std::move(examId)); },
        .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); },
    };
}

bool MyExamsScreenController::hasValue() const
{
    return m_deps.exams && m_deps.exams->hasValue();
}

ErrorInfo MyExamsScreenController::error() const
{
    if (!m_deps.exams || !m_deps.exams->failed())
        return {};
    return ErrorInfo::from(m_deps.exams->error());
}

bool MyExamsScreenController::empty() const
{
    // True for a missing list as well as for one without entries; canAdd() tells these apart. A
    // missing list gives empty and no adding, a list of zero exams gives empty with adding.
    return hasValue() && (!*m_deps.exams->value() || (*m_deps.exams->value())->isEmpty());
}

bool MyExamsScreenController::canAdd() const
{
    return hasValue() && m_deps.exams->value()->has_value();
}

bool MyExamsScreenController::refreshing() const
{
    return m_pull->refreshing();
}

void MyExamsScreenController::retry()
{
    if (m_deps.exams)
        m_deps.exams->refresh();
}

void MyExamsScreenController::refresh()
{
    // Goes through m_pull, which is where refreshing() gets its answer; retry() asks the query
    // directly.
    if (m_deps.exams)
        m_pull->start({m_deps.exams});
}

void MyExamsScreenController::add()
{
    // Also guards the dereference below, which needs a held list.
    if (!canAdd())
        return;
    if (exams::canAddExam(*m_deps.exams->value())) {
        Q_EMIT addAllowed();
        return;
    }
    if (m_deps.showMessage)
        m_deps.showMessage(exams::limitMessage(currentLanguage()));
}

QCoro::Task<> MyExamsScreenController::removeNow(QString examId)
{
    if (!m_deps.remove)
        co_return;
    GuardedRun run(this);
    const std::exception_ptr failure = co_await GuardedRun<>::attempt(m_deps.remove(std::move(examId)));
    // alive() is tested first because m_deps belongs to this object. A success needs no step here:
    // the new list arrives through the exams query.
    if (run.alive() && failure && m_deps.showMessage)
        m_deps.showMessage(ErrorInfo::from(failure).text(currentLanguage()));
}

QString MyExamsScreenController::deleteTitle(const QString &name) const
{
    return exams::deleteTitle(name, currentLanguage());
}

} // namespace qv
