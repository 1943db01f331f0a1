#pragma once

#include <QString>

// The chat room's bars: what the composer's row ends with and how much it
// holds.
namespace qv {

// The composer takes at most this many characters, counted as a reader sees
// them (a letter with its marks, a whole emoji), and shows no counter.
inline constexpr qsizetype chatInputLimit = 2000;

// `text` cut to `chatInputLimit` characters, never inside one.
QString clippedChatInput(const QString &text);

// The button that ends the composer's row: the camera while nothing would be
// sent (the trimmed text is empty and no file waits) and nothing is being
// sent, otherwise the send button.
enum class ComposerEnd { Camera, Send };
ComposerEnd composerEnd(const QString &input, bool filePending, bool sending);

} // namespace qv
