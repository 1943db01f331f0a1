#pragma once

#include <QByteArray>

#include <atomic>
#include <memory>

typedef struct _GstElement GstElement;

namespace qv::sample {

struct WebrtcAnswerShared;

// One answered SDP offer on loopback: its own `webrtcbin`, kept running
// until this object goes. An offer that only sends is heard and its audio
// buffers counted into `heard`; an offer that only receives is played a
// 440 Hz tone. `answer` blocks (for the gathering of candidates, 3 s at
// most), so a server calls it away from the thread that serves requests;
// the object may be destroyed on any thread.
class WebrtcAnswer
{
public:
    explicit WebrtcAnswer(std::shared_ptr<std::atomic<qint64>> heard);
    ~WebrtcAnswer();
    WebrtcAnswer(const WebrtcAnswer &) = delete;
    WebrtcAnswer &operator=(const WebrtcAnswer &) = delete;

    // Starts GStreamer once for the process; false when it cannot start.
    static bool initialise();

    // The answer to `offerText` with its gathered candidates; empty when
    // the offer cannot be answered. Called once.
    QByteArray answer(const QByteArray &offerText);

private:
    GstElement *m_pipeline = nullptr;
    std::shared_ptr<WebrtcAnswerShared> m_shared;
};

} // namespace qv::sample
