/*
 * Turns the shared album list into cards and reports how asking for it stands. The query in
 * m_deps.data is the source: its change signal runs rebuild(), which remakes m_albums in the
 * current language and emits changed(), while the state getters ask the query directly. Without
 * data the screen counts as loading and has no cards.
 */
#include "features/gallery/gallery_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/gallery/gallery_rows_of.h"
#include "providers.h"
#include "router.h"

namespace qv {

GalleryController::GalleryController(QObject *parent) : QueryState(parent) { }

GalleryController::~GalleryController() = default;

void GalleryController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.data)
        connect(&m_deps.data->myGallery(), &Query::changed, this, &GalleryController::rebuild);
    rebuild();
}

GalleryController::Dependencies GalleryController::dependenciesFrom(StudentApp &app)
{
    const AppConfig config = app.scope().config();
    return {.data = &app.services().data(),
        .router = app.router(),
        .resolve = [config](const QString &address) { return config.resolve(address); }};
}

void GalleryController::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    m_language = language;
    // The cards hold finished text in the old language, so they are made again from the value at
    // hand, without a new request.
    rebuild();
}

bool GalleryController::refreshing() const
{
    return m_deps.data && m_deps.data->myGallery().loading() && hasValue();
}

bool GalleryController::loading() const
{
    return !m_deps.data || m_deps.data->myGallery().loading();
}

bool GalleryController::hasValue() const
{
    return m_deps.data && m_deps.data->myGallery().hasValue();
}

bool GalleryController::empty() const
{
    // Tests for a value first, since m_albums is also empty before the list has arrived.
    return hasValue() && m_albums.isEmpty();
}

ErrorInfo GalleryController::error() const
{
    if (!m_deps.data || !m_deps.data->myGallery().failed())
        return {};
    return ErrorInfo::from(m_deps.data->myGallery().error());
}

void GalleryController::refresh()
{
    if (m_deps.data)
        m_deps.data->myGallery().refresh();
}

void GalleryController::open(const QString &route)
{
    if (m_deps.router)
        m_deps.router->push(route);
}

void GalleryController::rebuild()
{
    QList<GalleryAlbumRow> albums;
    if (m_deps.data) {
        const auto &value = m_deps.data->myGallery().value();
        // Either layer being empty leaves the card list empty instead of keeping the old cards.
        if (value && *value) {
            for (const GalleryAlbum &album : **value)
                albums.append(galleryAlbumRow(album, m_deps.resolve, languageNamed(m_language)));
        }
    }
    m_albums = albums;
    Q_EMIT changed();
}

} // namespace qv
