#pragma once

#include "chat/chat_message_item.h"
#include "ui/kit_language.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace qv {

// The texts a bubble shows that depend on more than one field: the colour
// of a sender's name, the emoji-only size, the quoted line, the meta time.
// Each takes what it reads, so tests ask without a view.
struct BubbleRules
{
    // Teal for staff, else the sender colour of the sender's id (or name).
    static QColor nameColor(const ChatMessageItem &message);
    // The emoji count that picks a bubble's form: 0 for a deleted message,
    // one with a file or one that answers another.
    static int emojiCount(const ChatMessageItem &message);
    // The quote's line: the trimmed body, else "Photo", "PDF" or the deleted
    // notice.
    static QString quoteText(const ChatMessageItem &message, Language language);
    // What a screen reader says of a bubble: the sender (not for own
    // messages), what it holds and its time.
    static QString spokenText(const ChatMessageItem &message, Language language);
    // "PDF · 12 KB".
    static QString fileLine(qint64 sizeBytes);
    // The pages of the full-screen photos: `imageUrl` alone while fewer than
    // two addresses are listed, else one page per listed address. Maps of
    // `url` and an empty `caption`, as the photo viewer reads them.
    static QVariantList photoPages(const QString &imageUrl, const QStringList &imageUrls);
    // A photo's box in a bubble for a picture of `width` × `height`: scaled
    // to fill 250 × 300 at most, kept within 140 × 100 at least; 220 × 150
    // while the size is not known (loading, or the picture failed).
    static QSizeF photoBox(double width, double height);
    // The page shown first: `startIndex` within the listed pages, else 0.
    static int photoStart(const QStringList &imageUrls, int startIndex);
};

// The chat views' colours and rules for QML, as the singleton `ChatLook`:
// the room's bubbles, avatars, typing dots and wallpaper share one table.
class ChatLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor mineFill MEMBER m_mineFill CONSTANT)
    Q_PROPERTY(QColor otherFill MEMBER m_otherFill CONSTANT)
    Q_PROPERTY(QColor meta MEMBER m_meta CONSTANT)
    Q_PROPERTY(QColor seen MEMBER m_seen CONSTANT)
    Q_PROPERTY(QColor staff MEMBER m_staff CONSTANT)
    Q_PROPERTY(QColor doubtsFrom MEMBER m_doubtsFrom CONSTANT)
    Q_PROPERTY(QColor doubtsTo MEMBER m_doubtsTo CONSTANT)
    Q_PROPERTY(QColor groupFill MEMBER m_groupFill CONSTANT)
    Q_PROPERTY(QColor groupInk MEMBER m_groupInk CONSTANT)
    Q_PROPERTY(QColor online MEMBER m_online CONSTANT)
    Q_PROPERTY(QColor wallpaper MEMBER m_wallpaper CONSTANT)
    Q_PROPERTY(QColor fileBadge MEMBER m_fileBadge CONSTANT)
    Q_PROPERTY(QColor brokenFill MEMBER m_brokenFill CONSTANT)
    Q_PROPERTY(QColor bannerFill MEMBER m_bannerFill CONSTANT)
    Q_PROPERTY(QColor bannerInk MEMBER m_bannerInk CONSTANT)

public:
    explicit ChatLook(QObject *parent = nullptr) : QObject(parent) { }

    Q_INVOKABLE static QColor nameColor(const qv::ChatMessageItem &message);
    Q_INVOKABLE static QColor quoteColor(const QString &senderName);
    Q_INVOKABLE static int emojiCount(const qv::ChatMessageItem &message);
    Q_INVOKABLE static QString quoteText(const qv::ChatMessageItem &message, const QString &language);
    Q_INVOKABLE static QString spokenText(const qv::ChatMessageItem &message, const QString &language);
    Q_INVOKABLE static QString clock(const QDateTime &time, const QString &language);
    Q_INVOKABLE static QString fileLine(const qv::ChatMessageItem &message);
    // The file's name as shown: a base name, whatever the server sent.
    Q_INVOKABLE static QString fileName(const QString &name);
    Q_INVOKABLE static QVariantList photoPages(const QString &imageUrl, const QStringList &imageUrls);
    Q_INVOKABLE static int photoStart(const QStringList &imageUrls, int startIndex);
    Q_INVOKABLE static QSizeF photoBox(double width, double height);

private:
    QColor m_mineFill{0xFFD9FDD3};
    QColor m_otherFill{0xFFFFFFFF};
    QColor m_meta{0xFF667781};
    QColor m_seen{0xFF53BDEB};
    QColor m_staff{0xFF1B9BC0};
    QColor m_doubtsFrom{0xFF6A5ACD};
    QColor m_doubtsTo{0xFF1B9BC0};
    QColor m_groupFill{0xFFEEEBFA};
    QColor m_groupInk{0xFF6A5ACD};
    QColor m_online{0xFF1DAA61};
    QColor m_wallpaper{0xFFEFEAE2};
    QColor m_fileBadge{0xFFFF7E6B};
    QColor m_brokenFill{0xFFE9E9EE};
    QColor m_bannerFill{0xFFFFF3C4};
    QColor m_bannerInk{0xFF5C5A1E};
};

} // namespace qv
