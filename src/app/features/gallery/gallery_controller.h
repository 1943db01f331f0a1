#pragma once

#include "features/gallery/gallery_rows.h"
#include "ui/query_state.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include <functional>

namespace qv {

class DataProviders;
class Router;
class StudentApp;

// The coaching's albums as cards, in the backend's order, for the gallery
// screen and the Today tab's strip, and the state of asking for them for
// `AsyncView` (empty when there is no album, also on a backend without a
// gallery).
class GalleryController : public qv::QueryState, public UsesApp<GalleryController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // "en" or "hi": the language of the counts lines.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    Q_PROPERTY(QList<qv::GalleryAlbumRow> albums READ albums NOTIFY changed)
    // Asked again while a value is shown (pull to refresh).
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)

public:
    // A picture's address as the backend gave it, made absolute.
    using Resolve = std::function<QUrl(const QString &)>;

    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
        Resolve resolve;
    };

    explicit GalleryController(QObject *parent = nullptr);
    ~GalleryController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    QList<GalleryAlbumRow> albums() const { return m_albums; }
    bool refreshing() const;

    bool loading() const override;
    bool hasValue() const override;
    bool empty() const override;
    ErrorInfo error() const override;
    // The error view's retry and pull to refresh: the albums again.
    void refresh() override;

    // Pushes `route` (an album's, or "/gallery").
    Q_INVOKABLE void open(const QString &route);

private:
    void rebuild();

    Dependencies m_deps;
    QList<GalleryAlbumRow> m_albums;
    QString m_language = QStringLiteral("en");
};

} // namespace qv
