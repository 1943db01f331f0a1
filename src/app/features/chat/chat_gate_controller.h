#pragma once

#include "api/study_api.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>

#include <optional>

namespace qv {

class DataProviders;
class StudentApp;

// Which of its pages the chat rules gate shows, by the student's chat
// settings as last loaded: chat not available, the rules to accept, or the
// chat screen behind it. Settings that failed to load leave the screen
// open; settings not loaded yet show the loading page.
enum class ChatGate { Loading, Unavailable, Rules, Open };

ChatGate chatGate(const std::optional<MyChatSettings> &settings, bool failed);

// The chat rules gate in front of every chat screen: its page, and
// accepting the rules, after which the settings and the chats are asked
// again (the gate opens once the new settings say the rules are accepted).
class ChatGateController : public QObject, public UsesApp<ChatGateController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // "loading", "unavailable", "rules" or "open".
    Q_PROPERTY(QString page READ page NOTIFY changed)
    // The gate stands instead of the screen: chat is closed or its rules wait.
    Q_PROPERTY(bool closed READ closed NOTIFY changed)
    // Accepting the rules runs.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        StudyApiSource api;
    };

    explicit ChatGateController(QObject *parent = nullptr);
    ~ChatGateController() override;

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    ChatGate gate() const;
    QString page() const;
    bool closed() const;
    bool busy() const { return m_busy; }

    // Accepts the chat rules; does nothing while it runs.
    Q_INVOKABLE void acceptRules();

Q_SIGNALS:
    void changed();
    void busyChanged();
    void failed(const qv::ErrorInfo &error);

private:
    QCoro::Task<> runAccept();

    Dependencies m_deps;
    bool m_busy = false;
};

} // namespace qv
