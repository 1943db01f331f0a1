#pragma once

#include <QString>

#include <functional>

class QHttpServer;

namespace qv::sample {

class Schema;
class World;
class VideoPartStore;

// The part-by-part upload of a student's video, with a loopback object store
// on the backend's own server. The uploads held open come from the sample
// data (studentVideos.<student>.uploads: the video record, its request,
// partSize and partCount).
//
//   Quorvel_tutorStudentVideoUploadParts(videoId, numbers)
//       addresses for those parts of an open upload of the caller's, valid
//       for 15 minutes: "/storage/video-parts/<videoId>/<n>?expires=…&signature=…"
//   Quorvel_tutorCompleteStudentVideoUpload(videoId, parts: [{number, eTag}])
//       joins the parts when every one is stored with that ETag; the video is
//       then being prepared
//   Quorvel_tutorAbortStudentVideoUpload(videoId)
//       drops the upload and its parts
//   PUT /storage/video-parts/<videoId>/<n>?expires=…&signature=…
//       takes the part's bytes without a token; 200 with a quoted ETag, 403
//       for a lapsed or wrong signature, 404 for an upload that is not open
//       or a part number outside it
void addVideoUploadFields(
    Schema &schema, World &world, VideoPartStore &parts, std::function<QString()> baseUrl);
void addVideoPartRoutes(QHttpServer &server, VideoPartStore &parts);

// The open uploads and their stored parts, for the run.
class VideoPartStore
{
public:
    explicit VideoPartStore(World &world);
    ~VideoPartStore();
    VideoPartStore(const VideoPartStore &) = delete;
    VideoPartStore &operator=(const VideoPartStore &) = delete;

    struct State;
    State &state() { return *m_state; }

private:
    State *m_state;
};

} // namespace qv::sample
