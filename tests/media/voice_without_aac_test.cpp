#include "await_task.h"
#include "media/media_errors.h"
#include "media/voice_recorder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gst/gst.h>
#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using qvtest::awaitTask;

namespace {

TEST(VoiceRecordingWithoutAac, StartFailsAndLeavesNothingBehind)
{
    // Every AAC encoder GStreamer knows is ranked out before it starts, as on
    // a machine that has none; the ranks are read once, when GStreamer starts,
    // so this needs a process of its own (as CTest runs every case).
    if (gst_is_initialized())
        GTEST_SKIP() << "GStreamer started earlier in this process; run this case alone";
    qputenv("GST_PLUGIN_FEATURE_RANK", "voaacenc:NONE,avenc_aac:NONE,fdkaacenc:NONE,faac:NONE");
    QTemporaryDir root;
    DeviceVoiceRecorder recorder({root.path(), {}, u"audiotestsrc is-live=true"_s});
    EXPECT_EQ(DeviceVoiceRecorder::aacEncoder(), QString());
    try {
        awaitTask(recorder.start());
        ADD_FAILURE() << "recording started without an AAC encoder";
    } catch (const MediaDeviceFailure &failure) {
        EXPECT_EQ(failure.description(), u"No AAC encoder is installed."_s);
    }
    EXPECT_EQ(awaitTask(recorder.stop()), std::nullopt);
    EXPECT_TRUE(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
