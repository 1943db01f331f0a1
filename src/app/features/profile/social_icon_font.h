#pragma once

#include <QString>

namespace qv {

// Font Awesome Free's two sets that the social links draw by code point.
enum class SocialIconSet { Brands, Solid };

// The family of `set`, its font file (installed by the setup step) loaded on
// the first call; empty, and logged, when the file is missing.
QString socialIconFamily(SocialIconSet set);

} // namespace qv
