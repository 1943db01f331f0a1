#pragma once

#include "features/lesson/lesson_rules.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <QCoroTask>

#include <functional>
#include <memory>

namespace qv {

class AppLifecycle;
class HlsPlayerController;
class StudyApi;

// Sends the watch progress of one lesson: on the first report with a known
// length, then at most every 10 s while the position moves, whenever the
// page asks (before a sheet opens, at the video's end, before another
// material opens), when the app hides (a save the end of the program waits
// for) and on leaving (its end). These sends fail quietly;
// `flush`, the rating card's step before saving, sends whatever changed and
// throws its failure. The lesson view makes one and hands it to QML.
class WatchProgressReporter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The lesson view makes its reporter")
    Q_PROPERTY(double watchedFraction READ watchedFraction NOTIFY changed)
    Q_PROPERTY(int position READ position NOTIFY changed)
    Q_PROPERTY(int duration READ duration NOTIFY changed)

public:
    using Clock = std::function<QDateTime()>;

    struct Dependencies
    {
        std::function<std::shared_ptr<StudyApi>()> api;
        Clock clock = &QDateTime::currentDateTime;
        // May be null.
        AppLifecycle *lifecycle = nullptr;
    };

    explicit WatchProgressReporter(QObject *parent = nullptr);
    // Sends what is new.
    ~WatchProgressReporter() override;

    // Everything must outlive this object.
    void use(Dependencies dependencies);

    QString materialId() const { return m_materialId; }
    void setMaterialId(const QString &id) { m_materialId = id; }
    // The player whose reports count and whose position is read before a
    // send between two reports; none for a video-service lesson.
    void setPlayer(HlsPlayerController *player);

    double watchedFraction() const { return m_progress.fraction(); }
    int position() const { return int(m_progress.position()); }
    int duration() const { return int(m_progress.duration()); }
    const WatchProgress &progress() const { return m_progress; }

    // The player's report, in milliseconds.
    void report(double positionMs, double durationMs);
    // Takes the player's position as it is now (before a sheet opens).
    void sync();
    // Sends what is new, if anything.
    void send();
    // Sends the progress whatever changed and waits for the answer; throws
    // its failure.
    QCoro::Task<> flush();

Q_SIGNALS:
    void changed();
    // The watched share on every report with a known length.
    void progressed(double fraction);

private:
    void hidden();

    Dependencies m_deps;
    QString m_materialId;
    QPointer<HlsPlayerController> m_player;
    WatchProgress m_progress;
    QMetaObject::Connection m_hidden;
};

} // namespace qv
