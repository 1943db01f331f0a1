/*
 * Gathers what chat info shows from the room's current chat, with most getters computing their
 * answer on each call. Only the opening messages, the loaded files, the tab and the search text
 * are kept here. start() does its work once, when the dependencies, the room and the room's chat
 * are all present. After that, room changes pass through refresh(), while the files arrive on
 * their own through loadFiles(). Actions go back to the room's menu.
 */
#include "features/chat/chat_info_controller.h"

#include "app.h"
#include "chat/chat_logging.h"
#include "features/chat/chat_info_texts.h"
#include "features/chat/chat_media_controller.h"
#include "features/chat/chat_room_controller.h"
#include "features/chat/chat_room_texts.h"
#include "l10n/language_notifier.h"
#include "providers.h"
#include "ui/error_text.h"
#include "ui/record_list_model.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace qv {

ChatInfoController::ChatInfoController(QObject *parent)
    : QObject(parent), m_media(new ChatMediaController(this)),
      m_searchRows(new RecordListModel(MemberSearchRow::staticMetaObject, this))
{
    // Titles, labels and counts are built with the current language at the time they are read, so
    // a language change only has to make the views read them again.
    followLanguage(this, [this] { Q_EMIT changed(); });
}

ChatInfoController::~ChatInfoController() = default;

void ChatInfoController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    m_used = true;
    m_media->use({.resolve = m_deps.resolve});
    // use() and setRoom() may come in either order; both call start(), and whichever completes the
    // conditions sets it going.
    start();
}

ChatInfoController::Dependencies ChatInfoController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    return {
        .api = [scope] { return scope->studyApi(); },
        .signIn = [scope] { return scope->activeSignIn(); },
        .resolve = [scope](const QString &path) { return scope->config().resolve(path); },
    };
}

void ChatInfoController::setRoom(ChatRoomController *room)
{
    if (m_room == room)
        return;
    // Without this the earlier room's changes would go on refreshing a screen that now reads
    // another room.
    if (m_room)
        disconnect(m_room, nullptr, this, nullptr);
    m_room = room;
    if (m_room) {
        connect(m_room, &ChatRoomController::changed, this, &ChatInfoController::refresh);
    }
    Q_EMIT roomChanged();
    start();
}

void ChatInfoController::setTab(int tab)
{
    if (m_tab == tab)
        return;
    m_tab = tab;
    Q_EMIT tabChanged();
}

void ChatInfoController::start()
{
    // Chat info opens over a loaded room; one that is still loading starts
    // it once its chat is there.
    if (!m_used || !m_room || !m_room->chat() || m_started)
        return;
    // Must be set before refresh() is called: refresh() goes back to start() while the flag is
    // false, so the two would otherwise call each other without end.
    m_started = true;
    // The messages as they were when chat info opened: later pages and
    // pushes do not move what it lists.
    m_opening = m_room->messages();
    refresh();
    Q_EMIT filesChanged();
    // The media view gets the files of the opening messages at once; loadFiles() hands it the full
    // list if the backend answers.
    m_media->setFiles(files());
    loadFiles();
}

QCoro::Task<> ChatInfoController::loadFiles()
{
    if (!m_deps.api || !m_room || !m_room->chat())
        co_return;
    const QPointer<ChatInfoController> self = this;
    // The id is copied before the wait, so the request does not depend on the room keeping its
    // chat.
    const QString chatId = m_room->chat()->id;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        QList<ChatMessage> answer = co_await api->myChatFiles(chatId);
        if (!self)
            co_return;
        // An empty answer counts as an answer: the optional then holds an empty list, and files()
        // no longer falls back to the opening messages.
        m_loadedFiles = std::move(answer);
        Q_EMIT filesChanged();
        m_media->setFiles(files());
    } catch (...) {
        // On failure `m_loadedFiles` stays unset, so files() keeps giving the opening messages'
        // files. No member is used here, because the controller may already be gone.
        qCDebug(lcChat).noquote() << u"Chat files: "_s
                + errorText(std::current_exception(), Language::English);
    }
}

void ChatInfoController::refresh()
{
    // A room that was still loading when it was set gets its start from here, on the first change
    // that finds its chat present.
    if (!m_started) {
        start();
        return;
    }
    refreshSearch();
    Q_EMIT changed();
}

void ChatInfoController::refreshSearch()
{
    // Runs for a new query and for a room change alike, so the rows follow both the typed text and
    // the member list.
    const QList<MemberSearchRow> rows = memberSearch(listedPeople().people, m_query);
    m_searchRows->setRecords(rows);
    Q_EMIT searchChanged();
}

void ChatInfoController::setMemberQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    refreshSearch();
}

QString ChatInfoController::me() const
{
    const std::optional<SignIn> signIn = m_deps.signIn ? m_deps.signIn() : std::nullopt;
    return signIn ? signIn->studentId : QString();
}

QString ChatInfoController::myName() const
{
    const std::optional<SignIn> signIn = m_deps.signIn ? m_deps.signIn() : std::nullopt;
    return signIn ? signIn->name : QString();
}

std::optional<ChatMember> ChatInfoController::other() const
{
    if (!m_room || !m_room->chat())
        return std::nullopt;
    return m_room->chat()->other(me());
}

QString ChatInfoController::address(const QString &path) const
{
    // A blank path gives an empty address and never reaches the resolver, so "no photo" does not
    // turn into the backend's base address. Without a resolver the path is returned as it came.
    if (path.trimmed().isEmpty())
        return {};
    return m_deps.resolve ? m_deps.resolve(path).toString() : path;
}

QList<ChatAction> ChatInfoController::actions() const
{
    // The room's own: one rule for its menu and for chat info.
    return m_room ? m_room->actions() : QList<ChatAction>();
}

ChatPeople ChatInfoController::listedPeople() const
{
    if (!m_room || !m_room->chat())
        return {};
    // The members come from the room as it is now, but the messages are the opening ones, so a
    // list guessed from senders does not grow as messages arrive.
    return chatPeople(*m_room->chat(), m_opening, me(), m_room->members(), myName());
}

QList<ChatMessage> ChatInfoController::files() const
{
    return infoFiles(m_loadedFiles, m_opening);
}

QString ChatInfoController::kind() const
{
    return m_room ? m_room->kind() : QString();
}

QString ChatInfoController::title() const
{
    return m_room && m_room->chat() ? roomTitle(*m_room->chat(), currentLanguage()) : QString();
}

QString ChatInfoController::subtitle() const
{
    if (!m_room || !m_room->chat())
        return {};
    const std::optional<ChatMember> member = other();
    return infoSubtitle(*m_room->chat(), m_room->online(),
        member ? member->courseTitle.value_or(QString()) : QString(), currentLanguage());
}

QString ChatInfoController::photoUrl() const
{
    return m_room ? m_room->photoUrl() : QString();
}

QString ChatInfoController::photoAddress() const
{
    return address(photoUrl());
}

QString ChatInfoController::description() const
{
    if (!m_room || !m_room->chat() || m_room->chat()->kind != ChatKind::Group)
        return {};
    return m_room->chat()->description.value_or(QString()).trimmed();
}

bool ChatInfoController::onlyAdminsPost() const
{
    // The flag counts for groups only; a direct or doubts chat gives false whatever its record
    // holds.
    return m_room && m_room->chat() && m_room->chat()->kind == ChatKind::Group
        && m_room->chat()->onlyAdminsPost;
}

bool ChatInfoController::offersMute() const
{
    return actions().contains(ChatAction::Mute);
}

bool ChatInfoController::muted() const
{
    return m_room && m_room->muted();
}

QString ChatInfoController::requestReason() const
{
    if (!m_room || !m_room->chat() || m_room->chat()->kind != ChatKind::Direct)
        return {};
    return m_room->chat()->requestReason.value_or(QString()).trimmed();
}

QVariantList ChatInfoController::rowsOf(const QList<ChatAction> &rows) const
{
    if (!m_room || !m_room->chat())
        return {};
    const std::optional<ChatMember> member = other();
    const Language language = currentLanguage();
    QVariantList made;
    for (const ChatAction action : rows) {
        const QString name = chatActionName(action);
        // The label is told separately whether there is another member, so a member with an empty
        // name differs from no member at all. Each action except Unblock is drawn as a danger.
        made.append(QVariant::fromValue(ChatInfoRow{name,
            infoRowLabel(
                action, *m_room->chat(), member ? member->name : QString(), member.has_value(), language),
            u"info-"_s + name, action != ChatAction::Unblock}));
    }
    return made;
}

QVariantList ChatInfoController::safetyRows() const
{
    // The `qv::` is needed: inside the class the plain name finds this method, which hides the
    // free function that picks the rows. createdLine() does the same.
    return rowsOf(qv::safetyRows(actions(), other().has_value()));
}

QVariantList ChatInfoController::settingsRows() const
{
    return rowsOf(groupSettingsRows(actions()));
}

QString ChatInfoController::createdLine() const
{
    if (!m_room || !m_room->chat() || m_room->chat()->kind != ChatKind::Group)
        return {};
    return qv::createdLine(chatCreation(*m_room->chat(), m_opening), currentLanguage());
}

QStringList ChatInfoController::thumbnails() const
{
    QStringList paths;
    // The attachment is read without a check because latestPhotos() returns only messages that
    // have an image attached.
    for (const ChatMessage &message : latestPhotos(files(), 4))
        paths.append(message.attachment->url);
    return paths;
}

QVariantList ChatInfoController::people() const
{
    QVariantList rows;
    for (const ChatPeer &peer : listedPeople().people)
        rows.append(QVariant::fromValue(peer));
    return rows;
}

bool ChatInfoController::partial() const
{
    return listedPeople().partial;
}

QString ChatInfoController::memberHeading() const
{
    if (!m_room || !m_room->chat())
        return {};
    // Prefers the chat's own count, which can exceed the people listed. With a count of 120 and 8
    // people guessed from messages, this heading names 120 while searchCount() names 8.
    return memberCountText(
        memberHeadingCount(*m_room->chat(), listedPeople().people.size()), currentLanguage());
}

QString ChatInfoController::searchCount() const
{
    return memberCountText(listedPeople().people.size(), currentLanguage());
}

bool ChatInfoController::noMatches() const
{
    // Reads the model and not the query, so it is right only after refreshSearch() has set the
    // rows; until then the model is empty and this gives true.
    return m_searchRows->count() == 0;
}

void ChatInfoController::run(const QString &action)
{
    // A name that matches no action is ignored. The returned task is dropped on purpose: a QCoro
    // task starts at once and runs on without its handle.
    if (const std::optional<ChatAction> named = chatActionNamed(action))
        runNow(*named);
}

QCoro::Task<bool> ChatInfoController::runNow(ChatAction action)
{
    if (!m_room)
        co_return false;
    // The menu action can outlast this screen. After the wait the controller is reached only
    // through `self`, while the result is a local and is still returned to the caller.
    const QPointer<ChatInfoController> self = this;
    QCoro::Task<bool> running = m_room->menu(action);
    const bool left = co_await std::move(running);
    if (left && self)
        Q_EMIT self->finished(u"left"_s);
    co_return left;
}

} // namespace qv
