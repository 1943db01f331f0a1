/*
 * Feeds one album's page from two queries: the album itself, held through m_album, and the shared
 * album list, which can supply a title before the album arrives. A change of id goes through
 * follow(), which swaps the held query, and the change signals of both queries lead to rebuild(),
 * which remakes the tile rows and emits changed(). Title, description and counts are not stored
 * but read from the queries when asked. A tap goes through openGalleryItem(), whose answer open()
 * turns into a signal, a route or an opened link.
 */
#include "features/gallery/album_controller.h"

#include "api/gallery_models.h"
#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/gallery/gallery_rows_of.h"
#include "features/gallery/gallery_rules.h"
#include "providers.h"
#include "router.h"
#include "ui/kit_texts.h"

#include <QLoggingCategory>
#include <QPointer>

namespace qv {

namespace {

Q_LOGGING_CATEGORY(lcAlbum, "qv.gallery")

} // namespace

AlbumController::AlbumController(QObject *parent) : QueryState(parent) { }

AlbumController::~AlbumController() = default;

void AlbumController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.data)
        connect(&m_deps.data->myGallery(), &Query::changed, this, &AlbumController::rebuild);
    follow();
}

AlbumController::Dependencies AlbumController::dependenciesFrom(StudentApp &app)
{
    // The config is copied into the lambda, so resolving addresses later does not depend on a
    // reference obtained here.
    const AppConfig config = app.scope().config();
    return {.data = &app.services().data(),
        .router = app.router(),
        .openLink = app.scope().linkOpener(),
        .resolve = [config](const QString &address) { return config.resolve(address); }};
}

void AlbumController::setAlbumId(const QString &albumId)
{
    if (albumId == m_albumId)
        return;
    m_albumId = albumId;
    follow();
}

void AlbumController::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    m_language = language;
    rebuild();
}

void AlbumController::follow()
{
    // The query is shared and may live on with another holder, so without this it could keep
    // calling rebuild() for an album no longer shown.
    if (m_album)
        disconnect(m_album.get(), nullptr, this, nullptr);
    m_album.reset();
    if (m_deps.data && !m_albumId.isEmpty()) {
        m_album = m_deps.data->galleryAlbum(m_albumId);
        connect(m_album.get(), &Query::changed, this, &AlbumController::rebuild);
    }
    // Also runs when there is no album or its value is not there yet, which clears the previous
    // album's tiles.
    rebuild();
}

// The pointer refers into the query's value, so callers use it at once and do not keep it.
const GalleryAlbumItems *AlbumController::album() const
{
    return m_album && m_album->value() ? &*m_album->value() : nullptr;
}

const GalleryAlbum *AlbumController::listed() const
{
    if (!m_deps.data)
        return nullptr;
    const auto &value = m_deps.data->myGallery().value();
    // The list is wrapped twice, and both layers must be filled before it can be walked.
    if (!value || !*value)
        return nullptr;
    for (const GalleryAlbum &album : **value) {
        if (album.id == m_albumId)
            return &album;
    }
    return nullptr;
}

QString AlbumController::title() const
{
    if (const GalleryAlbumItems *loaded = album())
        return loaded->album.title;
    if (const GalleryAlbum *fromList = listed())
        return fromList->title;
    return {};
}

QString AlbumController::description() const
{
    const GalleryAlbumItems *loaded = album();
    return loaded ? loaded->album.description.value_or(QString()) : QString();
}

QString AlbumController::counts() const
{
    const GalleryAlbumItems *loaded = album();
    return loaded ? albumCounts(loaded->album, languageNamed(m_language)) : QString();
}

bool AlbumController::refreshing() const
{
    return m_album && m_album->loading() && m_album->hasValue();
}

// Without a query, as before an id is set, the page counts as loading rather than failed or empty.
bool AlbumController::loading() const
{
    return !m_album || m_album->loading();
}

bool AlbumController::hasValue() const
{
    return m_album && m_album->hasValue();
}

ErrorInfo AlbumController::error() const
{
    return m_album && m_album->failed() ? ErrorInfo::from(m_album->error()) : ErrorInfo();
}

void AlbumController::refresh()
{
    if (m_album)
        m_album->refresh();
}

void AlbumController::open(const QString &itemId)
{
    const GalleryAlbumItems *loaded = album();
    if (!loaded)
        return;
    const auto tapped = std::find_if(loaded->items.cbegin(), loaded->items.cend(),
        [&itemId](const GalleryItem &item) { return item.id == itemId; });
    if (tapped == loaded->items.cend())
        return;
    const GalleryOpening opening = openGalleryItem(m_albumId, loaded->items, *tapped);
    switch (opening.kind) {
    case GalleryOpening::Kind::Nothing:
        break;
    case GalleryOpening::Kind::Message:
        Q_EMIT message(galleryMessageText(opening.message, languageNamed(m_language)));
        break;
    case GalleryOpening::Kind::Photos: {
        QVariantList photos;
        // The rules pass addresses on as the backend gave them; they are made absolute here, for
        // the viewer.
        for (const GalleryPhoto &photo : opening.photos)
            photos.append(QVariantMap{{QStringLiteral("caption"), photo.caption},
                {QStringLiteral("url"), galleryAddress(photo.address, m_deps.resolve)}});
        Q_EMIT photosRequested(photos, opening.index);
        break;
    }
    case GalleryOpening::Kind::Route:
        if (m_deps.router)
            m_deps.router->push(opening.route);
        break;
    case GalleryOpening::Kind::Link:
        openLinkNow(opening.link);
        break;
    }
}

// The address is taken by value so that the coroutine has its own copy, whatever happens to the
// caller's while it is suspended.
QCoro::Task<> AlbumController::openLinkNow(QUrl address)
{
    if (!m_deps.openLink)
        co_return;
    // This object can be destroyed while the link opens, so the language is copied beforehand and
    // self is checked before anything is emitted.
    const QPointer<AlbumController> self(this);
    const Language language = languageNamed(m_language);
    bool opened = false;
    try {
        QCoro::Task<bool> opening = m_deps.openLink(address);
        opened = co_await std::move(opening);
    } catch (const std::exception &error) {
        qCDebug(lcAlbum) << "Opening a hosted video failed:" << error.what();
    }
    // A caught exception leaves opened false, so it gives the same message as an opener that
    // answers false.
    if (!opened && self)
        Q_EMIT self->message(kitText(KitText::SomethingWentWrong, language));
}

void AlbumController::rebuild()
{
    QList<GalleryItemRow> items;
    if (const GalleryAlbumItems *loaded = album()) {
        for (const GalleryItem &item : loaded->items)
            items.append(galleryItemRow(item, m_deps.resolve, languageNamed(m_language)));
    }
    m_items = items;
    Q_EMIT changed();
}

} // namespace qv
