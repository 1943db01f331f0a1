/*
 * Feeds the list screen: requests sorted newest first become rows of one model, and the query's
 * state is passed on as loading, value, empty and error. Changes of the query, the uploads or the
 * language go through rebuild(), which replaces the rows and then emits changed(). The state
 * getters read the query live, so that one signal serves them all. use() needs `data` set, and
 * `uploads` may be null.
 */
#include "features/student_videos/video_requests_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/student_videos/upload_card.h"
#include "features/student_videos/video_request_items.h"
#include "features/student_videos/video_request_rules.h"
#include "features/student_videos/video_uploads_controller.h"
#include "ui/record_list_model.h"

#include <QTimer>

namespace qv {

// The model is made once and owned by this object. `tiles` is a CONSTANT property, so later
// updates must change the rows and not the pointer.
VideoRequestsController::VideoRequestsController(QObject *parent)
    : QueryState(parent), m_tiles(new RecordListModel(VideoRequestTile::staticMetaObject, this))
{ }

VideoRequestsController::~VideoRequestsController() = default;

void VideoRequestsController::use(Dependencies dependencies)
{
    m_deps = dependencies;
    connect(&m_deps.data->myVideoRequests(), &Query::changed, this, &VideoRequestsController::rebuild);
    if (m_deps.uploads)
        connect(m_deps.uploads, &VideoUploadsController::changed, this, &VideoRequestsController::rebuild);
    rebuild();
}

VideoRequestsController::Dependencies VideoRequestsController::dependenciesFrom(StudentApp &app)
{
    AppServices &services = app.services();
    return {.data = &services.data(), .uploads = &services.videoUploads()};
}

void VideoRequestsController::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    m_language = language;
    rebuild();
}

bool VideoRequestsController::refreshing() const
{
    // Needs a value as well, so the first load counts as loading() but not as refreshing.
    return m_deps.data && m_deps.data->myVideoRequests().loading() && hasValue();
}

bool VideoRequestsController::loading() const
{
    // Before use() has run this reads as loading, so a view does not take the unset controller for
    // an empty list.
    return !m_deps.data || m_deps.data->myVideoRequests().loading();
}

bool VideoRequestsController::hasValue() const
{
    return m_deps.data && m_deps.data->myVideoRequests().hasValue();
}

bool VideoRequestsController::empty() const
{
    // Zero rows alone do not mean empty: until a value has arrived the model has none either.
    return hasValue() && m_tiles->count() == 0;
}

ErrorInfo VideoRequestsController::error() const
{
    if (!m_deps.data || !m_deps.data->myVideoRequests().failed())
        return {};
    return ErrorInfo::from(m_deps.data->myVideoRequests().error());
}

void VideoRequestsController::refresh()
{
    if (m_deps.data)
        m_deps.data->myVideoRequests().refresh();
}

void VideoRequestsController::askAfresh()
{
    // The zero timer puts the ask off to a later turn of the event loop. With `this` as its
    // context the call is dropped if the object dies first, and the dependencies are tested only
    // when it fires.
    QTimer::singleShot(0, this, [this] {
        // A first ask still under way is afresh already.
        if (m_deps.data && !m_deps.data->myVideoRequests().loading())
            refresh();
    });
}

void VideoRequestsController::rebuild()
{
    QList<VideoRequestTile> tiles;
    if (m_deps.data) {
        const auto &value = m_deps.data->myVideoRequests().value();
        const QMap<QString, UploadStatus> uploads
            = m_deps.uploads ? m_deps.uploads->statuses() : QMap<QString, UploadStatus>();
        const Language language = languageNamed(m_language);
        // The sort works on a copy, so the query's own list keeps its order. A missing value gives
        // an empty list, which clears the rows.
        for (const MyVideoRequest &request :
            requestsNewestFirst(value && *value ? **value : QList<MyVideoRequest>()))
            tiles.append(
                videoRequestTile(request, activeUploadFor(request.id, uploads).has_value(), language));
    }
    // The rows go in before the signal because empty() counts them.
    m_tiles->setRecords(tiles);
    Q_EMIT changed();
}

} // namespace qv
