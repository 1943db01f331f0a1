/*
 * Holds what the student types into the profile form, checks it on save and sends it. use()
 * connects the profile query, and the first value to arrive fills the entry and is kept in
 * m_first, which later serves as the baseline for the update and the source of the status lines.
 * save() does nothing until that has happened. It stores the refusals and, when there are none,
 * starts send(), which asks the profile again after a success and reports the outcome if the page
 * is still there.
 */
#include "features/profile/profile_form_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "l10n/language_notifier.h"
#include "providers.h"
#include "ui/error_text.h"
#include "ui/guarded_run.h"
#include "ui/kit_helpers.h"
#include "ui/query_adapter.h"

namespace qv {

using profileForm::FieldError;

namespace {

// The API pointer and the update are taken by value, so both live in the coroutine until the
// answer arrives, even if the caller has gone.
QCoro::Task<MyProfile> updateProfileWith(std::shared_ptr<StudyApi> api, profileForm::Update update)
{
    QCoro::Task<MyProfile> pending
        = api->updateMyProfile(update.email, update.name, update.parentName, update.parentPhone);
    MyProfile answer = co_await std::move(pending);
    co_return answer;
}

} // namespace

ProfileFormController::ProfileFormController(QObject *parent) : QObject(parent)
{
    // The error and status lines are worded when read, so a language change only has to signal
    // that they should be read again.
    followLanguage(this, &ProfileFormController::changed);
}

ProfileFormController::~ProfileFormController() = default;

void ProfileFormController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    // A repeated use() must not leave the adapter of the previous query behind.
    delete m_profile;
    m_profile = nullptr;
    if (m_deps.data) {
        QueryOf<MyProfile> &query = m_deps.data->myProfile();
        m_profile = new QueryAdapter(query, this);
        connect(&query, &Query::changed, this, &ProfileFormController::fillOnce);
    }
    Q_EMIT profileChanged();
    // The query may already hold a profile, in which case no signal would come to fill the form.
    fillOnce();
}

ProfileFormController::Dependencies ProfileFormController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    return {.data = &app.services().data(),
        .update
        = [scope](profileForm::Update update) { return updateProfileWith(scope->studyApi(), update); },
        .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); },
        .errorText = [](const std::exception_ptr &error) { return errorText(error, currentLanguage()); }};
}

void ProfileFormController::fillOnce()
{
    // m_first doubles as the latch: once set, later readings of the profile leave the entry alone.
    if (m_first || !m_deps.data)
        return;
    const std::optional<MyProfile> &profile = m_deps.data->myProfile().value();
    if (!profile)
        return;
    m_first = *profile;
    m_entry = profileForm::entryOf(*profile);
    Q_EMIT changed();
}

void ProfileFormController::setName(const QString &name)
{
    // The uncut text is compared. Typing past the limit therefore still emits changed(), and the
    // field takes the cut name back.
    if (name == m_entry.name)
        return;
    m_entry.name = name.left(profileForm::maxNameLength);
    Q_EMIT changed();
}

void ProfileFormController::setEmail(const QString &email)
{
    if (email == m_entry.email)
        return;
    m_entry.email = email;
    Q_EMIT changed();
}

void ProfileFormController::setFather(const QString &father)
{
    if (father == m_entry.father)
        return;
    m_entry.father = father.left(profileForm::maxNameLength);
    Q_EMIT changed();
}

void ProfileFormController::setFatherPhone(const QString &phone)
{
    // Notified even when the filtered text is unchanged, so that a field
    // that showed a dropped character takes the kept text back.
    m_entry.fatherPhone = profileForm::typedPhone(phone);
    Q_EMIT changed();
}

QString ProfileFormController::nameError() const
{
    return profileForm::errorText(m_errors.name, currentLanguage());
}

QString ProfileFormController::fatherError() const
{
    return profileForm::errorText(m_errors.father, currentLanguage());
}

QString ProfileFormController::fatherPhoneError() const
{
    return profileForm::errorText(m_errors.fatherPhone, currentLanguage());
}

QString ProfileFormController::emailError() const
{
    return profileForm::errorText(m_errors.email, currentLanguage());
}

QString ProfileFormController::phone() const
{
    return m_first ? profileForm::signInPhoneShown(m_first->phone) : QString();
}

// Judged from the profile that filled the form, so it does not change while the page is open.
bool ProfileFormController::incomplete() const
{
    return m_first && !m_first->complete;
}

QString ProfileFormController::waitingLine() const
{
    // A waiting name comes first: refusalLine() stays empty as long as there is one, so the two
    // lines never show together.
    if (!m_first || !m_first->pendingName)
        return {};
    return profileForm::waitingText(*m_first->pendingName, currentLanguage());
}

QString ProfileFormController::refusalLine() const
{
    if (!m_first || m_first->pendingName || !m_first->requestedName)
        return {};
    return profileForm::refusalText(*m_first->requestedName, m_first->reason, currentLanguage());
}

void ProfileFormController::save()
{
    if (m_saving || !m_first)
        return;
    // All four fields are checked before anything is decided, so the student sees every refusal at
    // once.
    m_errors = {.name = profileForm::requiredError(m_entry.name),
        .father = profileForm::requiredError(m_entry.father),
        .fatherPhone = profileForm::phoneError(m_entry.fatherPhone),
        .email = profileForm::emailError(m_entry.email)};
    // Emitted even when all is well, so that refusals from an earlier save disappear.
    Q_EMIT changed();
    const bool passes = m_errors.name == FieldError::None && m_errors.father == FieldError::None
        && m_errors.fatherPhone == FieldError::None && m_errors.email == FieldError::None;
    if (!passes || !m_deps.update)
        return;
    send(profileForm::updateOf(m_entry, *m_first));
}

QCoro::Task<> ProfileFormController::send(profileForm::Update update)
{
    // A copy, because this object and its m_deps may be destroyed during the await, while the code
    // after it still needs them.
    const Dependencies deps = m_deps;
    GuardedRun run(this, &ProfileFormController::m_saving, &ProfileFormController::changed);
    std::optional<MyProfile> answer;
    std::exception_ptr failure;
    // The call itself sits inside the try as well, so a failure before the first suspension is
    // reported like a failed request.
    try {
        QCoro::Task<MyProfile> pending = deps.update(std::move(update));
        answer = co_await std::move(pending);
    } catch (...) {
        failure = std::current_exception();
    }
    // Done before asking whether the page still exists: the backend has taken the change, so other
    // users of the profile need the new values even if the form was closed.
    if (answer && deps.data) {
        deps.data->myProfile().refresh();
        deps.data->refreshHeld(QStringLiteral("me"));
    }
    // Past this point the object is known to exist. When it is gone, neither messages nor signals
    // follow.
    if (!run.end())
        co_return;
    if (answer) {
        if (deps.showMessage)
            deps.showMessage(profileForm::savedText(*answer, currentLanguage()));
        Q_EMIT saved();
    } else if (deps.showMessage && deps.errorText) {
        deps.showMessage(deps.errorText(failure));
    }
}

} // namespace qv
