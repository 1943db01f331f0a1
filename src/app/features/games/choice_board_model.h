#pragma once

#include "features/games/game_board_model.h"
#include "features/games/game_faces.h"

#include <QList>

#include <memory>

namespace qv {

class LiveTestTimer;

// One option or pattern tile of a choice board: a number, or a face.
class ChoiceTileItem
{
    Q_GADGET
    QML_VALUE_TYPE(choiceTile)
    Q_PROPERTY(bool isNumber MEMBER isNumber CONSTANT)
    Q_PROPERTY(QString number MEMBER number CONSTANT)
    Q_PROPERTY(qv::GameFaceItem face MEMBER face CONSTANT)

public:
    bool isNumber = false;
    QString number;
    GameFaceItem face;

    bool operator==(const ChoiceTileItem &) const = default;
};

// The odd-one-out and pattern boards: the current item's options (and a
// pattern's sequence), and the answer flow. A pick is answered at once and
// shown for 280 ms when right or 420 ms when wrong; meanwhile every other
// pick is ignored; then the next item shows and the player hears of it.
class ChoiceBoardModel : public qv::GameBoardModel
{
    Q_OBJECT
    QML_ELEMENT
    // Position of the item shown; the options grid starts afresh with each.
    Q_PROPERTY(int item READ item NOTIFY changed)
    // Every item is answered: the board shows nothing.
    Q_PROPERTY(bool finished READ finished NOTIFY changed)
    Q_PROPERTY(QList<qv::ChoiceTileItem> options READ options NOTIFY changed)
    // A pattern's shown sequence; empty on the odd-one-out board.
    Q_PROPERTY(QList<qv::ChoiceTileItem> sequence READ sequence NOTIFY changed)
    // What sets the odd card apart, shown while an answer shows.
    Q_PROPERTY(QString oddGroup READ oddGroup NOTIFY changed)
    // The option whose answer shows, or -1; and whether it was right.
    Q_PROPERTY(int revealed READ revealed NOTIFY changed)
    Q_PROPERTY(bool revealedRight READ revealedRight NOTIFY changed)

public:
    static constexpr qint64 rightRevealMs = 280;
    static constexpr qint64 wrongRevealMs = 420;

    using GameBoardModel::GameBoardModel;
    ~ChoiceBoardModel() override;

    int item() const { return m_item; }
    bool finished() const;
    QList<ChoiceTileItem> options() const;
    QList<ChoiceTileItem> sequence() const;
    QString oddGroup() const;
    int revealed() const { return m_revealed; }
    bool revealedRight() const { return m_right; }

    // The student picks option `option` of the current item.
    Q_INVOKABLE void pick(int option);

protected:
    void attached() override;

private:
    void endReveal();

    std::unique_ptr<LiveTestTimer> m_revealTimer;
    int m_item = 0;
    int m_revealed = -1;
    bool m_right = false;
};

} // namespace qv
