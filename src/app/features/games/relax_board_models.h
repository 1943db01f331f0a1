#pragma once

#include "features/games/bubble_field.h"
#include "features/games/game_board_model.h"

#include <QColor>
#include <QList>

#include <optional>

namespace qv {

// The breathing view: the phase at the round's clock, the seconds left in
// it and how full the breath is. Each new phase after the first gives a
// light tick (and a click unless muted).
class BreathingModel : public qv::GameBoardModel
{
    Q_OBJECT
    QML_ELEMENT
    // "inhale", "holdIn", "exhale" or "holdOut".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    // 4, 3, 2, 1.
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY changed)
    // The circle's scale: 0.45 empty to 1 full, eased in and out.
    Q_PROPERTY(double scale READ scale NOTIFY changed)

public:
    using GameBoardModel::GameBoardModel;

    QString phase() const;
    int secondsLeft() const;
    double scale() const;

protected:
    void attached() override;

private:
    void frame();

    std::optional<int> m_phase;
};

// One bubble as drawn.
class BubbleItem
{
    Q_GADGET
    QML_VALUE_TYPE(bubble)
    Q_PROPERTY(int id MEMBER id CONSTANT)
    // Its centre across the field, 0 to 1.
    Q_PROPERTY(double x MEMBER x CONSTANT)
    // How far it has risen: 0 centred on the bottom edge, 1 just gone over
    // the top.
    Q_PROPERTY(double rise MEMBER rise CONSTANT)
    // Its radius.
    Q_PROPERTY(double size MEMBER size CONSTANT)
    Q_PROPERTY(QColor colour MEMBER colour CONSTANT)

public:
    int id = 0;
    double x = 0;
    double rise = 0;
    double size = 0;
    QColor colour;

    bool operator==(const BubbleItem &) const = default;
};

// The bubble view: the field, seeded with the round's seed, aged at every
// frame. A pop that counts gives a light tick (and a click unless muted).
class BubbleModel : public qv::GameBoardModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qv::BubbleItem> bubbles READ bubbles NOTIFY changed)
    Q_PROPERTY(int popped READ popped NOTIFY changed)

public:
    using GameBoardModel::GameBoardModel;
    ~BubbleModel() override;

    QList<BubbleItem> bubbles() const;
    int popped() const { return m_field ? int(m_field->popped()) : 0; }

    // A touch went down on bubble `id`.
    Q_INVOKABLE void pop(int id);

protected:
    void attached() override;

private:
    void frame();

    std::optional<BubbleField> m_field;
    qint64 m_shownAt = 0;
};

} // namespace qv
