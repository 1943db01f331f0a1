#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

namespace qv {

// The live chat panel's rules that need no room, and its colours, for QML as
// the singleton `LiveChatHelpers` (the rules are in live_chat_rules.h).
class LiveChatHelpers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The emoji of the grid, in order.
    Q_PROPERTY(QStringList emoji READ emoji CONSTANT)
    // The panel's own colours.
    Q_PROPERTY(QColor violet MEMBER m_violet CONSTANT)
    Q_PROPERTY(QColor violetSoft MEMBER m_violetSoft CONSTANT)
    Q_PROPERTY(QColor aqua MEMBER m_aqua CONSTANT)
    Q_PROPERTY(QColor amber MEMBER m_amber CONSTANT)
    Q_PROPERTY(QColor amberInk MEMBER m_amberInk CONSTANT)
    Q_PROPERTY(QColor answered MEMBER m_answered CONSTANT)
    Q_PROPERTY(QColor ink MEMBER m_ink CONSTANT)
    Q_PROPERTY(QColor mine MEMBER m_mine CONSTANT)
    Q_PROPERTY(QColor pinned MEMBER m_pinned CONSTANT)

public:
    explicit LiveChatHelpers(QObject *parent = nullptr);

    static QStringList emoji();

    Q_INVOKABLE static QString initials(const QString &name);
    Q_INVOKABLE static QColor nameColor(const QString &name);
    Q_INVOKABLE static double pollRoom(double panelMaxHeight, double windowHeight);
    // The field with `emoji` in place of the selection `start` to `end`;
    // empty when it would pass the chat limit, so the emoji is refused whole.
    Q_INVOKABLE static QString insertEmoji(const QString &text, int start, int end, const QString &emoji);
    // Where the caret goes after that insertion: just after the emoji.
    Q_INVOKABLE static int caretAfterEmoji(const QString &text, int start, int end, const QString &emoji);
    // At most the chat limit's characters of `text`, never cut inside one.
    Q_INVOKABLE static QString clip(const QString &text);

private:
    QColor m_violet{0xFF6A5ACD};
    QColor m_violetSoft{0xFFEEEBFA};
    QColor m_aqua{0xFF80EDE8};
    QColor m_amber{0xFFF4B740};
    QColor m_amberInk{0xFF0D0D54};
    QColor m_answered{0xFF17795C};
    QColor m_ink{0xFF26233F};
    QColor m_mine{0xFFEEEBFA};
    QColor m_pinned{0xFFFDF1D8};
};

} // namespace qv
