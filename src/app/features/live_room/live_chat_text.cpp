#include "features/live_room/live_chat_text.h"

#include <QTextBoundaryFinder>

namespace qv {

namespace {

// Calls `step` with the end of each character of `text` until it says stop.
template<typename Step>
void forEachCharacterEnd(const QString &text, Step step)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype next = characters.toNextBoundary(); next > 0; next = characters.toNextBoundary()) {
        // After some letters the finder also reports the middle of a
        // surrogate pair; no character ends there.
        if (next < text.size() && text[next].isLowSurrogate())
            continue;
        if (!step(next))
            return;
    }
}

} // namespace

qsizetype liveChatLength(QStringView text)
{
    const QString copy = text.toString();
    qsizetype count = 0;
    forEachCharacterEnd(copy, [&count](qsizetype) {
        ++count;
        return true;
    });
    return count;
}

QString liveChatHead(const QString &text, qsizetype limit)
{
    qsizetype count = 0;
    qsizetype end = 0;
    forEachCharacterEnd(text, [&](qsizetype next) {
        if (count == limit)
            return false;
        ++count;
        end = next;
        return true;
    });
    return text.left(end);
}

} // namespace qv
