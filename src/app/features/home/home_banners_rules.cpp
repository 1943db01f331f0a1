/*
 * Wraps the carousel's page number, giving 0 when there are no pages.
 */
#include "features/home/home_banners_rules.h"

namespace qv::home {

int nextBannerPage(int current, int count)
{
    if (count <= 0)
        return 0;
    return (current + 1) % count;
}

} // namespace qv::home
