#pragma once

#include <chrono>

typedef struct _GstElement GstElement;

namespace qv {

// Stops a pipeline that is no longer wanted and lets it go, on a thread of
// its own. Stopping joins the pipeline's streaming threads, and the HLS
// demuxer's download thread can fail to wake for that (it waits on a
// connection that never answers): done on the caller's thread, that would
// freeze the window for good. Takes the caller's reference. Whatever the
// pipeline calls back must already lead nowhere.
void stopPipelineAside(GstElement *pipeline);

// Waits until every pipeline handed over has stopped, or `limit` has
// passed: whether they all have. The app waits a little as it quits, so
// that the decoders and connections close cleanly.
bool waitForStoppedPipelines(std::chrono::milliseconds limit);

} // namespace qv
