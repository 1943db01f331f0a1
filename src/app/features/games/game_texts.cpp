/*
 * Holds the English title and description of each game kind and translates them when asked. The
 * table keeps untranslated literals, marked with QT_TRANSLATE_NOOP so that the translation tools
 * collect them. Both lookups pick a row by kind and hand its literal, with the language, to
 * textIn(), so nothing translated is stored here.
 */
#include "features/games/game_texts.h"

namespace qv {

namespace {

struct GameTextSource
{
    const char *title;
    const char *about;
};

// In the order of GameKind.
constexpr GameTextSource kGameTextSources[] = {
    {QT_TRANSLATE_NOOP("qv::GameTexts", "Memory Match"),
        QT_TRANSLATE_NOOP("qv::GameTexts", "Turn two cards at a time and find every pair.")},
    {QT_TRANSLATE_NOOP("qv::GameTexts", "Schulte Grid"),
        QT_TRANSLATE_NOOP("qv::GameTexts", "Tap the numbers in order, as fast as you can.")},
    {QT_TRANSLATE_NOOP("qv::GameTexts", "Quick Math"),
        QT_TRANSLATE_NOOP("qv::GameTexts", "Solve as many sums as you can — keep a streak.")},
    {QT_TRANSLATE_NOOP("qv::GameTexts", "Pattern Logic"),
        QT_TRANSLATE_NOOP("qv::GameTexts", "What comes next in the sequence?")},
    {QT_TRANSLATE_NOOP("qv::GameTexts", "Odd One Out"),
        QT_TRANSLATE_NOOP("qv::GameTexts", "Spot the one that is different.")},
    {QT_TRANSLATE_NOOP("qv::GameTexts", "Breathing"),
        QT_TRANSLATE_NOOP("qv::GameTexts", "Box breathing, 4-4-4-4, to calm down.")},
    {QT_TRANSLATE_NOOP("qv::GameTexts", "Bubble Pop"),
        QT_TRANSLATE_NOOP("qv::GameTexts", "Pop floating bubbles. No score, just calm.")},
};

// The enum value is the index and is not range-checked, so a kind added or moved in GameKind needs
// its row at the same place in the table.
const GameTextSource &gameTextSourceOf(GameKind kind)
{
    return kGameTextSources[static_cast<int>(kind)];
}

} // namespace

QString GameTexts::title(GameKind kind, Language language)
{
    // The context must equal the one given to QT_TRANSLATE_NOOP above, or the lookup finds no
    // translation.
    return textIn(language, "qv::GameTexts", gameTextSourceOf(kind).title);
}

QString GameTexts::about(GameKind kind, Language language)
{
    return textIn(language, "qv::GameTexts", gameTextSourceOf(kind).about);
}

} // namespace qv
