#pragma once

namespace qv {

class DataProviders;

// Asks the video requests (the list and every single request a screen
// holds) and the lecture requests again: after the student stops an upload
// or acts on a video, and when an upload ends.
void refreshStudentVideos(DataProviders &data);

} // namespace qv
