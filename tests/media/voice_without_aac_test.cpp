#include "await_task.h"
#include "media/media_errors.h"
#include "media/voice_recorder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using qvtest::awaitTask;

namespace {

// Every AAC encoder GStreamer knows is ranked out before it starts, as on a
// machine that has none.
const bool g_withoutAac = [] {
    qputenv("GST_PLUGIN_FEATURE_RANK", "voaacenc:NONE,avenc_aac:NONE,fdkaacenc:NONE,faac:NONE");
    return true;
}();

TEST(VoiceRecordingWithoutAac, StartFailsAndLeavesNothingBehind)
{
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
