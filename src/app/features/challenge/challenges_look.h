#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>

namespace qv {

// The challenges' own colours for QML (`ChallengeLook`): the dark backdrop
// (navy, deep violet, violet), the gold of a won prize, and the colours that
// tell a challenge's or a prize's state.
class ChallengeLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor navy MEMBER m_navy CONSTANT)
    Q_PROPERTY(QColor deepViolet MEMBER m_deepViolet CONSTANT)
    Q_PROPERTY(QColor violet MEMBER m_violet CONSTANT)
    // The gold gradient, left to right.
    Q_PROPERTY(QColor gold MEMBER m_gold CONSTANT)
    Q_PROPERTY(QColor goldLight MEMBER m_goldLight CONSTANT)
    // A running challenge, and one that is not.
    Q_PROPERTY(QColor running MEMBER m_running CONSTANT)
    Q_PROPERTY(QColor idle MEMBER m_idle CONSTANT)
    // The coupon code's box and the rewards page.
    Q_PROPERTY(QColor codeBox MEMBER m_codeBox CONSTANT)
    Q_PROPERTY(QColor page MEMBER m_page CONSTANT)

public:
    using QObject::QObject;

private:
    QColor m_navy{QColor::fromRgba(0xFF0D0D54)};
    QColor m_deepViolet{QColor::fromRgba(0xFF2B1F86)};
    QColor m_violet{QColor::fromRgba(0xFF6A5ACD)};
    QColor m_gold{QColor::fromRgba(0xFFF4B740)};
    QColor m_goldLight{QColor::fromRgba(0xFFFFD877)};
    QColor m_running{QColor::fromRgba(0xFF17795C)};
    QColor m_idle{QColor::fromRgba(0xFF6D6A7B)};
    QColor m_codeBox{QColor::fromRgba(0xFFEEEBFA)};
    QColor m_page{QColor::fromRgba(0xFFF7F6FA)};
};

} // namespace qv
