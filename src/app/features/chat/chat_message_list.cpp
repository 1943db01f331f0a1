/*
 * Turns the room's inputs into list rows and tells the view the smallest change it can. Setters
 * store into `m_input` and call `rebuild`, which asks `chatEntries` for the entries, reverses
 * them, wraps each in a `Row` and compares the result with `m_rows` by key. `data` then serves
 * roles from the stored rows, except for the text, which is made at each read. A language switch
 * or a new day therefore needs only a `dataChanged` for that role and no rebuild.
 */
#include "features/chat/chat_message_list.h"

#include "l10n/language_notifier.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The tiles an album shows; the last of them carries the "+N" label.
constexpr int albumTiles = 4;

// The key is a row's identity when `rebuild` compares lists: equal keys mean the same row, updated
// in place, and a different key means removal and insertion. Only the kinds that read
// `messages.first()` need a message; the others have a fixed key.
QString entryKey(const ChatEntry &entry)
{
    switch (entry.kind) {
    case ChatEntryKind::Day:
        return u"chat-day-"_s + entry.messages.first().at.toLocalTime().date().toString(Qt::ISODate);
    case ChatEntryKind::System:
        return u"chat-system-"_s + entry.messages.first().id;
    case ChatEntryKind::Bubble:
        return u"msg-"_s + entry.messages.first().id;
    case ChatEntryKind::Album:
        return u"chat-album-"_s + entry.messages.first().id;
    case ChatEntryKind::Earlier:
        return u"chat-older"_s;
    case ChatEntryKind::Banner:
        return u"chat-recorded"_s;
    case ChatEntryKind::Note:
        break;
    }
    return u"chat-empty"_s;
}

QString kindName(ChatEntryKind kind)
{
    switch (kind) {
    case ChatEntryKind::Day:
        return u"day"_s;
    case ChatEntryKind::System:
        return u"system"_s;
    case ChatEntryKind::Bubble:
        return u"bubble"_s;
    case ChatEntryKind::Album:
        return u"album"_s;
    case ChatEntryKind::Earlier:
        return u"earlier"_s;
    case ChatEntryKind::Banner:
        return u"banner"_s;
    case ChatEntryKind::Note:
        break;
    }
    return u"note"_s;
}

bool albumRow(const ChatEntry &entry)
{
    return entry.kind == ChatEntryKind::Album;
}

} // namespace

// Decides whether a row that kept its key is announced as changed. The entry's messages are
// compared through `items`, so a new field that a role shows must be added here, or its changes
// never reach the view.
bool ChatMessageList::Row::operator==(const Row &other) const
{
    return key == other.key && entry.kind == other.entry.kind && items == other.items
        && entry.firstInRun == other.entry.firstInRun && entry.lastInRun == other.entry.lastInRun
        && entry.avatarSlot == other.entry.avatarSlot && entry.face == other.entry.face
        && entry.loading == other.entry.loading && entry.note == other.entry.note
        && showName == other.showName && showTicks == other.showTicks && canReply == other.canReply
        && direct == other.direct;
}

ChatMessageList::ChatMessageList(QObject *parent) : QAbstractListModel(parent)
{
    followLanguage(this, [this] { textsChanged(); });
}

void ChatMessageList::setChat(const ChatSummary &chat)
{
    m_input.chat = chat;
    m_hasChat = true;
    rebuild();
}

void ChatMessageList::setMembers(const QList<ChatMember> &members)
{
    m_input.members = members;
    rebuild();
}

void ChatMessageList::setMessages(const QList<ChatMessage> &messages)
{
    m_input.messages = messages;
    rebuild();
}

void ChatMessageList::setSearching(bool searching)
{
    // The flag setters return early when nothing changes, which spares building all the entries
    // again.
    if (m_input.searching == searching)
        return;
    m_input.searching = searching;
    rebuild();
}

void ChatMessageList::setMoreEarlier(bool more)
{
    if (m_input.moreEarlier == more)
        return;
    m_input.moreEarlier = more;
    rebuild();
}

void ChatMessageList::setLoadingEarlier(bool loading)
{
    if (m_input.loadingEarlier == loading)
        return;
    m_input.loadingEarlier = loading;
    rebuild();
}

void ChatMessageList::setNow(const QDateTime &now)
{
    // Compares local dates, so 23:59 to 00:01 refreshes the texts and 10:00 to 10:05 only stores
    // the time. The first call also refreshes, as an unset time has no valid date.
    const bool newDay = m_now.toLocalTime().date() != now.toLocalTime().date();
    m_now = now;
    if (newDay)
        textsChanged();
}

void ChatMessageList::setInput(ChatListInput input)
{
    m_input = std::move(input);
    m_hasChat = true;
    rebuild();
}

void ChatMessageList::clear()
{
    m_input = {};
    m_hasChat = false;
    rebuild();
}

ChatFace ChatMessageList::typingFace(const QString &studentId, const QString &name) const
{
    return chatFace(m_input, studentId, name, studentId.isEmpty());
}

ChatMessageList::Row ChatMessageList::rowOf(const ChatEntry &entry) const
{
    Row row;
    row.entry = entry;
    row.key = entryKey(entry);
    row.items.reserve(entry.messages.size());
    for (const ChatMessage &message : entry.messages)
        row.items.append(ChatMessageItem::of(message));
    const ChatKind kind = m_input.chat.kind;
    row.showName = kind != ChatKind::Direct;
    row.showTicks = kind != ChatKind::Group;
    row.direct = kind == ChatKind::Direct;
    // The kind is tested before `first()`, because entries such as the "earlier" row need not hold
    // a message.
    row.canReply
        = m_input.chat.canPost && entry.kind == ChatEntryKind::Bubble && !entry.messages.first().deleted;
    return row;
}

void ChatMessageList::rebuild()
{
    QList<Row> rows;
    if (m_hasChat) {
        const QList<ChatEntry> entries = chatEntries(m_input);
        rows.reserve(entries.size());
        // Entries come oldest first; walking them backwards puts the newest at row 0.
        for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry)
            rows.append(rowOf(*entry));
    }
    // The rows that keep their place at either end are updated where they
    // stand; the changed middle is removed and inserted.
    const qsizetype shorter = std::min(rows.size(), m_rows.size());
    // Counts the leading rows whose keys match. When an older page arrives above the oldest
    // message, the rows c, b become c, b, a: the head is 2 and a is inserted at row 2.
    qsizetype head = 0;
    while (head < shorter && rows[head].key == m_rows[head].key)
        ++head;
    // Counts matching rows from the end, but only among those the head did not take. Without that
    // limit two equal lists of three would give head 3 and tail 3, and a middle of -3. For a new
    // message, c, b becoming d, c, b gives head 0, tail 2 and one insertion at row 0.
    qsizetype tail = 0;
    while (tail < shorter - head && rows[rows.size() - 1 - tail].key == m_rows[m_rows.size() - 1 - tail].key)
        ++tail;
    const auto update = [this](qsizetype at, const Row &row) {
        if (m_rows[at] == row)
            return;
        m_rows[at] = row;
        // No roles are named, so the view reads all of them again.
        Q_EMIT dataChanged(index(int(at)), index(int(at)));
    };
    // Head rows have the same index in both lists, so they can be updated before anything moves.
    for (qsizetype i = 0; i < head; ++i)
        update(i, rows[i]);
    const qsizetype oldMiddle = m_rows.size() - head - tail;
    const qsizetype newMiddle = rows.size() - head - tail;
    // Removal comes before insertion, and `m_rows` changes only between the begin and end calls,
    // as Qt's model contract requires. An empty middle is skipped because its last row would come
    // before its first.
    if (oldMiddle > 0) {
        beginRemoveRows({}, int(head), int(head + oldMiddle - 1));
        m_rows.remove(head, oldMiddle);
        endRemoveRows();
    }
    if (newMiddle > 0) {
        beginInsertRows({}, int(head), int(head + newMiddle - 1));
        for (qsizetype i = 0; i < newMiddle; ++i)
            m_rows.insert(head + i, rows[head + i]);
        endInsertRows();
    }
    // The tail waits until now: only after the removal and insertion do its rows have the same
    // index in `m_rows` as in `rows`.
    for (qsizetype i = head + newMiddle; i < rows.size(); ++i)
        update(i, rows[i]);
    // Head and tail are common to both lists, so the total changes exactly when the middles differ
    // in size.
    if (oldMiddle != newMiddle)
        Q_EMIT countChanged();
}

void ChatMessageList::textsChanged()
{
    // An empty list has no last row to name in the range.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {TextRole});
}

int ChatMessageList::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a row has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ChatMessageList::data(const QModelIndex &index, int role) const
{
    // Also checks the row against `rowCount`, which keeps the lookup below within `m_rows`.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows[index.row()];
    const ChatEntry &entry = row.entry;
    switch (role) {
    case KindRole:
        return kindName(entry.kind);
    case KeyRole:
        return row.key;
    case TextRole:
        // Until `setNow` is called the system clock stands in.
        return chatEntryText(
            entry, m_now.isValid() ? m_now : QDateTime::currentDateTime(), currentLanguage());
    case MessageRole:
        return row.items.isEmpty() ? QVariant() : QVariant::fromValue(row.items.first());
    case MessagesRole: {
        QVariantList messages;
        if (albumRow(entry)) {
            for (const ChatMessageItem &item : row.items)
                messages.append(QVariant::fromValue(item));
        }
        return messages;
    }
    case PhotoUrlsRole: {
        QStringList urls;
        if (albumRow(entry)) {
            for (const ChatMessageItem &item : row.items)
                urls.append(item.url);
        }
        return urls;
    }
    case TilesRole: {
        QVariantList tiles;
        if (!albumRow(entry))
            return tiles;
        const int shown = int(std::min<qsizetype>(albumTiles, row.items.size()));
        for (int i = 0; i < shown; ++i) {
            // The label counts the photo it covers: five photos give "+2" on the fourth tile, for
            // the fourth and fifth. Exactly four photos fill the grid with no label.
            const bool more = i == albumTiles - 1 && row.items.size() > albumTiles;
            const ChatAlbumTile tile{.message = row.items[i],
                .url = row.items[i].url,
                .page = i,
                .moreLabel
                = more ? u"+"_s + QString::number(row.items.size() - (albumTiles - 1)) : QString()};
            tiles.append(QVariant::fromValue(tile));
        }
        return tiles;
    }
    case FirstInRunRole:
        return entry.firstInRun;
    case LastInRunRole:
        return entry.lastInRun;
    case AvatarSlotRole:
        return entry.avatarSlot;
    case FaceRole:
        return QVariant::fromValue(entry.face);
    case ShowNameRole:
        return row.showName;
    case ShowTicksRole:
        return row.showTicks;
    case CanReplyRole:
        return row.canReply;
    case LoadingRole:
        return entry.loading;
    case DirectRole:
        return row.direct;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatMessageList::roleNames() const
{
    return {
        {KindRole, "kind"},
        {KeyRole, "key"},
        {TextRole, "text"},
        {MessageRole, "message"},
        {MessagesRole, "messages"},
        {PhotoUrlsRole, "photoUrls"},
        {TilesRole, "tiles"},
        {FirstInRunRole, "firstInRun"},
        {LastInRunRole, "lastInRun"},
        {AvatarSlotRole, "avatarSlot"},
        {FaceRole, "face"},
        {ShowNameRole, "showName"},
        {ShowTicksRole, "showTicks"},
        {CanReplyRole, "canReply"},
        {LoadingRole, "loading"},
        {DirectRole, "direct"},
    };
}

} // namespace qv
