#pragma once

#include "chat/chat_hub.h"

#include <QStringList>

namespace qvtest {

// A chat hub that records what it is asked and gives the events a test
// pushes.
class FakeChatHub : public qv::ChatHub
{
public:
    QCoro::Task<> connect(QString owner) override
    {
        connects.append(owner);
        co_return;
    }
    // Typing goes out only while `up`, as the real hub's does.
    QCoro::Task<> typing(QString chatId) override
    {
        if (up)
            typed.append(chatId);
        co_return;
    }
    QCoro::Task<> disconnect() override
    {
        ++disconnects;
        co_return;
    }

    void push(const qv::ChatEvent &pushed) { Q_EMIT received(pushed); }

    QStringList connects;
    QStringList typed;
    int disconnects = 0;
    bool up = true;
};

} // namespace qvtest
