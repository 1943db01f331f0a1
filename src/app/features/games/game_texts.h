#pragma once

#include "api/game_models.h"
#include "ui/kit_language.h"

#include <QString>

namespace qv {

// The name and one-line description of each game kind, made when read so
// that they follow a language switch. Every screen that names a game takes
// the name from here.
struct GameTexts
{
    // "Memory Match", "Schulte Grid", …
    static QString title(GameKind kind, Language language = currentLanguage());
    // "Turn two cards at a time and find every pair.", …
    static QString about(GameKind kind, Language language = currentLanguage());
};

} // namespace qv
