/*
 * Ties a painted item to the reader, which holds the picture, its status and its shape. A new
 * reader, page or width leads to ask(), and the reader's signals come back as repaints and
 * pictureChanged, on which status and aspect are read again. paint() only passes its painter on to
 * the reader.
 */
#include "features/material/trimmed_page.h"

#include "features/material/reader_controller.h"

#include <QPainter>

namespace qv {

TrimmedPage::TrimmedPage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TrimmedPage::setReader(ReaderController *reader)
{
    if (reader == m_reader)
        return;
    // Without this the former reader's signals would still make this item ask and repaint.
    if (m_reader)
        m_reader->disconnect(this);
    m_reader = reader;
    if (m_reader) {
        connect(m_reader, &ReaderController::imagesChanged, this, [this](int page) {
            if (page != m_page)
                return;
            // A picture dropped from the reader's cache while shown comes back.
            ask();
            update();
            Q_EMIT pictureChanged();
        });
        connect(m_reader, &ReaderController::statusesChanged, this, [this] {
            ask();
            Q_EMIT pictureChanged();
        });
    }
    ask();
    Q_EMIT inputsChanged();
}

void TrimmedPage::setPage(int page)
{
    if (page == m_page)
        return;
    m_page = page;
    ask();
    update();
    Q_EMIT inputsChanged();
    Q_EMIT pictureChanged();
}

void TrimmedPage::setPixelWidth(int width)
{
    if (width == m_pixelWidth)
        return;
    m_pixelWidth = width;
    ask();
    Q_EMIT inputsChanged();
}

void TrimmedPage::ask()
{
    // Page 0 is the value before one is set, and the reader counts from 1, so the properties can
    // arrive in whatever order.
    if (m_reader && m_page > 0)
        m_reader->want(m_page, m_pixelWidth);
}

int TrimmedPage::status() const
{
    return m_reader ? int(m_reader->statusOf(m_page)) : 0;
}

double TrimmedPage::aspect() const
{
    return m_reader ? m_reader->aspectOf(m_page) : 0.72;
}

void TrimmedPage::paint(QPainter *painter)
{
    if (!m_reader)
        return;
    m_reader->paintPaper(*painter, boundingRect(), m_page);
}

} // namespace qv
