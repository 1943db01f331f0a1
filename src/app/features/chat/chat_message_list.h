#pragma once

#include "chat/chat_entries.h"
#include "chat/chat_message_item.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QQmlEngine>

namespace qv {

struct ChatFaceForeign
{
    Q_GADGET
    QML_FOREIGN(qv::ChatFace)
    QML_VALUE_TYPE(chatFace)
};

// One tile of an album's 2 × 2 grid.
struct ChatAlbumTile
{
    Q_GADGET
    QML_VALUE_TYPE(chatAlbumTile)
    Q_PROPERTY(qv::ChatMessageItem message MEMBER message CONSTANT)
    // The photo, relative to the backend as the server sent it.
    Q_PROPERTY(QString url MEMBER url CONSTANT)
    // The photo's place in the album's `photoUrls`: the page a tap opens.
    Q_PROPERTY(int page MEMBER page CONSTANT)
    // On the fourth tile of an album of five or more photos: "+" and the
    // number of photos beyond the first three ("+4" of seven); else "".
    Q_PROPERTY(QString moreLabel MEMBER moreLabel CONSTANT)

public:
    ChatMessageItem message{};
    QString url{};
    int page = 0;
    QString moreLabel{};

    bool operator==(const ChatAlbumTile &) const = default;
};

// The rows of a chat room's message list, NEWEST FIRST: the room's list
// lays out from the bottom up (ListView.BottomToTop), so a new message
// comes in at row 0 and an older page adds rows at the end, and neither
// moves what the student is reading. The room's controller sets the inputs;
// every change updates only the rows that changed (a bubble whose run grew,
// a new day pill), removing and inserting the rest.
//
// Roles:
//   kind        "day", "system", "bubble", "album", "earlier", "banner", "note"
//   key         stable per row: "chat-day-<yyyy-MM-dd>", "chat-system-<id>",
//               "msg-<id>", "chat-album-<first id>", "chat-older",
//               "chat-recorded", "chat-empty"
//   text        the day pill's date, the system line, "Load earlier
//               messages", the empty list's note; made when read
//   message     chatMessage: the bubble's or system line's message, the
//               album's first
//   messages    list of chatMessage: the album's photos, oldest first
//   photoUrls   the album's photos' addresses, in album order
//   tiles       list of chatAlbumTile: the first four photos
//   firstInRun, lastInRun, avatarSlot, face (chatFace)
//   showName    other people's names show (not a direct chat)
//   showTicks   own messages carry ticks (not a group)
//   canReply    the chat takes messages and the message is not deleted
//   loading     the earlier page is loading (the "earlier" row)
//   direct      the banner's direct-chat form (a chat of two students)
class ChatMessageList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The chat room's controller fills it")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        KeyRole,
        TextRole,
        MessageRole,
        MessagesRole,
        PhotoUrlsRole,
        TilesRole,
        FirstInRunRole,
        LastInRunRole,
        AvatarSlotRole,
        FaceRole,
        ShowNameRole,
        ShowTicksRole,
        CanReplyRole,
        LoadingRole,
        DirectRole,
    };

    explicit ChatMessageList(QObject *parent = nullptr);

    // No rows until the chat is set.
    void setChat(const ChatSummary &chat);
    // The room's loaded members, for the faces.
    void setMembers(const QList<ChatMember> &members);
    // Oldest first: the history, or a search's matches.
    void setMessages(const QList<ChatMessage> &messages);
    void setSearching(bool searching);
    // Older pages remain, and one is loading.
    void setMoreEarlier(bool more);
    void setLoadingEarlier(bool loading);
    // The moment the day pills count "Today" from.
    void setNow(const QDateTime &now);
    // Every input at once, with one update of the rows (the room's
    // controller after each change of its state).
    void setInput(ChatListInput input);
    // No chat: no rows.
    void clear();

    const ChatListInput &input() const { return m_input; }
    int count() const { return int(m_rows.size()); }

    // The face beside the typing bubble: the coaching's badge when the
    // typer has no student id.
    Q_INVOKABLE qv::ChatFace typingFace(const QString &studentId, const QString &name) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    struct Row
    {
        ChatEntry entry;
        QString key;
        QList<ChatMessageItem> items;
        bool showName = false;
        bool showTicks = false;
        bool canReply = false;
        bool direct = false;

        bool operator==(const Row &other) const;
    };

    Row rowOf(const ChatEntry &entry) const;
    void rebuild();
    // The rows whose text is made of the language or the day.
    void textsChanged();

    ChatListInput m_input;
    bool m_hasChat = false;
    QDateTime m_now;
    // Newest first.
    QList<Row> m_rows;
};

} // namespace qv
