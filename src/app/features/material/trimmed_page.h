#pragma once

#include "features/material/reader_controller.h"

#include <QPointer>
#include <QQuickPaintedItem>

namespace qv {

// One page of a paged document cropped to its printed part: the reader
// fetches and measures the picture; this view asks for it, paints it on
// white (the whole picture when nothing could be measured) and says whether
// it is still loading or failed, so the page can show its placeholder or its
// failure over it.
class TrimmedPage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qv::ReaderController *reader READ reader WRITE setReader NOTIFY inputsChanged)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY inputsChanged)
    // The width the picture is decoded at, in pixels.
    Q_PROPERTY(int pixelWidth READ pixelWidth WRITE setPixelWidth NOTIFY inputsChanged)
    // 0 loading, 1 shown, 2 failed (ReaderController::Status).
    Q_PROPERTY(int status READ status NOTIFY pictureChanged)
    // Width / height of the crop.
    Q_PROPERTY(double aspect READ aspect NOTIFY pictureChanged)

public:
    explicit TrimmedPage(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    ReaderController *reader() const { return m_reader; }
    void setReader(ReaderController *reader);
    int page() const { return m_page; }
    void setPage(int page);
    int pixelWidth() const { return m_pixelWidth; }
    void setPixelWidth(int width);
    int status() const;
    double aspect() const;

Q_SIGNALS:
    void inputsChanged();
    void pictureChanged();

private:
    void ask();

    QPointer<ReaderController> m_reader;
    int m_page = 0;
    int m_pixelWidth = 1200;
};

} // namespace qv
