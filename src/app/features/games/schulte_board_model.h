#pragma once

#include "features/games/game_board_model.h"

#include <QList>

#include <memory>

namespace qv {

class LiveTestTimer;

// The Schulte table: its numbers in reading order and the number to find.
// A tap that finds the number clicks; any other tap (a wrong number, a cell
// already found, a double tap) flashes the tapped cell for 300 ms.
class SchulteBoardModel : public qv::GameBoardModel
{
    Q_OBJECT
    QML_ELEMENT
    // Columns (and rows) of the grid.
    Q_PROPERTY(int size READ size NOTIFY changed)
    Q_PROPERTY(QList<int> cells READ cells NOTIFY changed)
    // The number to find; the number of cells once all are found.
    Q_PROPERTY(int next READ next NOTIFY changed)
    // The position of the cell that flashes, or -1.
    Q_PROPERTY(int flash READ flash NOTIFY changed)

public:
    static constexpr qint64 flashMs = 300;

    using GameBoardModel::GameBoardModel;
    ~SchulteBoardModel() override;

    int size() const;
    QList<int> cells() const;
    int next() const;
    int flash() const { return m_flash; }

    // The student taps the cell at `position`.
    Q_INVOKABLE void tap(int position);
    // The side of a cell in a grid of `width` × `height`.
    Q_INVOKABLE double cellSide(double width, double height) const;

protected:
    void attached() override;

private:
    std::unique_ptr<LiveTestTimer> m_flashTimer;
    int m_flash = -1;
};

} // namespace qv
