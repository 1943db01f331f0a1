/*
 * Refreshes by key: the two lists through `refreshHeld`, the requests kept by id through
 * `refreshFamily`.
 */
#include "features/student_videos/refresh_student_videos.h"

#include "data/data_providers.h"

namespace qv {

void refreshStudentVideos(DataProviders &data)
{
    data.refreshHeld(QStringLiteral("myVideoRequests"));
    data.refreshFamily(QStringLiteral("myVideoRequest"));
    data.refreshHeld(QStringLiteral("myLectures"));
}

} // namespace qv
