/*
 * Loads a PDF from memory and paints single pages of it as Qt Quick items. PdfPages owns the
 * bytes, the buffer over them and the document, and announces each load with changed(). An item
 * answers that signal, a new page number or a new size by dropping its picture and asking for a
 * polish. The polish step renders the page at screen resolution, and paint() only copies the
 * result.
 */
#include "features/store/pdf_pages.h"

#include <QBuffer>
#include <QPainter>
#include <QQuickWindow>
#include <QtPdf/QPdfDocument>
#include <QtPdf/QPdfDocumentRenderOptions>

namespace qv {

namespace {

// A4's height over its width.
constexpr double pdfPagesA4Aspect = 297.0 / 210.0;
// No page is rendered wider than this many pixels, however far it is zoomed.
constexpr int pdfPagesWidestRender = 4096;

// Tells a page with content from a blank one by comparing sampled pixels with the top left corner.
// Very small marks between the samples can be missed.
bool pdfPagesHasInk(const QImage &image)
{
    if (image.isNull())
        return false;
    const QRgb corner = image.pixel(0, 0);
    // About 64 samples along the shorter side: 640 pixels give a step of 10. The lower bound of 1
    // keeps the loops moving on images under 64 pixels.
    const int step = std::max(1, std::min(image.width(), image.height()) / 64);
    for (int y = 0; y < image.height(); y += step) {
        for (int x = 0; x < image.width(); x += step) {
            if (image.pixel(x, y) != corner)
                return true;
        }
    }
    return false;
}

} // namespace

PdfPages::PdfPages(QObject *parent)
    : QObject(parent), m_buffer(std::make_unique<QBuffer>()), m_document(std::make_unique<QPdfDocument>())
{ }

PdfPages::~PdfPages()
{
    // The document reads from m_buffer, so it is closed while the buffer still exists.
    m_document->close();
}

int PdfPages::pageCount() const
{
    return m_document->status() == QPdfDocument::Status::Ready ? m_document->pageCount() : 0;
}

void PdfPages::load(const QByteArray &bytes, const QString &source)
{
    // A repeat of the same named source keeps the loaded document, even if the bytes differ; an
    // empty source is loaded each time.
    if (source == m_source && !m_source.isEmpty())
        return;
    m_source = source;
    // The order matters: the document lets go of the buffer first, and the buffer must be closed
    // before setData() can replace its contents.
    m_document->close();
    m_buffer->close();
    m_bytes = bytes;
    m_buffer->setData(m_bytes);
    m_buffer->open(QIODevice::ReadOnly);
    m_document->load(m_buffer.get());
    // Set before changed() goes out, so listeners see the outcome of this load; a document without
    // pages counts as failed.
    m_failed = m_document->status() != QPdfDocument::Status::Ready || m_document->pageCount() < 1;
    Q_EMIT changed();
}

double PdfPages::pageAspect(int page) const
{
    // Also covers the time before a load, when pageCount() is 0, so a layout gets a usable shape
    // for any page number.
    if (page < 0 || page >= pageCount())
        return pdfPagesA4Aspect;
    const QSizeF size = m_document->pagePointSize(page);
    if (size.width() <= 0 || size.height() <= 0)
        return pdfPagesA4Aspect;
    return size.height() / size.width();
}

PdfPageItem::PdfPageItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    // Opaque painting promises that every pixel is covered, which paint() keeps by filling with
    // white first.
    setOpaquePainting(true);
}

void PdfPageItem::setPages(PdfPages *pages)
{
    if (pages == m_pages)
        return;
    // Without this, changes in the old document would go on invalidating this item.
    if (m_pages)
        disconnect(m_pages, nullptr, this, nullptr);
    m_pages = pages;
    if (m_pages)
        connect(m_pages, &PdfPages::changed, this, &PdfPageItem::invalidate);
    Q_EMIT pagesChanged();
    invalidate();
}

void PdfPageItem::setPage(int page)
{
    if (page == m_page)
        return;
    m_page = page;
    Q_EMIT pageChanged();
    invalidate();
}

void PdfPageItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        invalidate();
}

void PdfPageItem::invalidate()
{
    m_picture = QImage();
    // Polishing is put off until the next frame, so several changes in a row cost one render.
    polish();
}

void PdfPageItem::updatePolish()
{
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Sizes are in device pixels: 3000 wide at ratio 2 would be 6000 and is held at 4096. The
    // height stops at 6144, and paint() stretches the picture to the item.
    const QSize wanted(std::min<int>(qRound(width() * ratio), pdfPagesWidestRender),
        std::min<int>(qRound(height() * ratio), qRound(pdfPagesWidestRender * 1.5)));
    bool drawn = false;
    if (m_pages && m_page >= 0 && m_page < m_pages->pageCount() && !wanted.isEmpty()) {
        QPdfDocumentRenderOptions options;
        options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
        m_picture = m_pages->document().render(m_page, wanted, options);
        drawn = pdfPagesHasInk(m_picture);
    }
    // Signalled only on a real change, so rendering again at a new size doesn't make the view
    // flicker between its states.
    if (drawn != m_drawn) {
        m_drawn = drawn;
        Q_EMIT drawnChanged();
    }
    update();
}

void PdfPageItem::paint(QPainter *painter)
{
    painter->fillRect(boundingRect(), Qt::white);
    // With no picture yet, or after a failed render, the item stays a white sheet.
    if (!m_picture.isNull())
        painter->drawImage(boundingRect(), m_picture);
}

} // namespace qv
