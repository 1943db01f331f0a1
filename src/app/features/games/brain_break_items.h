#pragma once

#include <QColor>
#include <QQmlEngine>
#include <QString>

namespace qv {

// One game tile of the brain-break hub, its texts in the language of the
// moment.
struct BrainBreakGameItem
{
    Q_GADGET
    QML_VALUE_TYPE(brainBreakGame)
    // The game's API name ("MEMORY_MATCH").
    Q_PROPERTY(QString game MEMBER game CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString about MEMBER about CONSTANT)
    // "No best yet" or "🏅 Best 640" for a scored game; "" for a relax game.
    Q_PROPERTY(QString bestLine MEMBER bestLine CONSTANT)
    Q_PROPERTY(bool hasBest MEMBER hasBest CONSTANT)
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT)
    // A Material icon name and the tile's accent.
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)

public:
    QString game;
    QString title;
    QString about;
    QString bestLine;
    bool hasBest = false;
    bool enabled = false;
    QString icon;
    QColor accent;

    friend bool operator==(const BrainBreakGameItem &, const BrainBreakGameItem &) = default;
};

// One choice of the card sets of a game; the first, with no id and no name,
// is the game's own icons and shapes.
struct BrainBreakSetItem
{
    Q_GADGET
    QML_VALUE_TYPE(brainBreakSet)
    Q_PROPERTY(QString setId MEMBER setId CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    // The name reads right to left.
    Q_PROPERTY(bool rightToLeft MEMBER rightToLeft CONSTANT)

public:
    QString setId;
    QString name;
    bool rightToLeft = false;

    friend bool operator==(const BrainBreakSetItem &, const BrainBreakSetItem &) = default;
};

} // namespace qv
