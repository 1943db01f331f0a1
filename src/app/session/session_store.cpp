/*
 * Translates between Sessions and two stored entries: a JSON list of sign-ins and the active
 * coaching code. Loading parses the list element by element and keeps only live sign-ins; saving
 * writes the list first and the code second. Both go through KeyValueStore, so a sign-in list that
 * could not be read also blocks the next save from replacing it.
 */
#include "session/session_store.h"

#include "session/session_logging.h"
#include "session/store_keys.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace qv {

SessionStore::SessionStore(KeyValueStore &store, Clock clock) : m_store(&store), m_clock(std::move(clock)) { }

QCoro::Task<Sessions> SessionStore::load() const
{
    // Taken once, before the first wait, so every sign-in is judged against the same moment.
    const Moment now = momentOf(m_clock());
    Sessions sessions;
    const std::optional<QString> stored = co_await m_store->read(StoreKeys::signIns());
    if (stored) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8(), &error);
        // Text that is not a list leaves the sign-ins empty, but the active code is still read
        // below.
        if (error.error != QJsonParseError::NoError || !document.isArray()) {
            qCDebug(lcSession) << "Stored sign-ins: not a JSON list";
        } else {
            const QJsonArray list = document.array();
            for (qsizetype index = 0; index < list.size(); ++index) {
                // One element that cannot be read costs only itself; dropping
                // the whole list here would lose every coaching at the next
                // save.
                try {
                    if (!list[index].isObject())
                        throw SignInFormatException("not an object");
                    const SignIn signIn = SignIn::fromJson(list[index].toObject());
                    // An expired sign-in is left out of the result only; its stored text stays
                    // until the next save rewrites the list.
                    if (signIn.isLive(now))
                        sessions.signIns.append(signIn);
                } catch (const SignInFormatException &broken) {
                    qCDebug(lcSession).noquote() << QStringLiteral("Stored sign-in %1 skipped: %2")
                                                        .arg(index)
                                                        .arg(QLatin1String(broken.what()));
                }
            }
        }
    }
    // Not compared with the list, so it may name a sign-in that was just left out.
    sessions.activeCode = co_await m_store->read(StoreKeys::active());
    co_return sessions;
}

QCoro::Task<> SessionStore::save(Sessions sessions) const
{
    // Named values and tasks: g++ 12 destroys some temporaries of a co_await
    // expression twice, which frees a shared text under its other owners.
    QCoro::Task<> writingSignIns
        = m_store->write(StoreKeys::signIns(), QString::fromUtf8(encode(sessions.signIns)));
    // If this write throws, the active code is not touched.
    co_await std::move(writingSignIns);
    const std::optional<SignIn> active = sessions.active();
    // None makes the write below delete the key, so a code without a matching sign-in is not kept.
    const std::optional<QString> activeCode
        = active ? std::optional<QString>(active->coachingCode) : std::nullopt;
    QCoro::Task<> writingActive = m_store->write(StoreKeys::active(), activeCode);
    co_await std::move(writingActive);
}

QByteArray SessionStore::encode(const QList<SignIn> &signIns)
{
    // The array is joined by hand from each sign-in's own JSON text: two give [A,B], and an empty
    // list gives [], which load accepts as a valid list.
    QByteArray text("[");
    for (qsizetype index = 0; index < signIns.size(); ++index) {
        if (index > 0)
            text += ',';
        text += signIns[index].toJsonText();
    }
    text += ']';
    return text;
}

} // namespace qv
