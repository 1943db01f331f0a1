#pragma once

#include "features/student_videos/upload_card.h"
#include "uses_app.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

#include <functional>

namespace qv {

class StudentApp;
class VideoUploadsController;

// The student-video uploads as a view reads them: the active upload of one
// request or lecture (`targetId`) as the upload card shows it, the targets
// that have one, and the card's actions. Made by QML; tests call `use`.
class VideoUploadsModel : public QObject, public UsesApp<VideoUploadsModel>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // "en" or "hi": the language of the card's texts.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    Q_PROPERTY(QString targetId READ targetId WRITE setTargetId NOTIFY changed)
    // `targetId` has an upload under way, which `card` shows.
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(qv::UploadCardItem card READ card NOTIFY changed)
    // Every request or lecture with an upload under way.
    Q_PROPERTY(QStringList activeTargets READ activeTargets NOTIFY changed)

public:
    struct Dependencies
    {
        VideoUploadsController *uploads = nullptr;
        // Asks the requests and lectures again (after a stop).
        std::function<void()> refresh;
    };

    using QObject::QObject;
    ~VideoUploadsModel() override;

    // The controller must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    QString targetId() const { return m_targetId; }
    void setTargetId(const QString &targetId);
    bool active() const { return m_active; }
    UploadCardItem card() const { return m_card; }
    QStringList activeTargets() const { return m_activeTargets; }

    // Resumes every stored upload (a screen of requests or lectures opened);
    // a failure only goes to the log.
    Q_INVOKABLE void resumeAll();
    // "Try again".
    Q_INVOKABLE void retry(const QString &videoId);
    // "Stop sending": the upload goes, then the requests and lectures are
    // asked again.
    Q_INVOKABLE void cancel(const QString &videoId);

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    Dependencies m_deps;
    QString m_language = QStringLiteral("en");
    QString m_targetId;
    bool m_active = false;
    UploadCardItem m_card;
    QStringList m_activeTargets;
};

} // namespace qv
