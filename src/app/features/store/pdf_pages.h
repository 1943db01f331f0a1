#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickPaintedItem>

#include <memory>

class QBuffer;
class QPdfDocument;

namespace qv {

// A PDF read from bytes in memory, for its pages to be drawn one by one.
// The bytes stay in a buffer this object keeps, as the renderer reads from
// it while the document is open.
class PdfPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    // The document could not be read.
    Q_PROPERTY(bool failed READ failed NOTIFY changed)

public:
    explicit PdfPages(QObject *parent = nullptr);
    ~PdfPages() override;

    int pageCount() const;
    bool failed() const { return m_failed; }
    QPdfDocument &document() { return *m_document; }

    // Reads `bytes` as the document named `source`; the same name again
    // keeps the document read before.
    Q_INVOKABLE void load(const QByteArray &bytes, const QString &source);
    // A page's height over its width (that of A4 for a page not known).
    Q_INVOKABLE double pageAspect(int page) const;

Q_SIGNALS:
    void changed();

private:
    // The buffer outlives the document, which reads from it.
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QPdfDocument> m_document;
    QByteArray m_bytes;
    QString m_source;
    bool m_failed = false;
};

// One page of a `PdfPages`, drawn with its annotations at the item's size.
// The picture is rendered on the interface thread when the size changes and
// only drawn when painted.
class PdfPageItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qv::PdfPages *pages READ pages WRITE setPages NOTIFY pagesChanged)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    // Rendered and not blank: some pixel differs from the page's corner.
    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)

public:
    explicit PdfPageItem(QQuickItem *parent = nullptr);

    PdfPages *pages() const { return m_pages; }
    void setPages(PdfPages *pages);
    int page() const { return m_page; }
    void setPage(int page);
    bool drawn() const { return m_drawn; }
    // The last picture rendered (for tests and the gallery).
    QImage picture() const { return m_picture; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void pagesChanged();
    void pageChanged();
    void drawnChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    void invalidate();

    QPointer<PdfPages> m_pages;
    int m_page = 0;
    QImage m_picture;
    bool m_drawn = false;
};

} // namespace qv
