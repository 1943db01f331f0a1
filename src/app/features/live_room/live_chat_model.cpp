/*
 * Mirrors the controller's messages as list rows, reversed so that row 0 is the newest. Each
 * message change builds the wanted list and compares it with the rows held: first by id, to find
 * what to remove and insert, then by full value, to find what to update. Views read the model's
 * own copy, so it may change only between the begin and end calls that tell them.
 */
#include "features/live_room/live_chat_model.h"

#include "features/live_room/live_room_controller.h"

#include <algorithm>

namespace qv {

void LiveChatModel::setController(LiveRoomController *controller)
{
    if (m_controller == controller)
        return;
    if (m_controller)
        QObject::disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller)
        QObject::connect(m_controller, &LiveRoomController::messagesChanged, this, &LiveChatModel::follow);
    // Fills the rows from the new controller at once instead of at its next change; with none, it
    // empties them.
    follow();
    Q_EMIT controllerChanged();
}

int LiveChatModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a row has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LiveChatModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const LiveMessage &message = m_rows.at(index.row());
    if (role == MessageRole)
        return QVariant::fromValue(message);
    if (role == MessageIdRole)
        return message.id;
    return {};
}

QHash<int, QByteArray> LiveChatModel::roleNames() const
{
    return {{MessageRole, "message"}, {MessageIdRole, "messageId"}};
}

// The rows that both lists share at their newest and their oldest ends stay;
// what lies between is replaced. New messages, older pages and a single
// deletion so touch only their own rows.
void LiveChatModel::follow()
{
    QList<LiveMessage> next;
    if (m_controller) {
        const QList<LiveMessage> &oldestFirst = m_controller->state().messages;
        next.reserve(oldestFirst.size());
        std::reverse_copy(oldestFirst.begin(), oldestFirst.end(), std::back_inserter(next));
    }
    const qsizetype shortest = std::min(m_rows.size(), next.size());
    qsizetype head = 0;
    while (head < shortest && m_rows.at(head).id == next.at(head).id)
        ++head;
    // Limited to what the head left over, so that no row is counted at both ends.
    qsizetype tail = 0;
    while (tail < shortest - head
        && m_rows.at(m_rows.size() - 1 - tail).id == next.at(next.size() - 1 - tail).id)
        ++tail;

    // Going from ids c b a to d c b a gives head 0 and tail 3, so one row is inserted at 0. Going
    // from c b a to c a gives head 1 and tail 1, so row 1 is removed.
    const qsizetype oldMiddle = m_rows.size() - head - tail;
    const qsizetype newMiddle = next.size() - head - tail;
    // The last row passed to Qt is inclusive, so an empty middle has no valid range and must be
    // skipped.
    if (oldMiddle > 0) {
        beginRemoveRows({}, int(head), int(head + oldMiddle - 1));
        m_rows.remove(head, oldMiddle);
        endRemoveRows();
    }
    if (newMiddle > 0) {
        beginInsertRows({}, int(head), int(head + newMiddle - 1));
        for (qsizetype i = 0; i < newMiddle; ++i)
            m_rows.insert(head + i, next.at(head + i));
        endInsertRows();
    }
    // Ids now agree row by row, but a kept message may have new content. Only the message role is
    // reported, as the id is the same.
    for (qsizetype row = 0; row < next.size(); ++row) {
        if (m_rows.at(row) == next.at(row))
            continue;
        m_rows[row] = next.at(row);
        const QModelIndex changed = index(int(row));
        Q_EMIT dataChanged(changed, changed, {MessageRole});
    }
}

} // namespace qv
