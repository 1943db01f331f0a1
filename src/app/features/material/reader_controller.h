#pragma once

#include "features/material/material_screen_controller.h"
#include "features/material/page_painters.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QRectF>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace qv {

// The page reader of a paged document: which page is shown, the top and
// bottom bars (hidden 3 s after the start, toggled by a tap in the middle),
// the desktop zoom, and the page images: fetched from their short-lived
// addresses, decoded at a bounded width, cropped to their printed part, and
// kept for the few pages around the one shown. A page that failed is tried
// again on request as often as the student asks; when the document's
// addresses have expired (on the server's clock) the material is opened
// afresh first. Demo documents draw their pages and fetch nothing.
class ReaderController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(qv::MaterialScreenController *screen READ screen WRITE setScreen NOTIFY screenChanged)
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY screenChanged)
    Q_PROPERTY(bool chromeShown READ chromeShown NOTIFY chromeChanged)
    Q_PROPERTY(double deskZoom READ deskZoom NOTIFY deskZoomChanged)
    // The page track's fill: (page − 1) / (count − 1), 1 for one page or none.
    Q_PROPERTY(double track READ track NOTIFY pageChanged)
    // The status of the page shown (Status).
    Q_PROPERTY(Status currentStatus READ currentStatus NOTIFY statusesChanged)
    // The demo page's headings, in the current language ("Section %1").
    Q_PROPERTY(QString introductionText MEMBER m_introductionText NOTIFY textsChanged)
    Q_PROPERTY(QString sectionText MEMBER m_sectionText NOTIFY textsChanged)

public:
    enum class Status { Loading, Ready, Failed };
    Q_ENUM(Status)

    struct Dependencies
    {
        QNetworkAccessManager *network = nullptr;
        std::function<QDateTime()> serverNow;
        std::chrono::milliseconds chromeDelay = std::chrono::seconds(3);
    };

    explicit ReaderController(QObject *parent = nullptr);
    ~ReaderController() override;

    void use(Dependencies dependencies);

    MaterialScreenController *screen() const { return m_screen; }
    void setScreen(MaterialScreenController *screen);
    int page() const { return m_page; }
    int pageCount() const;
    bool chromeShown() const { return m_chromeShown; }
    double deskZoom() const { return m_deskZoom; }
    double track() const;
    bool demo() const;

    Q_INVOKABLE Status statusOf(int page) const;
    Status currentStatus() const { return statusOf(m_page); }
    // Width / height of the page's cropped picture; the paper's 0.72 while
    // it has none.
    Q_INVOKABLE double aspectOf(int page) const;
    // How often the page was tried again after failing.
    Q_INVOKABLE int retriesOf(int page) const { return m_retries.value(page); }
    // Asks for the page's picture decoded at about `pixelWidth`.
    Q_INVOKABLE void want(int page, int pixelWidth);
    Q_INVOKABLE void retry(int page);
    QCoro::Task<> retryPage(int page);
    // The page turner's turned callback (0-based) and the desktop column's
    // scrolling: the page shown becomes `page` and the screen hears of it.
    Q_INVOKABLE void showPage(int page);
    Q_INVOKABLE void toggleChrome();
    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void zoomOut();
    // The page of the desktop column at scroll offset `y`.
    Q_INVOKABLE void deskScrolled(double y, double pageExtent);
    // The page a key leads to from the page shown, kept within the document
    // (pageStepOfKey); 0 for a key that turns no page.
    Q_INVOKABLE int pageForKey(int key, int modifiers) const;

    // Draws page `page` (1-based) as paper filling `paper`: the cropped
    // picture on white, the demo page, or the dark placeholder.
    void paintPaper(QPainter &painter, const QRectF &paper, int page) const;

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void screenChanged();
    void pageChanged();
    void chromeChanged();
    void deskZoomChanged();
    // A page's picture or status changed.
    void imagesChanged(int page);
    void statusesChanged();
    void textsChanged();

private:
    struct PageImage
    {
        Status status = Status::Loading;
        QImage image;
        QRectF crop; // in the image's pixels
        int pixelWidth = 0;
        QPointer<QNetworkReply> reply;
        quint64 used = 0;
    };

    void start();
    void load(int page, int pixelWidth);
    QCoro::Task<> fetch(int page, QNetworkReply *reply);
    void loaded(int page, QNetworkReply *reply, QByteArray bytes);
    void release();

    Dependencies m_deps;
    QPointer<MaterialScreenController> m_screen;
    bool m_started = false;
    int m_page = 1;
    bool m_chromeShown = true;
    double m_deskZoom = 1.0;
    QTimer m_chromeTimer;
    QHash<int, PageImage> m_images;
    QHash<int, int> m_retries;
    quint64 m_useClock = 0;
    QString m_introductionText;
    QString m_sectionText;
};

} // namespace qv
