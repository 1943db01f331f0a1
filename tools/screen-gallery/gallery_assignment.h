#pragma once

#include "screen_walk.h"

#include <memory>

namespace qv {
class MediaPicker;
class VoiceRecorder;
} // namespace qv

// The assignment page as the sample student sees it: a checked IELTS task
// with its bands, a checked hand-in with marks and a checked copy, one sent
// back to redo, the answer form with three pages, and a spoken answer while
// it prepares and while it records.
QList<ScreenShot> assignmentShots();

// What the walk's app picks and records with: a photo of a page drawn on
// the spot and a small PDF in turn, and the recorder on GStreamer's test
// tone.
qv::MediaPicker &galleryAnswerPicker();
std::shared_ptr<qv::VoiceRecorder> galleryVoiceRecorder();
