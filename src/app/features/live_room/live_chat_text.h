#pragma once

#include <QString>
#include <QStringView>

// How long a message of the live chat may be. The limit counts characters as
// a reader sees them (a letter with its marks, a whole emoji), the same in
// the field that counts as the student types and in the cut before sending,
// so a cut never splits a character.
namespace qv {

inline constexpr qsizetype liveChatLimit = 300;

// The characters of `text`.
qsizetype liveChatLength(QStringView text);
// The first `limit` characters of `text`.
QString liveChatHead(const QString &text, qsizetype limit = liveChatLimit);

} // namespace qv
