#include "downloads/downloads_view.h"

#include "app.h"
#include "app_services.h"
#include "downloads/download_texts.h"
#include "downloads/downloads_controller.h"
#include "ui/error_info.h"
#include "ui/kit_helpers.h"
#include "ui/record_list_model.h"

#include <QPointer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace qv {

DownloadsView::DownloadsView(QObject *parent)
    : QObject(parent), m_records(new RecordListModel(DownloadRecord::staticMetaObject, this))
{ }

DownloadsView::~DownloadsView() = default;

DownloadsController &DownloadsView::dependenciesFrom(StudentApp &app)
{
    return app.services().downloads();
}

void DownloadsView::use(DownloadsController &downloads)
{
    m_downloads = &downloads;
    connect(m_downloads, &DownloadsController::changed, this, &DownloadsView::refresh);
    m_downloads->ensureLoaded();
    refresh();
}

void DownloadsView::refresh()
{
    m_records->setRecords(m_downloads->list());
    Q_EMIT changed();
}

QAbstractItemModel *DownloadsView::model() const
{
    return m_records;
}

int DownloadsView::count() const
{
    return m_records->count();
}

bool DownloadsView::loaded() const
{
    return m_downloads && m_downloads->loaded();
}

bool DownloadsView::failed() const
{
    return m_downloads && m_downloads->loadError().has_value();
}

QString DownloadsView::detailText(const QString &materialId, const QString &language) const
{
    const std::optional<DownloadRecord> record = m_downloads ? m_downloads->record(materialId) : std::nullopt;
    if (!record)
        return {};
    const QString status = downloadStatusText(*record, languageNamed(language));
    if (record->damaged)
        return status;
    return record->rendition + u" · "_s + downloadSizeText(record->bytes) + u" · "_s + status;
}

QStringList DownloadsView::actions(const QString &materialId) const
{
    const std::optional<DownloadRecord> record = m_downloads ? m_downloads->record(materialId) : std::nullopt;
    if (!record)
        return {};
    QStringList actions;
    if (!record->damaged) {
        switch (record->status) {
        case DownloadStatus::Ready:
            actions << u"watch"_s;
            break;
        case DownloadStatus::Downloading:
            actions << u"pause"_s;
            break;
        case DownloadStatus::Paused:
            actions << u"resume"_s;
            break;
        case DownloadStatus::Failed:
            actions << u"retry"_s;
            break;
        }
    }
    return actions << u"delete"_s;
}

QString DownloadsView::playerPath(const QString &materialId)
{
    return u"/downloads/"_s + QString::fromLatin1(QUrl::toPercentEncoding(materialId));
}

void DownloadsView::pause(const QString &materialId)
{
    if (m_downloads)
        m_downloads->pause(materialId);
}

void DownloadsView::resume(const QString &materialId)
{
    if (m_downloads)
        m_downloads->resume(materialId);
}

void DownloadsView::remove(const QString &materialId)
{
    if (!m_downloads)
        return;
    [](QPointer<DownloadsView> self, DownloadsController *downloads, QString id) -> QCoro::Task<> {
        try {
            co_await downloads->remove(id);
        } catch (...) {
            // The row stays; the student may try again.
            KitHelpers::instance()->showMessage(
                ErrorInfo::from(std::current_exception()).text(currentLanguage()));
        }
        if (self)
            Q_EMIT self->deleted(id);
    }(this, m_downloads, materialId);
}

void DownloadsView::reload()
{
    if (m_downloads)
        m_downloads->reload();
}

} // namespace qv
