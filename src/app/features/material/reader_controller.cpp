/*
 * Loads, crops, keeps and paints the page pictures of one document and tracks which page is shown.
 * Work starts once both a screen and a network manager are there, in whichever order they arrive.
 * Views ask for pages with want(); a missing one is fetched by a coroutine, decoded and cropped in
 * loaded(), and announced by signals, after which paintPaper() can draw it. The entries in
 * `m_images`, keyed by page number from 1, hold each page's status, picture and running reply, and
 * the least recently used are dropped. Demo pages skip all loading and are drawn directly.
 */
#include "features/material/reader_controller.h"

#include "api/bounded_fetch.h"
#include "api/graphql_client.h"
#include "features/material/material_rules.h"
#include "features/material/material_screen_controller.h"
#include "features/material/page_geometry.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// Pictures kept at most: the pages around the one shown, and a few more
// for the desktop column.
constexpr int keptPictures = 12;
constexpr QRgb placeholderColor = 0xFF22214A;
// A page's picture: its answer's first byte, the longest silence within it,
// and the whole of it.
constexpr std::chrono::milliseconds pictureHeadLimit = std::chrono::seconds(30);
constexpr std::chrono::milliseconds pictureBodyLimit = std::chrono::seconds(120);

} // namespace

ReaderController::ReaderController(QObject *parent) : QObject(parent)
{
    m_chromeTimer.setSingleShot(true);
    // Hides the chrome once after the delay, unless toggleChrome() stops the timer first.
    connect(&m_chromeTimer, &QTimer::timeout, this, [this] {
        m_chromeShown = false;
        Q_EMIT chromeChanged();
    });
}

ReaderController::~ReaderController()
{
    release();
}

void ReaderController::release()
{
    // The pictures go first: a fetch that ends in its reply's abort finds
    // its page gone and leaves it.
    const QHash<int, PageImage> images = std::exchange(m_images, {});
    for (const PageImage &image : images) {
        if (image.reply)
            image.reply->abort();
    }
}

void ReaderController::componentComplete()
{
    // Dependencies already given through use() take precedence over the QML engine's network
    // manager.
    if (m_deps.network)
        return;
    Dependencies dependencies;
    if (QQmlEngine *engine = qmlEngine(this))
        dependencies.network = engine->networkAccessManager();
    dependencies.serverNow = &GraphqlClient::serverNow;
    use(std::move(dependencies));
}

void ReaderController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (!m_deps.serverNow)
        m_deps.serverNow = &GraphqlClient::serverNow;
    start();
}

void ReaderController::setScreen(MaterialScreenController *screen)
{
    if (screen == m_screen)
        return;
    m_screen = screen;
    if (m_screen)
        connect(m_screen, &MaterialScreenController::changed, this, &ReaderController::screenChanged);
    Q_EMIT screenChanged();
    start();
}

void ReaderController::start()
{
    // Called from both setScreen() and use(); whichever supplies the last missing piece gets past
    // this check, and `m_started` lets that happen only once.
    if (m_started || !m_screen || !m_deps.network)
        return;
    m_started = true;
    // A one-page document counts as read from the start.
    m_screen->reportPage(1);
    m_chromeTimer.start(m_deps.chromeDelay);
    // Views that asked for pictures before the reader could fetch them ask
    // again.
    Q_EMIT statusesChanged();
}

int ReaderController::pageCount() const
{
    return m_screen ? m_screen->pageCount() : 0;
}

bool ReaderController::demo() const
{
    return m_screen && m_screen->demoPages();
}

double ReaderController::track() const
{
    const int count = pageCount();
    // A document of one page or none counts as fully read, which also avoids dividing by zero.
    // Page 3 of 5 gives 0.5.
    if (count <= 1)
        return 1;
    return std::clamp(double(m_page - 1) / double(count - 1), 0.0, 1.0);
}

ReaderController::Status ReaderController::statusOf(int page) const
{
    if (demo())
        return Status::Ready;
    // value() yields a default entry for a page not yet asked for and does not add it to the hash.
    return m_images.value(page).status;
}

double ReaderController::aspectOf(int page) const
{
    const auto found = m_images.constFind(page);
    if (demo() || found == m_images.constEnd() || found->status != Status::Ready || found->crop.height() <= 0)
        return 0.72;
    return found->crop.width() / found->crop.height();
}

void ReaderController::want(int page, int pixelWidth)
{
    if (demo() || !m_screen || page < 1 || page > pageCount())
        return;
    const auto found = m_images.find(page);
    // An entry of any status, even a failed one, is only marked as recently used. Loading it again
    // is left to retryPage(), so repeated requests do not hammer a failing page.
    if (found != m_images.end()) {
        found->used = ++m_useClock;
        return;
    }
    load(page, pixelWidth);
}

void ReaderController::load(int page, int pixelWidth)
{
    if (!m_deps.network)
        return;
    PageImage &image = m_images[page];
    image = PageImage{};
    image.pixelWidth = std::clamp(pixelWidth, 600, 2400);
    image.used = ++m_useClock;
    QNetworkRequest request(m_screen->pages().page(page));
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_deps.network->get(request);
    // Stored before the fetch begins, because loaded() accepts an answer only from the reply noted
    // here.
    image.reply = reply;
    fetch(page, reply);
}

QCoro::Task<> ReaderController::fetch(int page, QNetworkReply *reply)
{
    // The controller can be destroyed while the coroutine waits, so `this` may be used afterwards
    // only if the pointer still holds.
    const QPointer<ReaderController> self(this);
    QByteArray bytes;
    try {
        bytes = co_await fetchBounded(*reply,
            {QLatin1StringView("Page picture"), fetchSize::pagePicture,
                {pictureHeadLimit, pictureHeadLimit, pictureBodyLimit}});
    } catch (const NetworkException &) {
        // Too large or too slow: the page shows as failed, with its retry.
    }
    // The deletion waits for the event loop, so loaded() can still read the reply's error below.
    reply->deleteLater();
    if (self)
        loaded(page, reply, std::move(bytes));
}

void ReaderController::loaded(int page, QNetworkReply *reply, QByteArray bytes)
{
    const auto found = m_images.find(page);
    // The page may have been released or loaded anew in the meantime; an answer from any other
    // reply must not overwrite its entry.
    if (found == m_images.end() || found->reply != reply)
        return;
    PageImage &image = *found;
    image.reply = nullptr;
    // Failed is the starting point; only a picture that decodes turns it into Ready, so a network
    // error and unreadable data end alike.
    image.status = Status::Failed;
    if (reply->error() == QNetworkReply::NoError) {
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        // Scaling while decoding avoids holding the full picture: 3000 × 4000 at a wanted width of
        // 1200 is read as 1200 × 1600. Smaller pictures are not enlarged, and one whose size is
        // not known beforehand is read as it is.
        if (size.isValid() && size.width() > image.pixelWidth)
            reader.setScaledSize(
                QSize(image.pixelWidth, std::max(1, size.height() * image.pixelWidth / size.width())));
        QImage picture = reader.read();
        if (!picture.isNull()) {
            // contentBounds() expects bytes in the order red, green, blue, alpha, which this
            // format guarantees on every platform.
            const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
            const std::optional<QRectF> bounds
                = contentBounds(rgba.constBits(), rgba.sizeInBytes(), rgba.width(), rgba.height());
            const QRectF crop = bounds.value_or(QRectF(0, 0, 1, 1));
            // Turns the fractions into pixels of the scaled picture, the units drawImage() takes;
            // without bounds the crop is the whole picture.
            image.crop = QRectF(crop.left() * rgba.width(), crop.top() * rgba.height(),
                crop.width() * rgba.width(), crop.height() * rgba.height());
            // The format QPainter draws fastest; the size is unchanged, so the crop still fits.
            image.image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            image.status = Status::Ready;
        }
    }
    // Only the latest pictures stay; the pages next to the shown one always.
    while (m_images.size() > keptPictures) {
        auto oldest = m_images.end();
        for (auto it = m_images.begin(); it != m_images.end(); ++it) {
            // The page just loaded, the shown page with its neighbours and pages still loading are
            // passed over. If nothing else is left the loop ends with more than the limit kept.
            if (it.key() == page || std::abs(it.key() - m_page) <= 1 || it->reply)
                continue;
            if (oldest == m_images.end() || it->used < oldest->used)
                oldest = it;
        }
        if (oldest == m_images.end())
            break;
        const int dropped = oldest.key();
        // The search starts over after each removal, so no iterator is used across the erase or
        // the signal.
        m_images.erase(oldest);
        Q_EMIT imagesChanged(dropped);
    }
    Q_EMIT imagesChanged(page);
    Q_EMIT statusesChanged();
}

void ReaderController::retry(int page)
{
    retryPage(page);
}

QCoro::Task<> ReaderController::retryPage(int page)
{
    if (!m_screen || demo())
        co_return;
    const QPointer<ReaderController> self(this);
    m_screen->pages().forget(page);
    const std::optional<OpenedMaterial> &material = m_screen->material();
    // Once the material has expired by the server's clock it is opened again before the page is
    // loaded.
    if (material && material->expiresAt && *material->expiresAt < m_deps.serverNow()) {
        co_await m_screen->open();
        // Either object may have gone during the wait.
        if (!self || !m_screen)
            co_return;
    }
    // Every retry loads the page afresh, however often it failed before.
    ++m_retries[page];
    const int pixelWidth = m_images.value(page).pixelWidth;
    // A load already under way is left to finish; starting another would replace its entry and
    // discard its answer.
    if (m_images.contains(page) && m_images[page].reply)
        co_return;
    load(page, pixelWidth > 0 ? pixelWidth : 1200);
    Q_EMIT imagesChanged(page);
    Q_EMIT statusesChanged();
}

void ReaderController::showPage(int page)
{
    // The inner max keeps the range valid while there are no pages; the page is then 1.
    const int shown = std::clamp(page, 1, std::max(1, pageCount()));
    if (shown != m_page) {
        m_page = shown;
        Q_EMIT pageChanged();
        Q_EMIT statusesChanged();
    }
    if (m_screen)
        m_screen->reportPage(shown);
}

void ReaderController::toggleChrome()
{
    // Once the user has chosen, the timer must not hide the chrome again.
    m_chromeTimer.stop();
    m_chromeShown = !m_chromeShown;
    Q_EMIT chromeChanged();
}

void ReaderController::zoomIn()
{
    // Moves in steps of 0.25 and stays within 0.5 to 2.5, as zoomOut() does.
    m_deskZoom = std::clamp(m_deskZoom + 0.25, 0.5, 2.5);
    Q_EMIT deskZoomChanged();
}

void ReaderController::zoomOut()
{
    m_deskZoom = std::clamp(m_deskZoom - 0.25, 0.5, 2.5);
    Q_EMIT deskZoomChanged();
}

void ReaderController::deskScrolled(double y, double pageExtent)
{
    if (pageExtent <= 0)
        return;
    // With pages 800 apart, y = 1700 lies 2.125 pages down and shows page 3. A negative y from
    // overscrolling gives page 1.
    const int shown = std::clamp(int(std::floor(y / pageExtent)) + 1, 1, std::max(1, pageCount()));
    if (shown != m_page)
        showPage(shown);
}

int ReaderController::pageForKey(int key, int modifiers) const
{
    const int step = pageStepOfKey(key, Qt::KeyboardModifiers(modifiers));
    // 0 tells the caller that the key is not a page key; at either end of the document a page key
    // returns the page already shown.
    if (step == 0)
        return 0;
    return std::clamp(m_page + step, 1, std::max(1, pageCount()));
}

void ReaderController::paintPaper(QPainter &painter, const QRectF &paper, int page) const
{
    painter.save();
    QPainterPath rounded;
    rounded.addRoundedRect(paper, 4, 4);
    // Intersects with the clip already set: the page turner clips to the flat or folded part, and
    // replacing that would paint the page across the fold.
    painter.setClipPath(rounded, Qt::IntersectClip);
    if (demo()) {
        painter.translate(paper.topLeft());
        const QString heading = page == 1 ? m_introductionText : m_sectionText.arg(page);
        paintDemoPage(painter, paper.size(), page,
            {m_screen ? m_screen->title() : QString(), m_screen ? m_screen->watermark() : QString(),
                heading});
    } else if (const auto found = m_images.constFind(page);
               found != m_images.constEnd() && found->status == Status::Ready) {
        // White shows through where the picture is transparent.
        painter.fillRect(paper, Qt::white);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Only the crop is drawn. The paper's shape comes from aspectOf(), the crop's own ratio,
        // so it is not distorted.
        painter.drawImage(paper, found->image, found->crop);
    } else {
        // Loading and failed pages look the same here.
        painter.fillRect(paper, QColor::fromRgb(placeholderColor));
    }
    painter.restore();
}

} // namespace qv
