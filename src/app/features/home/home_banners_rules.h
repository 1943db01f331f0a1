#pragma once

// The home banners' carousel.
namespace qv::home {

// The page after `current` of `count`, from the last back to the first.
int nextBannerPage(int current, int count);

} // namespace qv::home
