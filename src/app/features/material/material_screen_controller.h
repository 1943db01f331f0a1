#pragma once

#include "api/course_models.h"
#include "features/material/material_rules.h"
#include "links/link_opener.h"
#include "ui/error_info.h"
#include "usage/study_log.h"
#include "uses_app.h"

#include <QElapsedTimer>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

class AppLifecycle;
class ScreenAreas;
class StudentApp;
class StudyApi;
class StudyLogController;

// The material screen: fetches a material's short-lived opening record,
// chooses the view that shows it, renews a paged document's addresses 30 s
// before they expire (measured on the server's clock), and on closing adds
// the time the material was on screen while the window was in use to the
// study log with the material as the latest recent item (a hide adds the time
// so far, as the program may end with it). Materials opened
// through another operation (news attachments, own videos, gallery videos)
// leave nothing in the study log.
class MaterialScreenController : public QObject, public UsesApp<MaterialScreenController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString materialId READ materialId WRITE setMaterialId NOTIFY inputsChanged)
    Q_PROPERTY(QString course READ course WRITE setCourse NOTIFY inputsChanged)
    // The start second; -1 when none.
    Q_PROPERTY(int at READ at WRITE setAt NOTIFY inputsChanged)
    Q_PROPERTY(bool autoplay READ autoplay WRITE setAutoplay NOTIFY inputsChanged)
    // {kind: "newsAttachment" | "myVideo" | "galleryVideo", and its ids}; empty
    // for the course's own materials.
    Q_PROPERTY(QVariantMap opener READ opener WRITE setOpener NOTIFY inputsChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(View view READ view NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QString watermark READ watermark NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(bool demoPages READ demoPages NOTIFY changed)
    // Addresses made absolute against the backend; "" when absent.
    Q_PROPERTY(QString videoUrl READ videoUrl NOTIFY changed)
    Q_PROPERTY(QString posterUrl READ posterUrl NOTIFY changed)
    Q_PROPERTY(QString youtubeId READ youtubeId NOTIFY changed)
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(QString url READ url NOTIFY changed)
    Q_PROPERTY(QString downloadUrl READ downloadUrl NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    enum class Phase { Loading, Failed, Shown };
    Q_ENUM(Phase)
    enum class View { Reader, PlainVideo, Lesson, YoutubeLesson, Note, Link, Empty };
    Q_ENUM(View)

    struct Dependencies
    {
        std::function<std::shared_ptr<StudyApi>()> api;
        StudyLogController *studyLog = nullptr;
        ScreenAreas *areas = nullptr;
        // Whether the window is in use (shown, not minimised).
        AppLifecycle *lifecycle = nullptr;
        // The enrolled courses when already loaded; read once at start.
        std::function<std::optional<QList<MyCourse>>()> courses;
        // The server's present time (renewals), the local present time (the
        // recent item) and a monotonic clock in milliseconds (study time).
        std::function<QDateTime()> serverNow;
        std::function<QDateTime()> localNow = [] { return QDateTime::currentDateTime(); };
        std::function<qint64()> elapsedMs;
        std::function<QUrl(const QString &)> resolve;
        // Opens download and link addresses outside the app.
        LinkOpener openLink;
        // Opens the links of a note's markup (plain http too).
        LinkOpener openNoteLink;
    };

    using QObject::QObject;
    ~MaterialScreenController() override;

    // Everything must outlive this object. Opens at once when the id is set.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString materialId() const { return m_materialId; }
    void setMaterialId(const QString &materialId);
    QString course() const { return m_course; }
    void setCourse(const QString &course);
    int at() const { return m_at; }
    void setAt(int at);
    bool autoplay() const { return m_autoplay; }
    void setAutoplay(bool autoplay);
    QVariantMap opener() const { return m_opener; }
    void setOpener(const QVariantMap &opener);

    Phase phase() const;
    View view() const;
    ErrorInfo error() const { return m_error; }
    const std::optional<OpenedMaterial> &material() const { return m_material; }
    QString title() const { return m_material ? m_material->title : QString(); }
    QString kind() const { return m_material ? m_material->kind : QString(); }
    QString watermark() const { return m_material ? m_material->watermark : QString(); }
    int pageCount() const;
    bool demoPages() const;
    QString videoUrl() const;
    QString posterUrl() const;
    QString youtubeId() const;
    QString body() const;
    QString url() const;
    QString downloadUrl() const;
    double progress() const { return m_progress; }

    // The time counted so far as study time, in milliseconds.
    qint64 studiedMs() const;
    bool renewPending() const { return m_renewTimer.isActive(); }
    int renewIntervalMs() const { return m_renewTimer.interval(); }
    // The recent item the screen leaves for the record shown.
    std::optional<RecentItem> recentItem() const;
    PageAddresses &pages() { return m_pages; }

    // Fetches a fresh record: the error view's retry, the player's and the
    // reader's renewal. Completes when the answer is applied (or failed).
    Q_INVOKABLE void retry();
    QCoro::Task<> open();
    // The watched fraction of a lesson video (0..1).
    Q_INVOKABLE void reportProgress(double fraction);
    // The page now shown (1-based).
    Q_INVOKABLE void reportPage(int page);
    // Opens the download address or the link outside the app.
    Q_INVOKABLE void openDownload();
    Q_INVOKABLE void openUrl();
    Q_INVOKABLE void openNoteLink(const QString &href);

    // Without an app (a gallery) the screen stays inert.
    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void progressChanged();
    // Every opening that was applied (for tests and the reader).
    void opened();

private:
    void start();
    void updateCounting();
    void logStudy();
    QString resolved(const std::optional<QString> &address) const;

    Dependencies m_deps;
    QString m_materialId;
    QString m_course;
    int m_at = -1;
    bool m_autoplay = false;
    QVariantMap m_opener;
    bool m_started = false;

    std::optional<OpenedMaterial> m_material;
    ErrorInfo m_error;
    std::optional<MyCourse> m_courseRecord;
    PageAddresses m_pages;
    QTimer m_renewTimer;
    double m_progress = 0;
    int m_openRound = 0;

    // Study time: what was counted before, and since when it counts now.
    qint64 m_studied = 0;
    std::optional<qint64> m_countingSince;
    // Of the time counted, the part already in the study log.
    qint64 m_studyLogged = 0;
};

} // namespace qv
