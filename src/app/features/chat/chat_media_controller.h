#pragma once

#include "api/chat_models.h"
#include "chat/chat_message_item.h"
#include "uses_app.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <functional>

namespace qv {

class ChatRoomController;

// One document of the media view: the message and its line (size and date).
struct ChatMediaDocument
{
    Q_GADGET
    Q_PROPERTY(qv::ChatMessageItem message MEMBER message CONSTANT)
    Q_PROPERTY(QString line MEMBER line CONSTANT)

public:
    ChatMessageItem message;
    QString line;
};

// The photos and documents shared in a chat, newest first, for the media
// view: of the room's loaded files when QML sets `room`, or of the files chat
// info hands it (`setFiles`).
class ChatMediaController : public QObject, public UsesApp<ChatMediaController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/chat/chat_room_controller.h")
    Q_PROPERTY(qv::ChatRoomController *room READ room WRITE setRoom NOTIFY roomChanged)
    // No file at all: the empty note shows.
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    // The photo messages (chatMessage), and their full addresses in the same
    // order (the photo pages).
    Q_PROPERTY(QVariantList photos READ photos NOTIFY changed)
    Q_PROPERTY(QStringList photoAddresses READ photoAddresses NOTIFY changed)
    // ChatMediaDocument records.
    Q_PROPERTY(QVariantList documents READ documents NOTIFY changed)

public:
    struct Dependencies
    {
        // A backend path as a full address.
        std::function<QUrl(const QString &path)> resolve;
    };

    using QObject::QObject;

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    ChatRoomController *room() const { return m_room; }
    void setRoom(ChatRoomController *room);
    // The files to show, oldest first, each with an attachment.
    void setFiles(QList<ChatMessage> files);

    bool empty() const { return m_files.isEmpty(); }
    QVariantList photos() const;
    QStringList photoAddresses() const;
    QVariantList documents() const;

Q_SIGNALS:
    void roomChanged();
    void changed();

private:
    void followRoom();

    Dependencies m_deps;
    QPointer<ChatRoomController> m_room;
    QMetaObject::Connection m_roomFiles;
    QList<ChatMessage> m_files;
};

} // namespace qv
