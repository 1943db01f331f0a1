/*
 * Gives QML the downloads as a list model plus status text, and forwards reloads to the
 * controller. Each changed signal from the controller copies its whole sorted list into the model
 * and is then passed on. Until use has been called there is no controller, and the state queries
 * answer false or empty.
 */
#include "downloads/downloads_view.h"

#include "app.h"
#include "app_services.h"
#include "downloads/download_rules.h"
#include "downloads/download_texts.h"
#include "downloads/downloads_controller.h"
#include "ui/record_list_model.h"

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
    // Connected before loading, so the changes made by ensureLoaded and by the runs it resumes
    // reach the model.
    connect(m_downloads, &DownloadsController::changed, this, &DownloadsView::refresh);
    m_downloads->ensureLoaded();
    // ensureLoaded emits nothing when the downloads were loaded earlier, for instance by another
    // screen, so the rows are filled here in any case.
    refresh();
}

void DownloadsView::refresh()
{
    // The model is filled before the signal, so bindings that reread count see the new number.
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
    // A damaged record made by damagedOne has no rendition and 0 bytes, which would otherwise show
    // as an empty quality and "0 MB".
    if (record->damaged)
        return status;
    return record->rendition + u" · "_s + downloadSizeText(record->bytes) + u" · "_s + status;
}

QString DownloadsView::playerPath(const QString &materialId)
{
    return offlinePlayerPath(materialId);
}

void DownloadsView::reload()
{
    if (m_downloads)
        m_downloads->reload();
}

} // namespace qv
