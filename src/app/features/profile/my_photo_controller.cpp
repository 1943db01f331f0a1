/*
 * Carries out a choice from the photo button: take or pick a photo and upload it, or remove the
 * current one. choose() filters the request and run() does the work, asks for the profile again on
 * success and then reports one outcome as a message. The actual work sits behind the functions in
 * Dependencies, which dependenciesFrom() binds to the app's scope and data.
 */
#include "features/profile/my_photo_controller.h"

#include "api/study_files.h"
#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "media/media_errors.h"
#include "media/media_picker.h"
#include "providers.h"
#include "ui/error_text.h"
#include "ui/guarded_run.h"
#include "ui/kit_helpers.h"
#include "ui/kit_language.h"

namespace qv {

namespace {

QString photoButtonText(const char *source)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP calls below, or the translation is
    // not found. The language is read at the time of the call, so a switch during an upload shows
    // in the final message.
    return textIn(currentLanguage(), "MyPhotoButton", source);
}

// The facade is copied into the call, which holds it until the answer is in.
QCoro::Task<> uploadPhotoWith(StudyFiles files, QByteArray bytes, QString fileName)
{
    QCoro::Task<std::optional<QString>> uploading = files.uploadPhoto(std::move(bytes), std::move(fileName));
    co_await std::move(uploading);
}

QCoro::Task<> removePhotoWith(StudyFiles files)
{
    // As with the upload, the by-value parameter lives in the coroutine's frame and so outlasts
    // the request.
    QCoro::Task<> removing = files.removePhoto();
    co_await std::move(removing);
}

} // namespace

void MyPhotoController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
}

MyPhotoController::Dependencies MyPhotoController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    DataProviders *data = &app.services().data();
    return {.picker = &scope->mediaPicker(),
        .upload =
            [scope](QByteArray bytes, QString fileName) {
                return uploadPhotoWith(scope->studyFiles(), std::move(bytes), std::move(fileName));
            },
        .remove = [scope] { return removePhotoWith(scope->studyFiles()); },
        .profileChanged = [data] { data->myProfile().refresh(); },
        .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); },
        .errorText = [](const std::exception_ptr &error) { return errorText(error, currentLanguage()); }};
}

QString MyPhotoController::updatedText()
{
    return photoButtonText(QT_TRANSLATE_NOOP("MyPhotoButton", "Photo updated"));
}

QString MyPhotoController::removedText()
{
    return photoButtonText(QT_TRANSLATE_NOOP("MyPhotoButton", "Photo removed"));
}

QString MyPhotoController::unreadableText()
{
    return photoButtonText(
        QT_TRANSLATE_NOOP("MyPhotoButton", "This photo could not be read. Try another one."));
}

void MyPhotoController::choose(const QString &choice)
{
    const bool known = choice == QLatin1String("gallery") || choice == QLatin1String("camera")
        || choice == QLatin1String("remove");
    // An unknown word stops here, because run() would treat anything but "remove" as a photo to
    // pick.
    if (m_busy || !known)
        return;
    run(choice);
}

QCoro::Task<> MyPhotoController::run(QString choice)
{
    // Copied: the work goes on when the button is gone.
    const Dependencies deps = m_deps;
    // Given m_busy and its signal, the flag that choose() checks before it starts another run.
    GuardedRun run(this, &MyPhotoController::m_busy, &MyPhotoController::busyChanged);
    std::optional<QString> done;
    std::exception_ptr failure;
    try {
        if (choice == QLatin1String("remove")) {
            QCoro::Task<> removing = deps.remove();
            co_await std::move(removing);
            done = removedText();
        } else {
            // Without a picker the run ends silently, as it does after a cancelled pick.
            if (!deps.picker)
                co_return;
            QCoro::Task<std::optional<PickedFile>> picking
                = deps.picker->pickPhoto(choice == QLatin1String("camera"));
            const std::optional<PickedFile> picked = co_await std::move(picking);
            // Cancelled: nothing is sent, asked again or said.
            if (!picked)
                co_return;
            QCoro::Task<> uploading = deps.upload(picked->bytes, picked->name);
            co_await std::move(uploading);
            done = updatedText();
        }
        // Reached only once the upload or removal has succeeded. It comes before the alive() check
        // on purpose of order: the profile is asked again even when the button is gone by then.
        if (deps.profileChanged)
            deps.profileChanged();
    } catch (...) {
        failure = std::current_exception();
    }
    // Uses the local copy of the dependencies, but says nothing once the controller is gone.
    if (!run.alive() || !deps.showMessage)
        co_return;
    if (done) {
        deps.showMessage(*done);
        co_return;
    }
    if (!failure)
        co_return;
    // Thrown again only to sort it by type: a PickFailure gets its own advice, and anything else
    // goes through errorText, or gives an empty message when that is not set.
    try {
        std::rethrow_exception(failure);
    } catch (const PickFailure &) {
        // The photo cannot be decoded or brought small enough: another one
        // may work.
        deps.showMessage(unreadableText());
    } catch (...) {
        deps.showMessage(deps.errorText ? deps.errorText(std::current_exception()) : QString());
    }
}

} // namespace qv
