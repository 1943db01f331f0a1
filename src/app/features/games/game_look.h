#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>

namespace qv {

// The colours of the game player and its boards, for QML as the singleton
// `GameLook`. The boards sit on the hosts' dark pages.
class GameLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Numbers and keys on white tiles.
    Q_PROPERTY(QColor navy MEMBER m_navy CONSTANT)
    // Texts on a face.
    Q_PROPERTY(QColor ink MEMBER m_ink CONSTANT)
    // A picture that did not load.
    Q_PROPERTY(QColor grey MEMBER m_grey CONSTANT)
    // The time bar, the odd card's group, a found pair's edge.
    Q_PROPERTY(QColor aqua MEMBER m_aqua CONSTANT)
    // The score, a pattern's "?", a run of right answers.
    Q_PROPERTY(QColor amber MEMBER m_amber CONSTANT)
    // Time running out, a wrong Schulte tap.
    Q_PROPERTY(QColor coral MEMBER m_coral CONSTANT)
    // A right or wrong answer's mark, and its tile.
    Q_PROPERTY(QColor right MEMBER m_right CONSTANT)
    Q_PROPERTY(QColor wrong MEMBER m_wrong CONSTANT)
    Q_PROPERTY(QColor rightSoft MEMBER m_rightSoft CONSTANT)
    Q_PROPERTY(QColor wrongSoft MEMBER m_wrongSoft CONSTANT)
    // The quick-maths card after a right or wrong answer.
    Q_PROPERTY(QColor rightFlash MEMBER m_rightFlash CONSTANT)
    Q_PROPERTY(QColor wrongFlash MEMBER m_wrongFlash CONSTANT)
    // A Schulte number already found.
    Q_PROPERTY(QColor found MEMBER m_found CONSTANT)
    // A key held down.
    Q_PROPERTY(QColor keyPressed MEMBER m_keyPressed CONSTANT)
    // A memory card's back, top to bottom.
    Q_PROPERTY(QColor cardBackFrom MEMBER m_cardBackFrom CONSTANT)
    Q_PROPERTY(QColor cardBackTo MEMBER m_cardBackTo CONSTANT)
    // The breathing circle, centre to edge, and its glow.
    Q_PROPERTY(QColor breathFrom MEMBER m_breathFrom CONSTANT)
    Q_PROPERTY(QColor breathTo MEMBER m_breathTo CONSTANT)
    Q_PROPERTY(QColor breathGlow MEMBER m_breathGlow CONSTANT)
    // The brain-break play page's ground, top to bottom.
    Q_PROPERTY(QColor groundTop MEMBER m_groundTop CONSTANT)
    Q_PROPERTY(QColor groundMiddle MEMBER m_groundMiddle CONSTANT)
    Q_PROPERTY(QColor groundBottom MEMBER m_groundBottom CONSTANT)

public:
    using QObject::QObject;

private:
    QColor m_navy{0xFF0D0D54};
    QColor m_ink{0xFF26233F};
    QColor m_grey{0xFF6D6A7B};
    QColor m_aqua{0xFF80EDE8};
    QColor m_amber{0xFFF4B740};
    QColor m_coral{0xFFFF7E6B};
    QColor m_right{0xFF17795C};
    QColor m_wrong{0xFFC4342A};
    QColor m_rightSoft{0xFFDDF3EA};
    QColor m_wrongSoft{0xFFFBE4E1};
    QColor m_rightFlash{QColor::fromRgba(0x8017795C)};
    QColor m_wrongFlash{QColor::fromRgba(0x80C4342A)};
    QColor m_found{QColor::fromRgba(0x5980EDE8)};
    QColor m_keyPressed{0xFFE6E4F2};
    QColor m_cardBackFrom{0xFF6A5ACD};
    QColor m_cardBackTo{0xFF1B9BC0};
    QColor m_breathFrom{QColor::fromRgba(0xE680EDE8)};
    QColor m_breathTo{QColor::fromRgba(0x8C1B9BC0)};
    QColor m_breathGlow{QColor::fromRgba(0x5980EDE8)};
    QColor m_groundTop{0xFF0F1A3D};
    QColor m_groundMiddle{0xFF2E2A78};
    QColor m_groundBottom{0xFF4B4775};
};

} // namespace qv
