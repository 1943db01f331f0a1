#pragma once

#include "data/query.h"
#include "features/gallery/gallery_rows.h"
#include "links/link_opener.h"
#include "ui/query_state.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantList>

#include <QCoroTask>

#include <functional>
#include <memory>

namespace qv {

class DataProviders;
class Router;
class StudentApp;
struct GalleryAlbum;
struct GalleryAlbumItems;

// One album's page: its title (from the album list until the album has
// loaded), description, counts line and item tiles, the state of asking for
// it for `AsyncView`, and what a tap on an item does. The album is held
// while this object lives; the album list is asked too, so a page opened
// directly has it.
class AlbumController : public qv::QueryState, public UsesApp<AlbumController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QString albumId READ albumId WRITE setAlbumId NOTIFY changed)
    // "en" or "hi": the language of the counts line, pills and messages.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    // Empty while neither the album nor the list names it.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString counts READ counts NOTIFY changed)
    Q_PROPERTY(QList<qv::GalleryItemRow> items READ items NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)

public:
    using Resolve = std::function<QUrl(const QString &)>;

    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
        LinkOpener openLink;
        Resolve resolve;
    };

    explicit AlbumController(QObject *parent = nullptr);
    ~AlbumController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString albumId() const { return m_albumId; }
    void setAlbumId(const QString &albumId);
    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    QString title() const;
    QString description() const;
    QString counts() const;
    QList<GalleryItemRow> items() const { return m_items; }
    bool refreshing() const;

    bool loading() const override;
    bool hasValue() const override;
    ErrorInfo error() const override;
    // The error view's retry and pull to refresh: the album again.
    void refresh() override;

    // A tap on item `itemId`: a message, the photo viewer, the video's page
    // or the hosted video's watch page, as the gallery's rules say.
    Q_INVOKABLE void open(const QString &itemId);
    QCoro::Task<> openLinkNow(QUrl address);

Q_SIGNALS:
    // Show `text` as a short message.
    void message(const QString &text);
    // Open the photo viewer over `photos` ({caption, url} each) at `index`.
    void photosRequested(const QVariantList &photos, int index);

private:
    void follow();
    void rebuild();
    const GalleryAlbumItems *album() const;
    const GalleryAlbum *listed() const;

    Dependencies m_deps;
    QString m_albumId;
    QString m_language = QStringLiteral("en");
    std::shared_ptr<QueryOf<GalleryAlbumItems>> m_album;
    QList<GalleryItemRow> m_items;
};

} // namespace qv
