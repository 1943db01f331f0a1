#pragma once

namespace qv {

// The two interface languages. Kit texts and formats take it explicitly so
// that a caller (or a test) can ask for either one.
enum class Language { English, Hindi };

// The language of the running interface: Hindi when the default locale is
// Hindi, English otherwise.
Language currentLanguage();

} // namespace qv
