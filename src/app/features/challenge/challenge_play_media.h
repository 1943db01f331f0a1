#pragma once

#include "media/video/video_engine.h"
#include "media/video/video_sinks.h"
#include "uses_app.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>

#include <QCoroTask>

#include <chrono>

namespace qv {

class StudentApp;

// The video of a challenge question: made when the view shows it, played
// once from the start when ready, paused or replayed by a tap, released when
// the view goes or moves to another address.
class ChallengePlayMediaController : public QObject, public UsesApp<ChallengePlayMediaController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // An http(s) address; empty for none.
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    // Width over height; 16:9 when the video reports none.
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY changed)

public:
    struct Dependencies
    {
        VideoEngineFactory makeEngine;
        std::chrono::milliseconds initialiseLimit{15000};
    };

    explicit ChallengePlayMediaController(QObject *parent = nullptr);
    ~ChallengePlayMediaController() override;

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url);
    bool ready() const { return m_ready; }
    bool playing() const;
    double aspectRatio() const;

    // Pauses while playing; otherwise plays again from the start.
    Q_INVOKABLE void tap();
    Q_INVOKABLE void addVideoSink(QObject *sink);
    Q_INVOKABLE void removeVideoSink(QObject *sink);

    void componentComplete() override;

Q_SIGNALS:
    void urlChanged();
    void changed();

private:
    void attach();
    QCoro::Task<> playFromStart(QPointer<VideoEngine> engine, bool initialise);
    void release();

    Dependencies m_deps;
    QUrl m_url;
    QPointer<VideoEngine> m_engine;
    bool m_ready = false;
    VideoSinks m_sinks;
};

} // namespace qv
