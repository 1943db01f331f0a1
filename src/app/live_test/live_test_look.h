#pragma once

#include "ui/palette.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>

namespace qv {

// The live test's night colours for its views (`LiveTestLook` in QML): its
// overlay, panel and banner show over any page, so they keep their own look.
class LiveTestLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor night MEMBER m_night CONSTANT)
    Q_PROPERTY(QColor deep MEMBER m_deep CONSTANT)
    Q_PROPERTY(QColor teal MEMBER m_teal CONSTANT)
    Q_PROPERTY(QColor amber MEMBER m_amber CONSTANT)
    Q_PROPERTY(QColor coral MEMBER m_coral CONSTANT)
    Q_PROPERTY(QColor violet MEMBER m_violet CONSTANT)
    Q_PROPERTY(QColor ocean MEMBER m_ocean CONSTANT)
    Q_PROPERTY(QColor red MEMBER m_red CONSTANT)
    Q_PROPERTY(QColor green MEMBER m_green CONSTANT)
    Q_PROPERTY(QColor greenFill MEMBER m_greenFill CONSTANT)
    Q_PROPERTY(QColor pink MEMBER m_pink CONSTANT)

public:
    using QObject::QObject;

private:
    QColor m_night{palette::liveTestNight};
    QColor m_deep{palette::liveTestDeep};
    QColor m_teal{palette::liveTestTeal};
    QColor m_amber{palette::liveTestAmber};
    QColor m_coral{palette::liveTestCoral};
    QColor m_violet{palette::liveTestViolet};
    QColor m_ocean{palette::liveTestOcean};
    QColor m_red{palette::liveTestRed};
    QColor m_green{palette::liveTestGreen};
    QColor m_greenFill{palette::liveTestGreenFill};
    QColor m_pink{palette::liveTestPink};
};

} // namespace qv
