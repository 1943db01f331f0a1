#pragma once

#include <QString>

namespace qv {

// The two interface languages. Kit texts and formats take it explicitly so
// that a caller (or a test) can ask for either one.
enum class Language { English, Hindi };

// The language of the running interface: Hindi when the default locale is
// Hindi, English otherwise.
Language currentLanguage();

// The language of a code as QML passes it ("hi" is Hindi, anything else
// English), and back.
Language languageNamed(const QString &code);
QString languageCode(Language language);

// A text of the app in `language`: English is the source text itself, Hindi
// its translation (context and comment as QT_TRANSLATE_NOOP3 marked them).
QString textIn(Language language, const char *context, const char *source, const char *comment = nullptr);

// A source text with the comment that tells its translator how it is used,
// as QT_TRANSLATE_NOOP3 marks it, for tables of texts.
struct SourceText
{
    const char *text;
    const char *comment;
};

// `source` in `language`, from the translations of `context`.
QString textIn(Language language, const char *context, const SourceText &source);

} // namespace qv
