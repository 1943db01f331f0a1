#pragma once

#include "uses_app.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QQmlEngine>

namespace qv {

class DownloadsController;
class RecordListModel;
class StudentApp;

// What the downloads list binds to: the signed-in student's downloads as
// rows (DownloadRecord, sorted by title) and their status lines; the actions
// of one download are its VideoDownloadController's. Made by QML, it takes
// the app's downloads controller when completed and loads the downloads;
// tests call `use`.
class DownloadsView : public QObject, public UsesApp<DownloadsView>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // The student's downloads folder could not be read.
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    // The rows (roles: the record's properties) and how many there are.
    Q_PROPERTY(QAbstractItemModel *records READ model CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    explicit DownloadsView(QObject *parent = nullptr);
    ~DownloadsView() override;

    // `downloads` must outlive this object.
    void use(DownloadsController &downloads);
    static DownloadsController &dependenciesFrom(StudentApp &app);

    bool loaded() const;
    bool failed() const;
    RecordListModel *records() const { return m_records; }
    QAbstractItemModel *model() const;
    int count() const;

    // "360p · 500 MB · Paused" in `language` ("en", "hi").
    Q_INVOKABLE QString detailText(const QString &materialId, const QString &language) const;
    // The offline player's route for a download.
    Q_INVOKABLE static QString playerPath(const QString &materialId);
    // Reads the downloads again after a failed read.
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void changed();

private:
    void refresh();

    DownloadsController *m_downloads = nullptr;
    RecordListModel *m_records;
};

} // namespace qv
