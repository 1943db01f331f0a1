#pragma once

#include "features/games/game_board_model.h"

#include <memory>

namespace qv {

class LiveTestTimer;

// The quick-maths board: the current sum with what has been typed, the run
// of right answers, and the keypad's keys. An answer is submitted once it is
// as long as the right one (a minus sign counts); the sum's card flashes
// green or red for 350 ms.
class QuickMathBoardModel : public qv::GameBoardModel
{
    Q_OBJECT
    QML_ELEMENT
    // "12 ÷ 4 = 3", with "?" after " = " until something is typed.
    Q_PROPERTY(QString line READ line NOTIFY changed)
    Q_PROPERTY(int streak READ streak NOTIFY changed)
    // "right", "wrong" or "" while the card does not flash.
    Q_PROPERTY(QString flash READ flash NOTIFY changed)

public:
    static constexpr qint64 flashMs = 350;

    using GameBoardModel::GameBoardModel;
    ~QuickMathBoardModel() override;

    QString line() const;
    int streak() const;
    QString flash() const;

    // A digit key, 0 to 9.
    Q_INVOKABLE void digit(int digit);
    // The minus key: starts a negative answer.
    Q_INVOKABLE void minus();
    // The backspace key.
    Q_INVOKABLE void back();

protected:
    void attached() override;

private:
    std::unique_ptr<LiveTestTimer> m_flashTimer;
    std::optional<bool> m_flash;
};

} // namespace qv
