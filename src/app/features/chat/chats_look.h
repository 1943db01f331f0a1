#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>

namespace qv {

// The colours of the chat screens, for QML as the singleton `ChatsLook`.
class ChatsLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // New-chat button, unread badge and time, typing line, Accept.
    Q_PROPERTY(QColor accent MEMBER m_accent CONSTANT)
    // A muted chat's badge, ended chats' pills.
    Q_PROPERTY(QColor mutedGrey MEMBER m_mutedGrey CONSTANT)
    // Time and last line of a read chat, the single tick, small icons.
    Q_PROPERTY(QColor secondary MEMBER m_secondary CONSTANT)
    // The last line of an unread chat.
    Q_PROPERTY(QColor ink MEMBER m_ink CONSTANT)
    Q_PROPERTY(QColor requested MEMBER m_requested CONSTANT)
    Q_PROPERTY(QColor timeLeft MEMBER m_timeLeft CONSTANT)
    // The double tick of a seen message.
    Q_PROPERTY(QColor seen MEMBER m_seen CONSTANT)
    Q_PROPERTY(QColor chipFill MEMBER m_chipFill CONSTANT)
    Q_PROPERTY(QColor chipInk MEMBER m_chipInk CONSTANT)
    Q_PROPERTY(QColor chipLine MEMBER m_chipLine CONSTANT)
    // A request card's fill.
    Q_PROPERTY(QColor requestFill MEMBER m_requestFill CONSTANT)
    // A search error.
    Q_PROPERTY(QColor error MEMBER m_error CONSTANT)
    // The rules' icons.
    Q_PROPERTY(QColor ruleRecorded MEMBER m_ruleRecorded CONSTANT)
    Q_PROPERTY(QColor ruleStudy MEMBER m_ruleStudy CONSTANT)
    Q_PROPERTY(QColor rulePrivate MEMBER m_rulePrivate CONSTANT)
    Q_PROPERTY(QColor ruleReport MEMBER m_ruleReport CONSTANT)
    // The square behind the pin of the room's pinned bar.
    Q_PROPERTY(QColor pinnedFill MEMBER m_pinnedFill CONSTANT)

public:
    using QObject::QObject;

private:
    QColor m_accent{0xFF1DAA61};
    QColor m_mutedGrey{0xFFA19EB3};
    QColor m_secondary{0xFF667781};
    QColor m_ink{0xFF26233F};
    QColor m_requested{0xFFF4B740};
    QColor m_timeLeft{0xFFFF7E6B};
    QColor m_seen{0xFF53BDEB};
    QColor m_chipFill{0xFFD9FDD3};
    QColor m_chipInk{0xFF15603E};
    QColor m_chipLine{0xFFE5E3F0};
    QColor m_requestFill{0xFFF7F8FA};
    QColor m_error{0xFFC4342A};
    QColor m_ruleRecorded{0xFFFF7E6B};
    QColor m_ruleStudy{0xFF6A5ACD};
    QColor m_rulePrivate{0xFF1B9BC0};
    QColor m_ruleReport{0xFFF4B740};
    QColor m_pinnedFill{0xFFE8EDF3};
};

} // namespace qv
