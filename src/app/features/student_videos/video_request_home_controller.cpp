/*
 * Keeps the Today card in step with the request query, the uploads and the language. A change in
 * one of them leads to rebuild(), which drops requests already being sent, takes the most urgent
 * of the rest and emits changed(). use() dereferences `data` to connect to its query, so that
 * pointer must be set, while `uploads` may be null and then counts as no uploads.
 */
#include "features/student_videos/video_request_home_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/student_videos/video_request_rules.h"
#include "features/student_videos/video_uploads_controller.h"

namespace qv {

VideoRequestHomeController::~VideoRequestHomeController() = default;

void VideoRequestHomeController::use(Dependencies dependencies)
{
    m_deps = dependencies;
    connect(&m_deps.data->myVideoRequests(), &Query::changed, this, &VideoRequestHomeController::rebuild);
    if (m_deps.uploads)
        connect(m_deps.uploads, &VideoUploadsController::changed, this, &VideoRequestHomeController::rebuild);
    rebuild();
}

VideoRequestHomeController::Dependencies VideoRequestHomeController::dependenciesFrom(StudentApp &app)
{
    AppServices &services = app.services();
    return {.data = &services.data(), .uploads = &services.videoUploads()};
}

void VideoRequestHomeController::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    m_language = language;
    rebuild();
}

void VideoRequestHomeController::rebuild()
{
    QList<MyVideoRequest> waiting;
    if (m_deps.data) {
        // A value stays beside a later failure: the card keeps it.
        const auto &value = m_deps.data->myVideoRequests().value();
        // Two checks, as the query may hold no value yet and the value itself may be empty. Either
        // way `waiting` stays empty and the card hides.
        if (value && *value)
            waiting = requestsToSend(
                **value, m_deps.uploads ? m_deps.uploads->statuses() : QMap<QString, UploadStatus>());
    }
    // Both fields are set before the signal, so whoever reads them on changed() gets a matching
    // pair.
    m_shown = !waiting.isEmpty();
    m_item = videoRequestHomeItem(waiting, languageNamed(m_language));
    Q_EMIT changed();
}

} // namespace qv
