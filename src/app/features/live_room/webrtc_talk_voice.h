#pragma once

#include "features/live_room/talk_voice.h"
#include "features/live_room/talk_voice_rules.h"
#include "features/live_room/webrtc_link.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace qv {

class PlayerVolume;

// The student's voice in a talk: the microphone published over WebRTC to
// the talk's publish address and the class heard from its listen address,
// each negotiated by one SDP offer POSTed as "application/sdp" (no trickled
// candidates). Single use: after `stop` it does not start again. When the
// app quits with the voice running, both sides are deleted at the server
// before the app ends, 2 s at most.
class WebrtcTalkVoice : public TalkVoice
{
    Q_OBJECT

public:
    struct Options
    {
        // The microphone and the speaker as GStreamer descriptions.
        QString microphone = QStringLiteral("autoaudiosrc");
        QString speaker = QStringLiteral("autoaudiosink");
        // Silenced from `start` until `stop`; may be none.
        PlayerVolume *volume = nullptr;
        // Waits the given milliseconds; tests pass their own.
        std::function<QCoro::Task<>(int)> wait;
    };

    WebrtcTalkVoice(QNetworkAccessManager &http, Options options, QObject *parent = nullptr);
    ~WebrtcTalkVoice() override;

    // Opens the microphone and publishes it; completes once the publish side
    // is negotiated, listening goes on beside it. Throws TalkVoiceException.
    QCoro::Task<> start(LiveTalkMedia media) override;
    // Mutes or unmutes the microphone; the connections stay as they are.
    QCoro::Task<> setMicOn(bool on) override;
    // Closes both sides and deletes them at the server (5 s each). Never
    // fails.
    QCoro::Task<> stop() override;
    // The same for the app's quit path, which cannot wait for a coroutine:
    // blocks in a local event loop until both DELETEs are answered or
    // `limitMs` has passed, whichever comes first.
    void stopBlocking(int limitMs);

    bool stopped() const { return m_stopped; }
    WebrtcLink *publishLink() const { return m_publish; }
    WebrtcLink *listenLink() const { return m_listen; }
    std::optional<QUrl> publishResource() const { return m_publishResource; }
    std::optional<QUrl> listenResource() const { return m_listenResource; }

private:
    QCoro::Task<std::optional<QUrl>> negotiate(QUrl address, QPointer<WebrtcLink> link, bool listen);
    QCoro::Task<> hear(LiveTalkMedia media, quint64 generation);
    void startListening(const LiveTalkMedia &media);
    WebrtcLink *makeLink(bool send, const LiveTalkMedia &media);
    void closeLink(WebrtcLink *link);
    // DELETEs a side nobody uses, without waiting for the answer.
    void dropResource(const QUrl &resource);
    // Ends both sides and lifts the duck; the resources left to delete.
    QList<QUrl> shutDown();
    QCoro::Task<> wait(int ms);

    QNetworkAccessManager &m_http;
    Options m_options;
    QPointer<WebrtcLink> m_publish;
    QPointer<WebrtcLink> m_listen;
    std::optional<QUrl> m_publishResource;
    std::optional<QUrl> m_listenResource;
    bool m_micOn = true;
    bool m_started = false;
    bool m_stopped = false;
    // One listen loop at a time: a loop whose generation is no longer the
    // current one ends where it resumes.
    quint64 m_listenGeneration = 0;
};

} // namespace qv
