/*
 * Holds one list of file messages and splits it into photos and documents anew at each read. The
 * list comes from the room, on each `messagesChanged`, or from a direct `setFiles` call; both end
 * in `setFiles`, whose `changed` makes QML read the properties again. A new resolver or a language
 * switch also raises `changed`, since the addresses and document lines depend on them.
 */
#include "features/chat/chat_media_controller.h"

#include "app.h"
#include "features/chat/chat_info_rules.h"
#include "features/chat/chat_info_texts.h"
#include "features/chat/chat_room_controller.h"
#include "l10n/language_notifier.h"
#include "providers.h"

namespace qv {

void ChatMediaController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    followLanguage(this, [this] { Q_EMIT changed(); });
    Q_EMIT changed();
}

ChatMediaController::Dependencies ChatMediaController::dependenciesFrom(StudentApp &app)
{
    // The resolver keeps a pointer to the app's scope, so the app must outlive it; the
    // configuration is read at each call.
    const AppScope *scope = &app.scope();
    return {.resolve = [scope](const QString &path) { return scope->config().resolve(path); }};
}

void ChatMediaController::setRoom(ChatRoomController *room)
{
    if (m_room == room)
        return;
    // Dropped first, so the previous room can no longer overwrite the new room's files.
    disconnect(m_roomFiles);
    m_room = room;
    if (m_room)
        m_roomFiles
            = connect(m_room, &ChatRoomController::messagesChanged, this, &ChatMediaController::followRoom);
    // Takes the files at once instead of waiting for the room's next signal, so they are in place
    // when `roomChanged` goes out.
    followRoom();
    Q_EMIT roomChanged();
}

void ChatMediaController::followRoom()
{
    setFiles(m_room ? m_room->files() : QList<ChatMessage>());
}

void ChatMediaController::setFiles(QList<ChatMessage> files)
{
    m_files = std::move(files);
    Q_EMIT changed();
}

QVariantList ChatMediaController::photos() const
{
    QVariantList rows;
    for (const ChatMessage &message : splitMedia(m_files).photos)
        rows.append(QVariant::fromValue(ChatMessageItem::of(message)));
    return rows;
}

QStringList ChatMediaController::photoAddresses() const
{
    QStringList addresses;
    for (const ChatMessage &message : splitMedia(m_files).photos) {
        const QString path = message.attachment->url;
        // Without a resolver the backend path is returned as it is.
        addresses.append(m_deps.resolve ? m_deps.resolve(path).toString() : path);
    }
    return addresses;
}

QVariantList ChatMediaController::documents() const
{
    const Language language = currentLanguage();
    QVariantList rows;
    for (const ChatMessage &message : splitMedia(m_files).documents) {
        rows.append(QVariant::fromValue(ChatMediaDocument{ChatMessageItem::of(message),
            mediaFileLine(message.attachment->sizeBytes, message.at, language)}));
    }
    return rows;
}

} // namespace qv
