#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace qv {

class LiveTestClock;
class LiveTestTimer;

// Who types in a chat: the name the typing signal carried, and the
// student's id when it named one.
struct ChatTyper
{
    QString name;
    std::optional<QString> studentId;

    bool operator==(const ChatTyper &) const = default;
};

// Who types in which chat, at most one typer per chat (the latest). An
// entry lasts 4 s after the last typing signal for its chat, or until a
// message of that chat arrives. The open chat's header and message list
// bind to it.
class ChatTyping : public QObject
{
    Q_OBJECT
    // Grows with every change, so a binding that reads it follows the
    // invokables below.
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    // How long a typer shows after their last signal.
    static constexpr int showMs = 4000;

    // `clock` gives the timers and must outlive this object.
    explicit ChatTyping(LiveTestClock &clock, QObject *parent = nullptr);
    ~ChatTyping() override;

    // `name` types in `chatId` now: replaces the chat's typer and starts its
    // 4 s anew.
    void show(const QString &chatId, const QString &name, const std::optional<QString> &studentId);
    // Nobody types in `chatId` any more; no change when nobody did.
    void clear(const QString &chatId);

    std::optional<ChatTyper> typer(const QString &chatId) const;
    int revision() const { return m_revision; }

    Q_INVOKABLE bool isTyping(const QString &chatId) const { return m_typers.contains(chatId); }
    // The typer's name, "" when nobody types.
    Q_INVOKABLE QString typerName(const QString &chatId) const;
    // The typer's student id, "" when nobody types or the signal named none.
    Q_INVOKABLE QString typerId(const QString &chatId) const;

Q_SIGNALS:
    void changed();

private:
    void touch();

    LiveTestClock *m_clock;
    QHash<QString, ChatTyper> m_typers;
    std::map<QString, std::unique_ptr<LiveTestTimer>> m_timers;
    int m_revision = 0;
};

} // namespace qv
