#pragma once

#include "features/live_room/talk_voice_rules.h"

#include <QObject>

#include <memory>

struct _GstElement;

namespace qv {

// One WebRTC peer connection of a voice link: a GStreamer pipeline around
// `webrtcbin` that either sends the microphone (send-only) or receives the
// class's audio and plays it (receive-only). It makes the offer as soon as it
// opens and reports what webrtcbin says through signals on the thread that
// made it: webrtcbin calls back on its own threads, which never touch this
// object but post to it.
class WebrtcLink : public QObject
{
    Q_OBJECT

public:
    // webrtcbin's connection states, in its own order.
    enum class State { New, Connecting, Connected, Disconnected, Failed, Closed };

    struct Options
    {
        // Send the source (a GStreamer description such as "autoaudiosrc")
        // or receive into the sink (such as "autoaudiosink").
        bool send = false;
        QString source;
        QString sink;
        GstIceServers iceServers;
    };

    explicit WebrtcLink(Options options, QObject *parent = nullptr);
    ~WebrtcLink() override;

    // Builds the pipeline and sets it playing; the offer follows. Throws
    // TalkVoiceException noMic when the source cannot be built or opened, and
    // network when webrtcbin cannot be made.
    void open();
    // Silences the sent audio without touching the connection.
    void setMuted(bool muted);
    bool muted() const { return m_muted; }
    // The local description as now set (with the candidates gathered so far);
    // empty before the offer.
    QString localSdp() const;
    bool offered() const { return m_offered; }
    bool gathered() const { return m_gathered; }
    State state() const { return m_state; }
    // Takes the server's answer; false when it is not SDP.
    bool setRemoteAnswer(const QString &sdp);
    // Audio buffers that reached the sink of a receiving link.
    qint64 heardBuffers() const;
    // Ends the pipeline; nothing is reported afterwards.
    void close();

Q_SIGNALS:
    void offerMade();
    void gatheringComplete();
    void stateChanged(qv::WebrtcLink::State state);
    void failed(QString reason);

public:
    // What webrtcbin's threads share with the link.
    struct Relay;

private:
    friend struct LinkCallbacks;

    void onOffer();
    void onGathered();
    void onState(int state);

    Options m_options;
    std::shared_ptr<Relay> m_relay;
    _GstElement *m_pipeline = nullptr;
    _GstElement *m_webrtc = nullptr;
    _GstElement *m_volume = nullptr;
    bool m_muted = false;
    bool m_offered = false;
    bool m_gathered = false;
    State m_state = State::New;
};

} // namespace qv
