/*
 * Shuts pipelines down on detached threads and counts the unfinished ones, so that a quitting app
 * can wait for them. The caller's thread raises the count and the stopping thread lowers it when
 * its pipeline is released, both under one lock. The condition variable wakes whoever waits for
 * the count to reach zero.
 */
#include "media/video/pipeline_stopper.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <gst/gst.h>

#include <condition_variable>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace qv {

Q_LOGGING_CATEGORY(lcPipelineStopper, "qv.video.stopper")

namespace {

struct Stopping
{
    std::mutex lock;
    std::condition_variable done;
    int pending = 0;
};

Stopping &stopping()
{
    // Never destroyed: a thread may still be stopping a pipeline as the
    // process exits.
    static auto *shared = new Stopping;
    return *shared;
}

void waitAsTheAppQuits()
{
    if (!waitForStoppedPipelines(2s))
        qCWarning(lcPipelineStopper) << "A video pipeline did not stop in time";
}

} // namespace

void stopPipelineAside(GstElement *pipeline)
{
    if (!pipeline)
        return;
    static std::once_flag registered;
    // The wait at exit is registered once, with the first pipeline handed over.
    std::call_once(registered, [] { qAddPostRoutine(waitAsTheAppQuits); });
    Stopping &all = stopping();
    {
        const std::lock_guard hold(all.lock);
        // Counted before the thread exists. Otherwise a wait that begins right after this call
        // could find zero and return too early.
        ++all.pending;
    }
    std::thread([pipeline, &all] {
        gst_element_set_state(pipeline, GST_STATE_NULL);
        // The bus comes with a reference of its own, which has to be released besides the caller's
        // reference to the pipeline.
        GstBus *bus = gst_element_get_bus(pipeline);
        gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
        gst_object_unref(bus);
        gst_object_unref(pipeline);
        const std::lock_guard hold(all.lock);
        --all.pending;
        all.done.notify_all();
    }).detach();
}

bool waitForStoppedPipelines(std::chrono::milliseconds limit)
{
    Stopping &all = stopping();
    std::unique_lock hold(all.lock);
    // The count is checked before sleeping, so with nothing pending this returns true at once.
    return all.done.wait_for(hold, limit, [&all] { return all.pending == 0; });
}

} // namespace qv
