#pragma once

#include "downloads/download_record.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

class DownloadsController;
class RecordListModel;
class Router;
class StudentApp;
class StudyApi;

// One rendition the rendition sheet offers: its name (passed back to start
// the download) and the row's text, "720p · 48 MB".
struct DownloadOptionRow
{
    Q_GADGET
    Q_PROPERTY(QString rendition MEMBER rendition CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)

public:
    QString rendition;
    QString label;

    bool operator==(const DownloadOptionRow &) const = default;
};

// The download of one video material, as the lesson's download button and
// the two download sheets see it: the material's record (it follows that
// record only, so the button counts up with every fetched segment), the
// renditions the backend offers, starting a download and the actions an
// existing download offers. Made by QML, it takes the app's downloads and
// backend when completed and loads the downloads; tests call `use`.
class VideoDownloadController : public QObject, public UsesApp<VideoDownloadController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/record_list_model.h")
    Q_PROPERTY(QString materialId READ materialId WRITE setMaterialId NOTIFY changed)
    // The material has a download (in any state).
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // The button: its icon, its label in the language now, and whether it
    // shows as active (a finished download).
    Q_PROPERTY(QString iconName READ iconName NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(bool active READ active NOTIFY changed)
    // What the action sheet offers: "watch", "pause", "resume", "retry",
    // "delete" (see offeredDownloadActions); empty without a download.
    Q_PROPERTY(QStringList actions READ actions NOTIFY changed)
    // The renditions asked by `askOptions`: Waiting, Failed (with
    // `optionsError`) or Answered (rows in the backend's order, maybe none).
    Q_PROPERTY(OptionsState optionsState READ optionsState NOTIFY optionsChanged)
    Q_PROPERTY(qv::ErrorInfo optionsError READ optionsError NOTIFY optionsChanged)
    Q_PROPERTY(qv::RecordListModel *options READ options CONSTANT)

public:
    enum class OptionsState { Idle, Waiting, Failed, Answered };
    Q_ENUM(OptionsState)

    struct Dependencies
    {
        DownloadsController *downloads = nullptr;
        std::function<std::shared_ptr<StudyApi>()> api;
        Router *router = nullptr;
    };

    explicit VideoDownloadController(QObject *parent = nullptr);
    ~VideoDownloadController() override;

    // Everything must outlive this object. Loads the downloads.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString materialId() const { return m_materialId; }
    void setMaterialId(const QString &materialId);
    bool hasRecord() const { return m_record.has_value(); }
    QString title() const { return m_record ? m_record->title : QString(); }
    QString iconName() const;
    QString label() const;
    bool active() const;
    QStringList actions() const;
    OptionsState optionsState() const { return m_optionsState; }
    ErrorInfo optionsError() const { return m_optionsError; }
    RecordListModel *options() const { return m_options; }

    // Asks the backend which renditions the material can be downloaded in;
    // an answer to an earlier ask is dropped.
    Q_INVOKABLE void askOptions();
    // Starts the download in `rendition`: `started` once its first run has
    // begun, else `failed`.
    Q_INVOKABLE void start(const QString &rendition);
    // The actions of an existing download.
    Q_INVOKABLE void watch();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();
    // Deletes the download: `failed` when it could not be.
    Q_INVOKABLE void remove();

Q_SIGNALS:
    void changed();
    void optionsChanged();
    void started();
    void failed(const qv::ErrorInfo &error);

private:
    void follow();
    QCoro::Task<> fetchOptions(int ask);
    QCoro::Task<> startIn(QString rendition);
    QCoro::Task<> removeIt();

    Dependencies m_deps;
    QString m_materialId;
    std::optional<DownloadRecord> m_record;
    OptionsState m_optionsState = OptionsState::Idle;
    ErrorInfo m_optionsError;
    RecordListModel *m_options;
    int m_ask = 0;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::DownloadOptionRow)
