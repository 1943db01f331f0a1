#pragma once

#include "ui/kit_language.h"

#include <QString>

#include <optional>

namespace qv {

// The most likes a count shows after a local change.
inline constexpr qint64 shortLikesMost = 1'073'741'824;

// A caption this long or shorter shows whole in two lines' worth of text;
// a longer one offers "more" while closed.
inline constexpr qsizetype shortCaptionShortest = 90;
bool shortCaptionHasMore(const std::optional<QString> &caption);

// The count after the student's own like (`liked`) or unlike, kept in range.
qint64 shortLikesAfter(qint64 likes, bool liked);

// What a short's share passes on: the lead line naming `author`, a blank
// line, then the server's text with its link unless the text already holds
// it; trimmed as a whole.
QString shortShareMessage(
    const QString &text, const std::optional<QString> &link, const QString &author, Language language);
// The share's subject line.
QString shortShareSubject(Language language);

// Where the moving watermark stands after `index`: the next of the seven
// places, round and round.
int shortNextMark(int index);

} // namespace qv
