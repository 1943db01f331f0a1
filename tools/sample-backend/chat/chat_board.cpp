/*
 * Keeps every coaching's chats in memory as JSON records and lets students and staff read and
 * change them. Public methods look a chat up through chatFor, chatById or messageFor, which point
 * straight into the lists held by board(), so edits land there directly. Messages go through
 * post(), which also raises the unread counts; other changes are announced by pushChanged().
 * chatRecord() and messageRecord() then shape a copy for one viewer. Chats and per-student state
 * are copied from the World data on first use and live on their own afterwards. A file must pass
 * upload() before send() can attach it.
 */
#include "chat/chat_board.h"

#include "run/area_records.h"
#include "run/run_times.h"
#include "run/world.h"

#include <QTime>

#include <algorithm>

namespace qv::sample {

namespace {

// Compares ids only and ignores the member's kind. A chat without a members list has no members,
// so the answer is false.
bool chatHasMember(const QJsonObject &chat, const QString &studentId)
{
    const QJsonArray members = chat.value(QStringLiteral("members")).toArray();
    return std::any_of(members.begin(), members.end(),
        [&](const QJsonValue &member) { return text(member.toObject(), "id") == studentId; });
}

// The admins list holds plain student ids, unlike members, which holds objects. A chat without the
// list has no admins.
bool isChatAdmin(const QJsonObject &chat, const QString &studentId)
{
    return chat.value(QStringLiteral("admins")).toArray().contains(QJsonValue(studentId));
}

// Codes that differ only in letter case must lead to the same board. Code that compares two
// coaching codes has to pass both through here, as send() does for uploads.
QString boardKey(const QString &coachingCode)
{
    return coachingCode.toUpper();
}

// Builds the key for m_states, m_seenLive and m_connections from an id alone. The first field of
// Caller stays empty, so online() finds what connected() stored only while studentKey does not
// depend on that field.
QString keyOf(const QString &coachingCode, const QString &studentId)
{
    return studentKey(Caller{QString(), studentId, coachingCode});
}

// What a file is by its first bytes, not by its name: "PDF", "IMAGE" or
// empty; and the ending it is served with.
std::pair<QString, QString> sniffedKind(const QByteArray &bytes)
{
    // The kind and the ending come from the same test, so the type checked in upload() and the
    // ending used in url() cannot drift apart.
    if (bytes.startsWith("%PDF-"))
        return {QStringLiteral("PDF"), QStringLiteral(".pdf")};
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return {QStringLiteral("IMAGE"), QStringLiteral(".jpg")};
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return {QStringLiteral("IMAGE"), QStringLiteral(".png")};
    // RIFF is a container shared by several formats. Bytes 4 to 7 hold a size, so the tag that
    // tells WebP from the others sits at offset 8.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return {QStringLiteral("IMAGE"), QStringLiteral(".webp")};
    // Both halves are empty for an unknown format; upload() takes the empty kind as its sign to
    // refuse.
    return {};
}

// An upload refused with the HTTP status to answer.
[[noreturn]] void refuseUpload(int *refusal, int status, const QString &why)
{
    // The status has to be written before the throw, since nothing after it runs. The pointer may
    // be null when the caller needs only the exception.
    if (refusal)
        *refusal = status;
    throw FieldError(why);
}

// Shows three significant digits without trailing zeros: 5242880 bytes gives "5" and 1572864 gives
// "1.5".
QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'g', 3);
}

} // namespace

// Goes by the leading bytes again, because the kind "IMAGE" does not say which format it is.
// upload() stores only formats that sniffedKind knows, so an image that is neither PNG nor RIFF is
// a JPEG. A new image format needs a case here as well as in sniffedKind.
QByteArray UploadedChatFile::contentType() const
{
    if (kind == QLatin1String("PDF"))
        return QByteArrayLiteral("application/pdf");
    if (bytes.startsWith("\x89PNG"))
        return QByteArrayLiteral("image/png");
    if (bytes.startsWith("RIFF"))
        return QByteArrayLiteral("image/webp");
    return QByteArrayLiteral("image/jpeg");
}

// The ending comes from the bytes and not from fileName, so a PNG uploaded as "notes.pdf" is still
// served as ".png".
QString UploadedChatFile::url() const
{
    return QStringLiteral("/media/chat/uploads/") + fileId + sniffedKind(bytes).second;
}

ChatBoard::ChatBoard(World &world) : m_world(world) { }

// Builds the viewer's records first and sorts them afterwards, because chatRecord() replaces
// lastAt with the time of the last message.
QJsonArray ChatBoard::chats(const Caller &caller)
{
    QList<QJsonObject> records;
    for (const QJsonObject &chat : board(caller.coachingCode)) {
        if (chatHasMember(chat, caller.studentId))
            records.append(chatRecord(caller.coachingCode, caller.studentId, chat));
    }
    // The times are compared as text, which gives time order as long as they share one ISO form.
    // Newest comes first, and chats with equal times keep their board order.
    std::stable_sort(records.begin(), records.end(),
        [](const QJsonObject &a, const QJsonObject &b) { return text(a, "lastAt") > text(b, "lastAt"); });
    QJsonArray list;
    for (const QJsonObject &record : records)
        list.append(record);
    return list;
}

// Gives the newest `take` messages, or the newest ones before a given moment, still oldest first
// within the page. It leaves the unread count alone; read() is what clears it.
QJsonObject ChatBoard::messages(
    const Caller &caller, const QString &chatId, const std::optional<QString> &before, qint64 take)
{
    const QJsonObject chat = chatFor(caller, chatId);
    if (take < 1 || take > longestPage)
        throw FieldError(QStringLiteral("Ask for 1 to %1 messages.").arg(longestPage));
    // An empty cut means no limit, so the page then ends with the chat's last message.
    QString cut;
    if (before) {
        const QDateTime moment = QDateTime::fromString(*before, Qt::ISODateWithMs);
        if (!moment.isValid())
            throw FieldError(QStringLiteral("The argument `before` must be a date-time."));
        // The moment is written again through isoMoment so that it has the same form as the stored
        // times, which the text comparison below depends on.
        cut = isoMoment(moment);
    }
    QList<QJsonObject> older;
    for (const QJsonValue &message : chat.value(QStringLiteral("messages")).toArray()) {
        // Strictly earlier, so passing the time of the oldest message shown as the next `before`
        // does not bring that message back.
        if (cut.isEmpty() || text(message.toObject(), "at") < cut)
            older.append(messageRecord(caller.studentId, chat, message.toObject()));
    }
    // With 7 older messages and a take of 3, from is 4: the page holds positions 4 to 6 and
    // hasMore is true. With 2 older messages the difference is negative, so from becomes 0 and
    // hasMore is false.
    const qsizetype from = std::max<qsizetype>(0, older.size() - take);
    QJsonArray page;
    for (qsizetype i = from; i < older.size(); ++i)
        page.append(older.at(i));
    return {{QStringLiteral("chat"), chatRecord(caller.coachingCode, caller.studentId, chat)},
        {QStringLiteral("messages"), page}, {QStringLiteral("hasMore"), from > 0}};
}

QJsonArray ChatBoard::members(const Caller &caller, const QString &chatId)
{
    return memberRecords(caller.coachingCode, chatFor(caller, chatId));
}

QJsonArray ChatBoard::files(const Caller &caller, const QString &chatId)
{
    const QJsonObject chat = chatFor(caller, chatId);
    // Newest first, as the real backend answers (chat info turns it round).
    QJsonArray files;
    for (const QJsonValue &message : chat.value(QStringLiteral("messages")).toArray()) {
        // post() appends, so prepending here reverses the stored order. Deleted messages drop out
        // by themselves, since deleteMessage() removes their attachment.
        if (message.toObject().value(QStringLiteral("attachment")).isObject())
            files.prepend(messageRecord(caller.studentId, chat, message.toObject()));
    }
    return files;
}

// Joins the coaching's settings, the student's own share of them and the state of this run. The
// rules flag comes from stateOf() and not from the data, so that acceptRules() shows at once.
QJsonObject ChatBoard::settings(const Caller &caller)
{
    const QJsonObject settings
        = coaching(caller.coachingCode).value(QStringLiteral("chatSettings")).toObject();
    const QJsonObject mine = settingsShare(caller.coachingCode, caller.studentId);
    // Both limits are minutes after local midnight. The defaults are 1320, which is 22:00, and
    // 360, which is 06:00.
    const int nightFrom = settings.value(QStringLiteral("nightFrom")).toInt(1320);
    const int nightTo = settings.value(QStringLiteral("nightTo")).toInt(360);
    const QTime clock = m_world.now().toLocalTime().time();
    const int minute = clock.hour() * 60 + clock.minute();
    // A start later than the end means that the night runs over midnight, so either side of it
    // counts. With 1320 and 360, 23:00 (1380) and 05:00 (300) are night and 12:00 (720) is not.
    // Equal limits fall to the second form, which no minute satisfies, so there is no night.
    const bool night = nightFrom > nightTo ? minute >= nightFrom || minute < nightTo
                                           : minute >= nightFrom && minute < nightTo;
    // A missing key reads as undefined, and only that means the chat is available; a key that is
    // present but null still makes it unavailable. cannotPost() uses the same rule through
    // contains(), so the two must change together.
    const QJsonValue reason = mine.value(QStringLiteral("unavailableReason"));
    // QJsonObject drops a key whose value is undefined, so unavailableReason and any size limit
    // that is not set are absent from the answer instead of null.
    return {{QStringLiteral("doubtsOn"), settings.value(QStringLiteral("doubtsOn")).toBool(true)},
        {QStringLiteral("studentChatOn"), settings.value(QStringLiteral("studentChatOn")).toBool(true)},
        {QStringLiteral("studentScope"), settings.value(QStringLiteral("studentScope"))},
        {QStringLiteral("nightNow"), night}, {QStringLiteral("nightFrom"), nightFrom},
        {QStringLiteral("nightTo"), nightTo},
        {QStringLiteral("rulesAccepted"), stateOf(caller).rulesAccepted},
        {QStringLiteral("maxImageBytes"), settings.value(QStringLiteral("maxImageBytes"))},
        {QStringLiteral("maxPdfBytes"), settings.value(QStringLiteral("maxPdfBytes"))},
        {QStringLiteral("mutedUntil"), QJsonValue::Null}, {QStringLiteral("available"), reason.isUndefined()},
        {QStringLiteral("unavailableReason"), reason}};
}

QJsonArray ChatBoard::findStudents(const Caller &caller, const QString &search)
{
    const QString needle = search.trimmed();
    // The length is taken after trimming, so spaces around a single letter do not get past the
    // minimum.
    if (needle.size() < 2)
        throw FieldError(QStringLiteral("Type at least two letters of a name."));
    QJsonArray people;
    for (const QJsonValue &entry :
        coaching(caller.coachingCode).value(QStringLiteral("classmates")).toArray()) {
        const QJsonObject person = entry.toObject();
        const QString id = text(person, "studentId");
        // Leaves out the caller and anyone blocked in either direction. The match is on any part
        // of the name, in any letter case.
        if (id != caller.studentId && !isBlockedBetween(caller.coachingCode, caller.studentId, id)
            && text(person, "name").contains(needle, Qt::CaseInsensitive))
            people.append(person);
    }
    return people;
}

QJsonArray ChatBoard::blockedStudents(const Caller &caller)
{
    QJsonArray list;
    for (const QJsonObject &entry : stateOf(caller).blocked)
        list.append(entry);
    return list;
}

// Clears the caller's unread count, marks what others wrote as seen, and tells the other students.
// A message has one seen flag for the whole chat, so the first reader sets it for everyone.
bool ChatBoard::read(const Caller &caller, const QString &chatId)
{
    QJsonObject &chat = chatFor(caller, chatId);
    stateOf(caller).unread.insert(chatId, 0);
    const QString now = isoMoment(m_world.now());
    QJsonArray messages = chat.value(QStringLiteral("messages")).toArray();
    for (qsizetype i = 0; i < messages.size(); ++i) {
        // QJsonArray and QJsonObject hand out copies, so each changed message has to be put back
        // into the array, and the array back into the chat below. Leaving out either step loses
        // the change.
        QJsonObject message = messages.at(i).toObject();
        // The caller's own messages are skipped, as are those dated after now, which stay unseen
        // until a later read.
        if (text(message, "senderId") != caller.studentId && text(message, "at") <= now
            && !message.value(QStringLiteral("seen")).toBool()) {
            message.insert(QStringLiteral("seen"), true);
            messages.replace(i, message);
        }
    }
    chat.insert(QStringLiteral("messages"), messages);
    QStringList others = studentMembers(chat);
    others.removeAll(caller.studentId);
    // The reader is given as the student id behind the prefix "s:", while chatId is passed on as
    // it came.
    const QJsonObject argument{{QStringLiteral("chatId"), chatId},
        {QStringLiteral("reader"), QStringLiteral("s:") + caller.studentId}, {QStringLiteral("at"), now}};
    push(caller.coachingCode, QStringLiteral("read"), others,
        [argument](const QString &) { return argument; });
    return true;
}

bool ChatBoard::acceptRules(const Caller &caller)
{
    // Kept in the student's state for the run. cannotPost() reads it, so send() and upload() open
    // up from the next call.
    stateOf(caller).rulesAccepted = true;
    return true;
}

// Gives back the caller's doubts chat and makes one if there is none, so calling it again does not
// add a second.
QJsonObject ChatBoard::openDoubts(const Caller &caller)
{
    if (!settings(caller).value(QStringLiteral("doubtsOn")).toBool())
        throw FieldError(QStringLiteral("Doubts chats are turned off for this coaching."));
    // The status is not looked at: a doubts chat that is no longer open is still returned and no
    // new one is made.
    for (const QJsonObject &chat : board(caller.coachingCode)) {
        if (text(chat, "kind") == QLatin1String("DOUBT") && chatHasMember(chat, caller.studentId))
            return chatRecord(caller.coachingCode, caller.studentId, chat);
    }
    // A student without one gets a fresh doubts chat with the teachers.
    const QJsonObject chat{{QStringLiteral("id"), QStringLiteral("chat-doubts-") + caller.studentId},
        {QStringLiteral("kind"), QStringLiteral("DOUBT")}, {QStringLiteral("status"), QStringLiteral("OPEN")},
        {QStringLiteral("title"), QStringLiteral("Doubts")},
        {QStringLiteral("members"),
            QJsonArray{QJsonObject{{QStringLiteral("id"), caller.studentId},
                {QStringLiteral("kind"), QStringLiteral("STUDENT")},
                {QStringLiteral("name"), m_world.student(caller).value(QStringLiteral("displayName"))}}}},
        {QStringLiteral("lastAt"), isoMoment(m_world.now())}, {QStringLiteral("messages"), QJsonArray()}};
    // The new chat has no entry in the student's unread map, which reads as 0. Nothing is pushed
    // here; the caller learns of the chat from the returned record.
    board(caller.coachingCode).append(chat);
    return chatRecord(caller.coachingCode, caller.studentId, chat);
}

// Puts a direct chat on the board with the status REQUESTED. Nobody can post in it until the other
// student accepts through answerRequest(), because cannotPost() lets only OPEN chats through.
QJsonObject ChatBoard::requestChat(const Caller &caller, const QString &studentId, const QString &reason)
{
    if (!settings(caller).value(QStringLiteral("studentChatOn")).toBool())
        throw FieldError(QStringLiteral("Chats between students are turned off for this coaching."));
    const QString why = reason.trimmed();
    if (why.isEmpty() || why.size() > 200)
        throw FieldError(QStringLiteral("Say in up to 200 characters why you want to chat."));
    const std::optional<QJsonObject> person
        = recordById(coaching(caller.coachingCode).value(QStringLiteral("classmates")).toArray(), studentId,
            QStringLiteral("studentId"));
    // An unknown id, the caller's own id and a block in either direction all get the same answer,
    // so a blocked student is not told about the block.
    if (!person || studentId == caller.studentId
        || isBlockedBetween(caller.coachingCode, caller.studentId, studentId))
        notFound(QStringLiteral("The student"));
    // Only an OPEN or REQUESTED chat stands in the way. After a DECLINED or CLOSED one the same
    // pair can start again with a new chat.
    for (const QJsonObject &chat : board(caller.coachingCode)) {
        const QString status = text(chat, "status");
        if (text(chat, "kind") == QLatin1String("DIRECT") && chatHasMember(chat, caller.studentId)
            && chatHasMember(chat, studentId)
            && (status == QLatin1String("OPEN") || status == QLatin1String("REQUESTED")))
            throw FieldError(QStringLiteral("You already have a chat with %1.").arg(text(*person, "name")));
    }
    const QJsonObject me{{QStringLiteral("id"), caller.studentId},
        {QStringLiteral("kind"), QStringLiteral("STUDENT")},
        {QStringLiteral("name"), m_world.student(caller).value(QStringLiteral("displayName"))}};
    const QJsonObject them{{QStringLiteral("id"), studentId},
        {QStringLiteral("kind"), QStringLiteral("STUDENT")},
        {QStringLiteral("name"), person->value(QStringLiteral("name"))},
        {QStringLiteral("courseTitle"), person->value(QStringLiteral("courseTitle"))}};
    const QString now = isoMoment(m_world.now());
    // lastAt is set although there are no messages yet: chatRecord() keeps it while the chat is
    // empty, and chats() needs it to place the chat in the list. The reply time is two days after
    // the request.
    const QJsonObject chat{{QStringLiteral("id"), newRecordId(QStringLiteral("chat"))},
        {QStringLiteral("kind"), QStringLiteral("DIRECT")},
        {QStringLiteral("status"), QStringLiteral("REQUESTED")},
        {QStringLiteral("title"), person->value(QStringLiteral("name"))},
        {QStringLiteral("members"), QJsonArray{me, them}},
        {QStringLiteral("requestedById"), caller.studentId}, {QStringLiteral("requestReason"), why},
        {QStringLiteral("replyBy"), isoMoment(m_world.now().addDays(2))}, {QStringLiteral("lastAt"), now},
        {QStringLiteral("createdAt"), now}, {QStringLiteral("messages"), QJsonArray()}};
    board(caller.coachingCode).append(chat);
    // Goes to both students, the one asked and the one asking.
    pushChanged(caller.coachingCode, chat);
    return chatRecord(caller.coachingCode, caller.studentId, chat);
}

QJsonObject ChatBoard::answerRequest(const Caller &caller, const QString &chatId, bool accept)
{
    QJsonObject &chat = chatFor(caller, chatId);
    // The student who asked cannot accept the request, and a request that was already answered
    // cannot be answered again.
    if (text(chat, "status") != QLatin1String("REQUESTED") || text(chat, "requestedById") == caller.studentId)
        throw FieldError(QStringLiteral("There is no request here for you to answer."));
    // OPEN lets both students post. DECLINED leaves the chat on the board but no longer counts
    // against a new request.
    chat.insert(QStringLiteral("status"), accept ? QStringLiteral("OPEN") : QStringLiteral("DECLINED"));
    pushChanged(caller.coachingCode, chat);
    return chatRecord(caller.coachingCode, caller.studentId, chat);
}

// Runs every check before it changes anything, then hands the message to post(). A message needs
// words, a file or both; words made only of spaces count as none.
QJsonObject ChatBoard::send(const Caller &caller, const QString &chatId, const std::optional<QString> &body,
    const std::optional<QString> &fileId, const std::optional<QString> &replyToId)
{
    QJsonObject &chat = chatFor(caller, chatId);
    checkCanPost(caller, chat);
    const QString words = body.value_or(QString()).trimmed();
    // QString counts UTF-16 units, so a character outside the basic plane, such as many emoji,
    // uses up two of the limit.
    if (words.size() > longestText)
        throw FieldError(QStringLiteral("A message can be up to %1 characters long.").arg(longestText));
    UploadedChatFile *file = nullptr;
    if (fileId) {
        const auto found = m_uploads.find(*fileId);
        // The file must come from this student, for this chat and coaching, and must not have been
        // sent before. The coaching codes are compared through boardKey because the upload keeps
        // the code as it was given.
        if (found == m_uploads.end() || found->sent || found->studentId != caller.studentId
            || found->chatId != chatId || boardKey(found->coachingCode) != boardKey(caller.coachingCode))
            throw FieldError(QStringLiteral("That file was not uploaded for this chat."));
        // Points into m_uploads so that the sent mark below reaches the stored file. Nothing may
        // be added to m_uploads before then.
        file = &*found;
    }
    if (words.isEmpty() && !file)
        throw FieldError(QStringLiteral("Write a message or attach a file."));

    QJsonObject message{{QStringLiteral("id"), newRecordId(QStringLiteral("m"))},
        {QStringLiteral("senderKind"), QStringLiteral("STUDENT")},
        {QStringLiteral("senderId"), caller.studentId},
        {QStringLiteral("senderName"), displayName(caller.coachingCode, caller.studentId)},
        {QStringLiteral("body"), words.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(words)},
        {QStringLiteral("at"), isoMoment(m_world.now())}, {QStringLiteral("deleted"), false},
        {QStringLiteral("pinned"), false}, {QStringLiteral("seen"), false}};
    if (file) {
        message.insert(QStringLiteral("attachment"),
            QJsonObject{{QStringLiteral("kind"), file->kind}, {QStringLiteral("fileName"), file->fileName},
                {QStringLiteral("sizeBytes"), qint64(file->bytes.size())},
                {QStringLiteral("url"), file->url()}});
    }
    if (replyToId) {
        const std::optional<QJsonObject> quoted
            = recordById(chat.value(QStringLiteral("messages")).toArray(), *replyToId);
        if (!quoted || quoted->value(QStringLiteral("deleted")).toBool())
            throw FieldError(QStringLiteral("The message you answer is not in this chat."));
        // The reply keeps its own short copy of the quoted message, with only the kind of its
        // attachment. Deleting the quoted message later does not change this copy.
        const QJsonObject attachment = quoted->value(QStringLiteral("attachment")).toObject();
        message.insert(QStringLiteral("replyTo"),
            QJsonObject{{QStringLiteral("id"), *replyToId},
                {QStringLiteral("senderName"), quoted->value(QStringLiteral("senderName"))},
                {QStringLiteral("body"), quoted->value(QStringLiteral("body"))},
                {QStringLiteral("attachment"),
                    attachment.isEmpty() ? QJsonValue(QJsonValue::Null)
                                         : attachment.value(QStringLiteral("kind"))}});
    }
    // Marked only after the last check that can throw. If it came earlier, a refused reply would
    // use up the file and the student would have to upload it again.
    if (file)
        file->sent = true;
    // Writing here is the answer the chat was waiting for, so the wait and its deadline end
    // together. This happens before post(), whose push carries a copy of the chat.
    if (text(chat, "awaitingId") == caller.studentId) {
        chat.remove(QStringLiteral("awaitingId"));
        chat.remove(QStringLiteral("replyBy"));
    }
    return messageRecord(caller.studentId, chat, post(caller.coachingCode, chat, message));
}

// Blanks the message but keeps it in the list, so its place, sender and time remain. Other code
// may therefore rely on messages not moving within a chat.
bool ChatBoard::deleteMessage(const Caller &caller, const QString &messageId)
{
    auto [chat, at] = messageFor(caller, messageId);
    QJsonArray messages = chat->value(QStringLiteral("messages")).toArray();
    QJsonObject message = messages.at(at).toObject();
    // Deleting twice counts as done and sends no second push.
    if (message.value(QStringLiteral("deleted")).toBool())
        return true;
    // Students have a time limit on their own messages, and the limit itself is already too late.
    // Group admins, checked next, may delete anyone's message at any time.
    const bool ownAndFresh = text(message, "senderId") == caller.studentId
        && momentOf(message, "at").secsTo(m_world.now()) < deleteSeconds;
    const bool admin = text(*chat, "kind") == QLatin1String("GROUP") && isChatAdmin(*chat, caller.studentId);
    if (!ownAndFresh && !admin)
        throw FieldError(
            QStringLiteral("You can delete only your own messages, within an hour of sending them."));
    message.insert(QStringLiteral("deleted"), true);
    message.insert(QStringLiteral("body"), QJsonValue::Null);
    // Removing the attachment takes the message out of files() as well.
    message.remove(QStringLiteral("attachment"));
    messages.replace(at, message);
    chat->insert(QStringLiteral("messages"), messages);
    pushChanged(caller.coachingCode, *chat);
    return true;
}

bool ChatBoard::pin(const Caller &caller, const QString &messageId, bool pinned)
{
    auto [chat, at] = messageFor(caller, messageId);
    if (text(*chat, "kind") != QLatin1String("GROUP") || !isChatAdmin(*chat, caller.studentId))
        throw FieldError(QStringLiteral("Only the group's admins pin messages."));
    QJsonArray messages = chat->value(QStringLiteral("messages")).toArray();
    if (messages.at(at).toObject().value(QStringLiteral("deleted")).toBool())
        throw FieldError(QStringLiteral("A deleted message cannot be pinned."));
    // One pinned message a chat: pinning another unpins the last.
    for (qsizetype i = 0; i < messages.size(); ++i) {
        QJsonObject message = messages.at(i).toObject();
        // The chosen message gets the asked value. When pinning, all the others are cleared; when
        // unpinning, they keep what they have. With message 2 pinned, pinning message 5 sets 5 and
        // clears 2.
        const bool wanted = i == at ? pinned
            : pinned                ? false
                                    : message.value(QStringLiteral("pinned")).toBool();
        message.insert(QStringLiteral("pinned"), wanted);
        messages.replace(i, message);
    }
    chat->insert(QStringLiteral("messages"), messages);
    pushChanged(caller.coachingCode, *chat);
    return true;
}

// Without a moment an invalid QDateTime is stored, which chatRecord() reads as not muted. The
// entry is kept and not removed, because only an existing entry overrides the muted value that
// came with the data.
bool ChatBoard::mute(const Caller &caller, const QString &chatId, const std::optional<QDateTime> &until)
{
    const QJsonObject &chat = chatFor(caller, chatId);
    stateOf(caller).mutedUntil.insert(chatId, until.value_or(QDateTime()));
    // Muting changes only the caller's own view, so no other member is told.
    push(caller.coachingCode, QStringLiteral("chat"), {caller.studentId},
        [id = text(chat, "id")](const QString &) {
            return QJsonObject{{QStringLiteral("chatId"), id}};
        });
    return true;
}

// Closes an open direct chat or withdraws or turns down a requested one, and leaves a line about
// it in the chat. Either student may do it.
QJsonObject ChatBoard::close(const Caller &caller, const QString &chatId)
{
    QJsonObject &chat = chatFor(caller, chatId);
    if (text(chat, "kind") != QLatin1String("DIRECT"))
        throw FieldError(QStringLiteral("Only a chat between two students can be closed."));
    const QString status = text(chat, "status");
    if (status != QLatin1String("OPEN") && status != QLatin1String("REQUESTED"))
        throw FieldError(QStringLiteral("This chat is not open."));
    const QString name = displayName(caller.coachingCode, caller.studentId);
    chat.insert(QStringLiteral("status"), QStringLiteral("CLOSED"));
    chat.insert(QStringLiteral("closedAt"), isoMoment(m_world.now()));
    chat.insert(QStringLiteral("closedBy"), caller.studentId);
    chat.remove(QStringLiteral("awaitingId"));
    // A system message has no sender, so the caller is named as its author. Without that, the
    // closing line would count as unread for the student who closed the chat.
    post(caller.coachingCode, chat, systemMessage(QStringLiteral("%1 closed the chat").arg(name)),
        caller.studentId);
    pushChanged(caller.coachingCode, chat);
    return chatRecord(caller.coachingCode, caller.studentId, chat);
}

bool ChatBoard::leave(const Caller &caller, const QString &chatId)
{
    QJsonObject &chat = chatFor(caller, chatId);
    // Both tests are needed: groups from another source stay joined, and chats of other kinds have
    // no leaving at all.
    if (text(chat, "kind") != QLatin1String("GROUP") || text(chat, "source") != QLatin1String("CUSTOM"))
        throw FieldError(QStringLiteral("Only a group that students made can be left."));
    const QString name = displayName(caller.coachingCode, caller.studentId);
    QJsonArray members = chat.value(QStringLiteral("members")).toArray();
    // Runs from the end so that removing an entry does not shift one that is still to be looked
    // at.
    for (qsizetype i = members.size() - 1; i >= 0; --i) {
        if (text(members.at(i).toObject(), "id") == caller.studentId)
            members.removeAt(i);
    }
    // The members are written back before the message is posted, so the leaver gets neither the
    // message nor an unread count for it.
    chat.insert(QStringLiteral("members"), members);
    QJsonArray admins;
    for (const QJsonValue &admin : chat.value(QStringLiteral("admins")).toArray()) {
        if (admin.toString() != caller.studentId)
            admins.append(admin);
    }
    chat.insert(QStringLiteral("admins"), admins);
    post(caller.coachingCode, chat, systemMessage(QStringLiteral("%1 left").arg(name)));
    // The leaver is no longer among the members, so the id is passed separately; otherwise their
    // own devices would not hear of the change.
    pushChanged(caller.coachingCode, chat, {caller.studentId});
    return true;
}

bool ChatBoard::report(const Caller &caller, const QString &chatId, const std::optional<QString> &messageId,
    const QString &reason)
{
    const QJsonObject &chat = chatFor(caller, chatId);
    // No message id means that the report is about the chat as a whole. A given id must be in this
    // very chat.
    if (messageId && !recordById(chat.value(QStringLiteral("messages")).toArray(), *messageId))
        notFound(QStringLiteral("The message"));
    if (reason.trimmed().isEmpty())
        throw FieldError(QStringLiteral("Say what is wrong."));
    // A report only raises this counter; the reason is checked for being there but not kept.
    ++m_reports;
    return true;
}

// Replaces the caller's entry for the other student and, when blocking, closes the chats between
// the two. Unblocking removes the entry but does not reopen a closed chat.
bool ChatBoard::setBlocked(const Caller &caller, const QString &studentId, bool blocked)
{
    if (studentId == caller.studentId)
        throw FieldError(QStringLiteral("You cannot block yourself."));
    QList<QJsonObject> &list = stateOf(caller).blocked;
    // Any old entry goes first, so blocking twice leaves one entry and unblocking needs only this
    // step.
    list.removeIf([&](const QJsonObject &entry) { return text(entry, "studentId") == studentId; });
    if (!blocked)
        return true;
    list.append({{QStringLiteral("studentId"), studentId},
        {QStringLiteral("name"), displayName(caller.coachingCode, studentId)}});
    // Iterates over the board's own records, so the inserts below change the stored chats. Unlike
    // close(), this adds no system message to the chat.
    for (QJsonObject &chat : board(caller.coachingCode)) {
        const QString status = text(chat, "status");
        if (text(chat, "kind") == QLatin1String("DIRECT") && chatHasMember(chat, caller.studentId)
            && chatHasMember(chat, studentId)
            && (status == QLatin1String("OPEN") || status == QLatin1String("REQUESTED"))) {
            chat.insert(QStringLiteral("status"), QStringLiteral("CLOSED"));
            chat.insert(QStringLiteral("closedAt"), isoMoment(m_world.now()));
            chat.insert(QStringLiteral("closedBy"), caller.studentId);
            pushChanged(caller.coachingCode, chat);
        }
    }
    return true;
}

// Checks in turn the chat, the right to post, and the file's content, type and size, and keeps the
// file under a new id for send(). Each refusal throws FieldError and gives the HTTP status through
// `refusal`.
QJsonObject ChatBoard::upload(const Caller &caller, const QString &chatId, const QString &fileName,
    const QByteArray &bytes, int *refusal)
{
    const auto refuse = [refusal](int status, const QString &why) { refuseUpload(refusal, status, why); };
    QJsonObject *chat = chatById(caller.coachingCode, chatId);
    // refuse() does not return, so the chat pointer is known to be set from here on. A student who
    // is not a member gets the same 404 as for an unknown chat.
    if (!chat || !chatHasMember(*chat, caller.studentId))
        refuse(404, QStringLiteral("The chat does not exist."));
    // The same rule as in send(), but asked through cannotPost() so that the refusal carries a
    // 403.
    if (const std::optional<QString> why = cannotPost(caller.coachingCode, caller.studentId, *chat))
        refuse(403, *why);
    if (bytes.isEmpty())
        refuse(400, QStringLiteral("The file is empty."));
    const QString kind = sniffedKind(bytes).first;
    if (kind.isEmpty())
        refuse(415, QStringLiteral("Only photos and PDF files can be sent."));
    const QJsonObject limits = coaching(caller.coachingCode).value(QStringLiteral("chatSettings")).toObject();
    const bool pdf = kind == QLatin1String("PDF");
    // Without a setting the limit is 5 MB for a PDF and 1 MB for a photo. A file of exactly the
    // limit passes.
    const qint64 limit
        = qint64(limits.value(pdf ? QStringLiteral("maxPdfBytes") : QStringLiteral("maxImageBytes"))
                     .toDouble(pdf ? 5242880 : 1048576));
    if (bytes.size() > limit) {
        refuse(413,
            (pdf ? QStringLiteral("PDF files can be up to %1 MB.")
                 : QStringLiteral("Photos can be up to %1 MB."))
                .arg(megabytes(limit)));
    }
    // The chat, student and coaching are stored with the file because send() compares all three
    // before attaching it.
    UploadedChatFile file{newRecordId(QStringLiteral("file")), caller.coachingCode, caller.studentId, chatId,
        kind, fileName.isEmpty() ? QStringLiteral("file") : fileName, bytes};
    m_uploads.insert(file.fileId, file);
    return {{QStringLiteral("fileId"), file.fileId}, {QStringLiteral("kind"), kind},
        {QStringLiteral("fileName"), file.fileName}, {QStringLiteral("sizeBytes"), qint64(bytes.size())}};
}

// Null for an unknown id. The object still belongs to the board, so the caller must not keep or
// delete the pointer.
const UploadedChatFile *ChatBoard::uploaded(const QString &fileId) const
{
    const auto found = m_uploads.constFind(fileId);
    return found == m_uploads.constEnd() ? nullptr : &*found;
}

// Passes the signal on to the other students and stores nothing. A chat that is unknown, not the
// caller's or not open is ignored without an error.
void ChatBoard::typing(const Caller &caller, const QString &chatId)
{
    const QJsonObject *chat = chatById(caller.coachingCode, chatId);
    if (!chat || !chatHasMember(*chat, caller.studentId) || text(*chat, "status") != QLatin1String("OPEN"))
        return;
    QStringList others = studentMembers(*chat);
    others.removeAll(caller.studentId);
    const QJsonObject argument{{QStringLiteral("chatId"), chatId},
        {QStringLiteral("studentId"), caller.studentId},
        {QStringLiteral("name"), displayName(caller.coachingCode, caller.studentId)}};
    push(caller.coachingCode, QStringLiteral("typing"), others,
        [argument](const QString &) { return argument; });
}

void ChatBoard::pushPresence(const Caller &caller, bool online)
{
    QStringList peers;
    for (const QJsonObject &chat : board(caller.coachingCode)) {
        if (chatHasMember(chat, caller.studentId)) {
            for (const QString &id : studentMembers(chat)) {
                // Two students may share several chats, and each peer should be told once. With no
                // peers the list stays empty and push() sends nothing.
                if (id != caller.studentId && !peers.contains(id))
                    peers.append(id);
            }
        }
    }
    const QJsonObject argument{
        {QStringLiteral("studentId"), caller.studentId}, {QStringLiteral("online"), online}};
    push(caller.coachingCode, QStringLiteral("presence"), peers,
        [argument](const QString &) { return argument; });
}

// Counts the student's live connections and must be paired with disconnected(). Both the mark and
// the count are set before the push, so online() already agrees with what is announced.
void ChatBoard::connected(const Caller &caller)
{
    const QString key = studentKey(caller);
    // From here on online() goes by the connection count and no longer by the sample data, even
    // after the student has left.
    m_seenLive.insert(key);
    // Only the step from 0 to 1 is announced; a second connection makes the count 2 and changes
    // nothing for the peers.
    if (++m_connections[key] > 1)
        return;
    pushPresence(caller, true);
}

void ChatBoard::disconnected(const Caller &caller)
{
    const QString key = studentKey(caller);
    // A disconnect without a matching connect is ignored, so the count cannot fall below zero.
    // With two connections the first disconnect leaves 1 and stays silent; the second reaches 0
    // and is announced.
    if (m_connections.value(key) <= 0 || --m_connections[key] > 0)
        return;
    pushPresence(caller, false);
}

// Posts as a teacher. There is no Caller, so neither membership nor the rules nor onlyAdminsPost
// is checked; the chat only has to be open.
QJsonObject ChatBoard::staffSay(
    const QString &coachingCode, const QString &chatId, const QString &words, const QString &staffId)
{
    QJsonObject *chat = chatById(coachingCode, chatId);
    if (!chat)
        throw FieldError(QStringLiteral("No chat has the id \"%1\".").arg(chatId));
    if (text(*chat, "status") != QLatin1String("OPEN"))
        throw FieldError(QStringLiteral("The chat is not open."));
    if (words.trimmed().isEmpty())
        throw FieldError(QStringLiteral("Say something."));
    // Stands in as the sender when no staff id is asked for and the chat lists no staff, as in a
    // chat made by openDoubts().
    QJsonObject staff{{QStringLiteral("id"), QStringLiteral("staff-coaching")},
        {QStringLiteral("name"), QStringLiteral("Coaching team")}};
    bool found = staffId.isEmpty();
    for (const QJsonValue &entry : chat->value(QStringLiteral("members")).toArray()) {
        const QJsonObject member = entry.toObject();
        if (text(member, "kind") == QLatin1String("STAFF")
            && (staffId.isEmpty() || text(member, "id") == staffId)) {
            staff = member;
            found = true;
            break;
        }
    }
    if (!found)
        throw FieldError(QStringLiteral("No teacher of this chat has the id \"%1\".").arg(staffId));
    const QJsonObject message{{QStringLiteral("id"), newRecordId(QStringLiteral("m"))},
        {QStringLiteral("senderKind"), QStringLiteral("STAFF")},
        {QStringLiteral("senderId"), staff.value(QStringLiteral("id"))},
        {QStringLiteral("senderName"), staff.value(QStringLiteral("name"))},
        {QStringLiteral("body"), words.trimmed()}, {QStringLiteral("at"), isoMoment(m_world.now())},
        {QStringLiteral("deleted"), false}, {QStringLiteral("pinned"), false},
        {QStringLiteral("seen"), false}};
    // The empty student id makes the returned record nobody's own, so its `mine` is false.
    return messageRecord(QString(), *chat, post(coachingCode, *chat, message));
}

// A short view of a chat for use without a student, so it holds nothing that depends on the
// viewer. The last message is the stored record as it is, without the fields that messageRecord()
// adds.
QJsonObject ChatBoard::summary(const QString &coachingCode, const QString &chatId)
{
    const QJsonObject *chat = chatById(coachingCode, chatId);
    if (!chat)
        throw FieldError(QStringLiteral("No chat has the id \"%1\".").arg(chatId));
    const QJsonArray messages = chat->value(QStringLiteral("messages")).toArray();
    QJsonArray members;
    for (const QJsonValue &member : memberRecords(coachingCode, *chat)) {
        const QJsonObject record = member.toObject();
        members.append(QJsonObject{{QStringLiteral("id"), record.value(QStringLiteral("id"))},
            {QStringLiteral("name"), record.value(QStringLiteral("name"))},
            {QStringLiteral("kind"), record.value(QStringLiteral("kind"))},
            {QStringLiteral("online"), record.value(QStringLiteral("online"))}});
    }
    return {{QStringLiteral("chatId"), chatId},
        {QStringLiteral("title"), chat->value(QStringLiteral("title"))},
        {QStringLiteral("kind"), chat->value(QStringLiteral("kind"))},
        {QStringLiteral("status"), chat->value(QStringLiteral("status"))},
        {QStringLiteral("members"), members}, {QStringLiteral("messageCount"), messages.size()},
        {QStringLiteral("lastMessage"), messages.isEmpty() ? QJsonValue(QJsonValue::Null) : messages.last()}};
}

QJsonArray ChatBoard::chatIds(const QString &coachingCode)
{
    QJsonArray list;
    for (const QJsonObject &chat : board(coachingCode)) {
        list.append(QJsonObject{{QStringLiteral("chatId"), chat.value(QStringLiteral("id"))},
            {QStringLiteral("title"), chat.value(QStringLiteral("title"))},
            {QStringLiteral("kind"), chat.value(QStringLiteral("kind"))},
            {QStringLiteral("status"), chat.value(QStringLiteral("status"))}});
    }
    return list;
}

// Gives the student's live state, which callers change in place. It is filled from the data on
// first use only; afterwards the run's own values count.
ChatBoard::StudentState &ChatBoard::stateOf(const QString &coachingCode, const QString &studentId)
{
    const QString key = keyOf(coachingCode, studentId);
    auto state = m_states.find(key);
    if (state != m_states.end())
        return *state;
    StudentState seeded;
    seeded.rulesAccepted
        = settingsShare(coachingCode, studentId).value(QStringLiteral("rulesAccepted")).toBool();
    // In the data a chat's `unread` is an object from student id to count, and a missing id reads
    // as 0. post() does not touch that object, so a state first made during post() is still raised
    // just once.
    for (const QJsonObject &chat : board(coachingCode)) {
        if (chatHasMember(chat, studentId))
            seeded.unread.insert(
                text(chat, "id"), chat.value(QStringLiteral("unread")).toObject().value(studentId).toInt());
    }
    const QJsonArray blocked = coaching(coachingCode)
                                   .value(QStringLiteral("blockedStudents"))
                                   .toObject()
                                   .value(studentId)
                                   .toArray();
    for (const QJsonValue &entry : blocked)
        seeded.blocked.append(entry.toObject());
    return *m_states.insert(key, seeded);
}

QJsonObject ChatBoard::coaching(const QString &code) const
{
    return m_world.coaching(code);
}

// Each missing step yields an empty object, so a student without a share gets an empty result and
// callers see only missing keys.
QJsonObject ChatBoard::settingsShare(const QString &coachingCode, const QString &studentId) const
{
    return coaching(coachingCode)
        .value(QStringLiteral("chatSettings"))
        .toObject()
        .value(QStringLiteral("students"))
        .toObject()
        .value(studentId)
        .toObject();
}

// The coaching's chats as the run has them: those of the data and those
// opened or requested since.
QList<QJsonObject> &ChatBoard::board(const QString &coachingCode)
{
    // The chats are copied on first use, so changes stay in m_chats. Callers get the list itself:
    // openDoubts() and requestChat() append to it, which can move its elements, so a chat
    // reference taken before an append must not be used after it.
    const QString key = boardKey(coachingCode);
    auto chats = m_chats.find(key);
    if (chats == m_chats.end()) {
        QList<QJsonObject> seeded;
        for (const QJsonValue &chat : coaching(coachingCode).value(QStringLiteral("chats")).toArray())
            seeded.append(chat.toObject());
        chats = m_chats.insert(key, seeded);
    }
    return *chats;
}

// The result refers to the stored chat, so inserts into it are lasting. The code relies on
// notFound() not returning, since the pointer is null in that case.
QJsonObject &ChatBoard::chatFor(const Caller &caller, const QString &chatId)
{
    QJsonObject *chat = chatById(caller.coachingCode, chatId);
    if (!chat || !chatHasMember(*chat, caller.studentId))
        notFound(QStringLiteral("The chat"));
    return *chat;
}

// Does not check membership. Methods that act for a student have to do that themselves, as
// upload() and typing() do, or use chatFor().
QJsonObject *ChatBoard::chatById(const QString &coachingCode, const QString &chatId)
{
    for (QJsonObject &chat : board(coachingCode)) {
        if (text(chat, "id") == chatId)
            return &chat;
    }
    return nullptr;
}

// Searches only the caller's chats, so an id from someone else's chat is not found. The position
// stays right for later edits because messages are added at the end and replaced, never removed.
std::pair<QJsonObject *, qsizetype> ChatBoard::messageFor(const Caller &caller, const QString &messageId)
{
    for (QJsonObject &chat : board(caller.coachingCode)) {
        if (!chatHasMember(chat, caller.studentId))
            continue;
        const QJsonArray messages = chat.value(QStringLiteral("messages")).toArray();
        for (qsizetype i = 0; i < messages.size(); ++i) {
            if (text(messages.at(i).toObject(), "id") == messageId)
                return {&chat, i};
        }
    }
    notFound(QStringLiteral("The message"));
}

// True when either has blocked the other. Asking may create the state of both students, which is
// why it cannot be const.
bool ChatBoard::isBlockedBetween(const QString &coachingCode, const QString &a, const QString &b)
{
    const auto blocks = [this, &coachingCode](const QString &who, const QString &whom) {
        const QList<QJsonObject> &list = stateOf(coachingCode, who).blocked;
        return std::any_of(list.begin(), list.end(),
            [&](const QJsonObject &entry) { return text(entry, "studentId") == whom; });
    };
    return blocks(a, b) || blocks(b, a);
}

// The name of a signed-up student comes first and the classmates list second. An id in neither
// gives an empty name.
QString ChatBoard::displayName(const QString &coachingCode, const QString &studentId) const
{
    const QString signedUp = text(m_world.studentById(coachingCode, studentId), "displayName");
    if (!signedUp.isEmpty())
        return signedUp;
    const std::optional<QJsonObject> classmate
        = recordById(coaching(coachingCode).value(QStringLiteral("classmates")).toArray(), studentId,
            QStringLiteral("studentId"));
    return classmate ? text(*classmate, "name") : QString();
}

// Gives the first reason that applies, or nothing when posting is allowed. The order decides what
// the student reads: an unavailable chat comes before unaccepted rules, and both before the chat's
// own state.
std::optional<QString> ChatBoard::cannotPost(
    const QString &coachingCode, const QString &studentId, const QJsonObject &chat)
{
    const QJsonObject share = settingsShare(coachingCode, studentId);
    // The key alone blocks posting. A null reason becomes an empty text, which still counts as a
    // refusal because the optional holds a value.
    if (share.contains(QStringLiteral("unavailableReason")))
        return share.value(QStringLiteral("unavailableReason")).toString();
    if (!stateOf(coachingCode, studentId).rulesAccepted)
        return QStringLiteral("Accept the chat rules first.");
    if (text(chat, "status") != QLatin1String("OPEN"))
        return QStringLiteral("This chat is not open.");
    if (chat.value(QStringLiteral("onlyAdminsPost")).toBool() && !isChatAdmin(chat, studentId))
        return QStringLiteral("Only the coaching's teachers post here.");
    return std::nullopt;
}

void ChatBoard::checkCanPost(const Caller &caller, const QJsonObject &chat)
{
    if (const std::optional<QString> why = cannotPost(caller.coachingCode, caller.studentId, chat))
        throw FieldError(*why);
}

// Works on a copy, so what is added for one viewer does not reach the stored message.
QJsonObject ChatBoard::messageRecord(
    const QString &studentId, const QJsonObject &chat, const QJsonObject &message) const
{
    QJsonObject record = message;
    record.insert(QStringLiteral("chatId"), chat.value(QStringLiteral("id")));
    // The empty id used by staffSay() must not match a message that has no sender, so it is ruled
    // out first.
    record.insert(QStringLiteral("mine"), !studentId.isEmpty() && text(message, "senderId") == studentId);
    if (!record.contains(QStringLiteral("senderKind")))
        record.insert(QStringLiteral("senderKind"), QStringLiteral("STUDENT"));
    return record;
}

// Turns a stored chat into what one student may see: the messages and the admins list are taken
// out, and values that depend on the viewer are put in. Nothing is written back to the chat.
QJsonObject ChatBoard::chatRecord(
    const QString &coachingCode, const QString &studentId, const QJsonObject &chat)
{
    QJsonObject record = chat;
    const QJsonArray messages = chat.value(QStringLiteral("messages")).toArray();
    const QString chatId = text(chat, "id");
    StudentState &state = stateOf(coachingCode, studentId);
    record.remove(QStringLiteral("messages"));
    record.insert(QStringLiteral("members"), memberRecords(coachingCode, chat));
    // A count given in the data wins over the length of the list, so a chat may state more members
    // than it lists.
    record.insert(QStringLiteral("memberCount"),
        chat.value(QStringLiteral("memberCount"))
            .toInt(int(chat.value(QStringLiteral("members")).toArray().size())));
    // Replaces the data's object of counts for all students with this student's own number.
    record.insert(QStringLiteral("unread"), state.unread.value(chatId));
    // Without an entry the muted value of the data stays. With one, the chat is muted only while
    // the moment is ahead, so a past or invalid moment gives false and the mute ends without a
    // further call.
    if (state.mutedUntil.contains(chatId)) {
        const QDateTime until = state.mutedUntil.value(chatId);
        record.insert(QStringLiteral("muted"), until.isValid() && until > m_world.now());
    }
    // The last message decides lastAt. An empty chat keeps the stored one and has no lastMessage
    // added here.
    if (!messages.isEmpty()) {
        const QJsonObject last = messageRecord(studentId, chat, messages.last().toObject());
        record.insert(QStringLiteral("lastMessage"), last);
        record.insert(QStringLiteral("lastAt"), last.value(QStringLiteral("at")));
    }
    record.insert(QStringLiteral("isAdmin"), isChatAdmin(chat, studentId));
    // Why the student cannot write here, as the room shows it; the chat's
    // own state only: rules and a paused chat have pages of their own.
    QJsonValue reason = QJsonValue::Null;
    if (text(chat, "status") != QLatin1String("OPEN"))
        reason = QStringLiteral("This chat is not open.");
    else if (chat.value(QStringLiteral("onlyAdminsPost")).toBool() && !isChatAdmin(chat, studentId))
        reason = QStringLiteral("Only the coaching's teachers post here.");
    // Follows from the reason, so the two cannot disagree. It can be true while send() still
    // refuses, for instance before the rules are accepted.
    record.insert(QStringLiteral("canPost"), reason.isNull());
    record.insert(QStringLiteral("cannotPostReason"), reason);
    record.insert(QStringLiteral("awaitingReply"), text(chat, "awaitingId") == studentId);
    record.remove(QStringLiteral("admins"));
    return record;
}

QJsonArray ChatBoard::memberRecords(const QString &coachingCode, const QJsonObject &chat) const
{
    QJsonArray members;
    for (const QJsonValue &entry : chat.value(QStringLiteral("members")).toArray()) {
        QJsonObject member = entry.toObject();
        member.insert(QStringLiteral("online"), online(coachingCode, member));
        members.append(member);
    }
    return members;
}

// A student who has connected to the chat hub in this run is online while
// connected; anyone else as the data says.
bool ChatBoard::online(const QString &coachingCode, const QJsonObject &member) const
{
    // Staff always go by the data. A student seen live has a count, and a count of 0 means offline
    // even where the data says online.
    const QString key = keyOf(coachingCode, text(member, "id"));
    if (text(member, "kind") != QLatin1String("STAFF") && m_seenLive.contains(key))
        return m_connections.value(key) > 0;
    return member.value(QStringLiteral("online")).toBool();
}

// Adds the message, moves lastAt, raises the unread counts and then pushes, in that order, so that
// whoever reacts to the push finds the chat up to date. The caller must have done all checks.
QJsonObject ChatBoard::post(
    const QString &coachingCode, QJsonObject &chat, QJsonObject message, const QString &author)
{
    QJsonArray messages = chat.value(QStringLiteral("messages")).toArray();
    messages.append(message);
    chat.insert(QStringLiteral("messages"), messages);
    chat.insert(QStringLiteral("lastAt"), message.value(QStringLiteral("at")));
    const QString chatId = text(chat, "id");
    // The author matters only for messages without a sender of their own, as in close().
    const QString sender = author.isEmpty() ? text(message, "senderId") : author;
    const QStringList students = studentMembers(chat);
    for (const QString &id : students) {
        if (id != sender)
            ++stateOf(coachingCode, id).unread[chatId];
    }
    // The function given to the sink may run after this method has returned, so it holds copies of
    // the chat and the message and not references. It also holds `this`, so the board must outlive
    // it.
    const QJsonObject chatCopy = chat;
    // The writer is among the receivers, so their other devices get the message too. Each student
    // gets a record of their own because `mine` differs.
    push(coachingCode, QStringLiteral("message"), students,
        [this, chatCopy, message](
            const QString &studentId) { return messageRecord(studentId, chatCopy, message); });
    return message;
}

// The text goes into systemEvent and the body stays null. Seen starts as true because there is no
// sender waiting to learn that it was read.
QJsonObject ChatBoard::systemMessage(const QString &event) const
{
    return {{QStringLiteral("id"), newRecordId(QStringLiteral("m"))},
        {QStringLiteral("senderKind"), QStringLiteral("SYSTEM")},
        {QStringLiteral("senderId"), QJsonValue::Null}, {QStringLiteral("senderName"), QJsonValue::Null},
        {QStringLiteral("body"), QJsonValue::Null}, {QStringLiteral("at"), isoMoment(m_world.now())},
        {QStringLiteral("deleted"), false}, {QStringLiteral("pinned"), false}, {QStringLiteral("seen"), true},
        {QStringLiteral("systemEvent"), event}};
}

void ChatBoard::push(const QString &coachingCode, const QString &target, const QStringList &studentIds,
    std::function<QJsonObject(const QString &studentId)> argumentFor)
{
    // Without a sink or without receivers the push is dropped. The methods above have already made
    // their changes by then, so they work the same with nobody listening.
    if (m_sink && !studentIds.isEmpty())
        m_sink(ChatPush{coachingCode, target, studentIds, std::move(argumentFor)});
}

// Sends only the chat's id, since the full record differs from student to student. `also` adds
// students who are no longer members, without naming anyone twice.
void ChatBoard::pushChanged(const QString &coachingCode, const QJsonObject &chat, const QStringList &also)
{
    QStringList students = studentMembers(chat);
    for (const QString &id : also) {
        if (!students.contains(id))
            students.append(id);
    }
    push(coachingCode, QStringLiteral("chat"), students, [id = text(chat, "id")](const QString &) {
        return QJsonObject{{QStringLiteral("chatId"), id}};
    });
}

QStringList ChatBoard::studentMembers(const QJsonObject &chat) const
{
    QStringList ids;
    for (const QJsonValue &entry : chat.value(QStringLiteral("members")).toArray()) {
        const QJsonObject member = entry.toObject();
        // Anyone not marked STAFF counts as a student, including a member without a kind. online()
        // draws the line the same way.
        if (text(member, "kind") != QLatin1String("STAFF"))
            ids.append(text(member, "id"));
    }
    return ids;
}

} // namespace qv::sample
