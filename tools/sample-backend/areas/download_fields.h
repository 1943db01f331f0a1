#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace qv::sample {

class CourseRun;
class Schema;

// Offline copies of lesson videos: the renditions a video may be downloaded
// in (only videos whose record says "downloadAllowed": true have any), and
// the download itself: the AES-128 rendition of the sample lesson (made at
// build time under media/offline/) with absolute segment addresses on
// `baseUrl` and its content key in base64.
void addDownloadFields(
    Schema &schema, const std::shared_ptr<CourseRun> &run, std::function<QString()> baseUrl);

} // namespace qv::sample
