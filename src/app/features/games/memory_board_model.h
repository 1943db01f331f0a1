#pragma once

#include "features/games/game_board_model.h"
#include "features/games/game_faces.h"

#include <QList>

#include <memory>

namespace qv {

class LiveTestTimer;

// One memory card as drawn.
class MemoryCardItem
{
    Q_GADGET
    QML_VALUE_TYPE(memoryCard)
    // The card shows its face.
    Q_PROPERTY(bool up MEMBER up CONSTANT)
    // The card belongs to a found pair.
    Q_PROPERTY(bool matched MEMBER matched CONSTANT)
    Q_PROPERTY(qv::GameFaceItem face MEMBER face CONSTANT)

public:
    bool up = false;
    bool matched = false;
    GameFaceItem face;

    bool operator==(const MemoryCardItem &) const = default;
};

// The memory board: the cards in grid order. A flip that counts clicks (a
// found pair sounds right); a mismatch shows both faces for 750 ms, during
// which every flip is ignored, then turns them down.
class MemoryBoardModel : public qv::GameBoardModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qv::MemoryCardItem> cards READ cards NOTIFY changed)

public:
    static constexpr qint64 mismatchMs = 750;

    using GameBoardModel::GameBoardModel;
    ~MemoryBoardModel() override;

    QList<MemoryCardItem> cards() const;

    // The student taps card `index`.
    Q_INVOKABLE void tap(int index);
    // The side of a card in a space of `width` × `height`.
    Q_INVOKABLE double cardSide(double width, double height) const;
    // How many cards of that side a row of `width` holds.
    Q_INVOKABLE int perRow(double width, double side) const;

protected:
    void attached() override;

private:
    std::unique_ptr<LiveTestTimer> m_hideTimer;
    QList<GameFaceItem> m_faces;
};

} // namespace qv
