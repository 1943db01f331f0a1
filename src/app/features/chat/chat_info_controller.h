#pragma once

#include "api/chat_models.h"
#include "api/study_api.h"
#include "features/chat/chat_info_rules.h"
#include "features/chat/chat_menu_rules.h"
#include "session/sign_in.h"
#include "uses_app.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace qv {

class ChatMediaController;
class ChatRoomController;
class RecordListModel;

// One action row of chat info: the action's name (a ChatAction name), its
// label, its key ("info-block" …) and whether it is drawn as a danger.
struct ChatInfoRow
{
    Q_GADGET
    Q_PROPERTY(QString action MEMBER action CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(bool danger MEMBER danger CONSTANT)

public:
    QString action;
    QString label;
    QString key;
    bool danger = false;
};

// Chat info of the room's chat: it reads the room's current chat whenever
// the room changes and runs every action through the room's menu. Its own
// are the group tab, the files (asked of the backend when it starts; until
// they come, and for good when that fails, the files of the messages the
// room had loaded when chat info opened), the member list and the member
// search. `finished("left")` tells that the student left the group.
class ChatInfoController : public QObject, public UsesApp<ChatInfoController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/chat/chat_room_controller.h")
    Q_MOC_INCLUDE("features/chat/chat_media_controller.h")
    Q_MOC_INCLUDE("ui/record_list_model.h")

    Q_PROPERTY(qv::ChatRoomController *room READ room WRITE setRoom NOTIFY roomChanged)
    // The group tab shown: 0 members, 1 media, 2 settings.
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged)

    // The head: "doubt", "direct" or "group"; the title ("Doubts" for the
    // doubts chat), the line under it, the photo (a backend path, "" for
    // none) and its full address, a group's description and whether only
    // its admins post.
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString photoUrl READ photoUrl NOTIFY changed)
    Q_PROPERTY(QString photoAddress READ photoAddress NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(bool onlyAdminsPost READ onlyAdminsPost NOTIFY changed)
    // Mute is offered, and the chat is muted.
    Q_PROPERTY(bool offersMute READ offersMute NOTIFY changed)
    Q_PROPERTY(bool muted READ muted NOTIFY changed)
    // A direct chat's request reason, trimmed ("" for none).
    Q_PROPERTY(QString requestReason READ requestReason NOTIFY changed)
    // The safety rows of a direct or doubts chat, and the danger rows of a
    // group's settings (ChatInfoRow records).
    Q_PROPERTY(QVariantList safetyRows READ safetyRows NOTIFY changed)
    Q_PROPERTY(QVariantList settingsRows READ settingsRows NOTIFY changed)
    // A group's creation line ("" for none).
    Q_PROPERTY(QString createdLine READ createdLine NOTIFY changed)

    // The files: how many, the media card's photos (backend paths, up to
    // four, the latest first), and the media view over them.
    Q_PROPERTY(int fileCount READ fileCount NOTIFY filesChanged)
    Q_PROPERTY(QStringList thumbnails READ thumbnails NOTIFY filesChanged)
    Q_PROPERTY(qv::ChatMediaController *media READ media CONSTANT)

    // The members (ChatPeer records), whether they were guessed from the
    // messages, and the heading ("12 members").
    Q_PROPERTY(QVariantList people READ people NOTIFY changed)
    Q_PROPERTY(bool partial READ partial NOTIFY changed)
    Q_PROPERTY(QString memberHeading READ memberHeading NOTIFY changed)

    // The member search: its text, its rows (MemberSearchRow records), the
    // line naming how many people it searches, and whether nobody passes.
    Q_PROPERTY(QString memberQuery READ memberQuery WRITE setMemberQuery NOTIFY searchChanged)
    Q_PROPERTY(qv::RecordListModel *searchRows READ searchRows CONSTANT)
    Q_PROPERTY(QString searchCount READ searchCount NOTIFY changed)
    Q_PROPERTY(bool noMatches READ noMatches NOTIFY searchChanged)

public:
    struct Dependencies
    {
        StudyApiSource api;
        // The active sign-in (none when nobody is signed in).
        std::function<std::optional<SignIn>()> signIn;
        // A backend path as a full address.
        std::function<QUrl(const QString &path)> resolve;
    };

    explicit ChatInfoController(QObject *parent = nullptr);
    ~ChatInfoController() override;

    // Starts once the dependencies are given and the room has its chat: the
    // opening messages are taken and the files asked for.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    ChatRoomController *room() const { return m_room; }
    void setRoom(ChatRoomController *room);
    int tab() const { return m_tab; }
    void setTab(int tab);

    // What the screen shows, from the room's chat now.
    QList<ChatAction> actions() const;
    ChatPeople listedPeople() const;
    QList<ChatMessage> files() const;

    QString kind() const;
    QString title() const;
    QString subtitle() const;
    QString photoUrl() const;
    QString photoAddress() const;
    QString description() const;
    bool onlyAdminsPost() const;
    bool offersMute() const;
    bool muted() const;
    QString requestReason() const;
    QVariantList safetyRows() const;
    QVariantList settingsRows() const;
    QString createdLine() const;
    int fileCount() const { return int(files().size()); }
    QStringList thumbnails() const;
    ChatMediaController *media() const { return m_media; }
    QVariantList people() const;
    bool partial() const;
    QString memberHeading() const;
    QString memberQuery() const { return m_query; }
    void setMemberQuery(const QString &query);
    RecordListModel *searchRows() const { return m_searchRows; }
    QString searchCount() const;
    bool noMatches() const;

    // Runs a chat action (a ChatAction name) through the room's menu;
    // `finished("left")` when it ended the student's membership.
    Q_INVOKABLE void run(const QString &action);
    // Runs `action` and gives whether the student left the group.
    QCoro::Task<bool> runNow(ChatAction action);

Q_SIGNALS:
    void roomChanged();
    void tabChanged();
    void changed();
    void filesChanged();
    void searchChanged();
    void finished(const QString &result);

private:
    void start();
    QCoro::Task<> loadFiles();
    void refresh();
    void refreshSearch();
    QString me() const;
    QString myName() const;
    std::optional<ChatMember> other() const;
    QString address(const QString &path) const;
    QVariantList rowsOf(const QList<ChatAction> &actions) const;

    Dependencies m_deps;
    bool m_used = false;
    bool m_started = false;
    QPointer<ChatRoomController> m_room;
    int m_tab = 0;
    QList<ChatMessage> m_opening;
    std::optional<QList<ChatMessage>> m_loadedFiles;
    QString m_query;
    ChatMediaController *m_media;
    RecordListModel *m_searchRows;
};

} // namespace qv
