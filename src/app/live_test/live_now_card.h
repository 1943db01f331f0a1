#pragma once

#include "api/live_models.h"
#include "ui/kit_language.h"

#include <QList>
#include <QObject>
#include <QString>

namespace qv {

// One live test running now, as the tests tab's banner shows it.
struct LiveNowCard
{
    Q_GADGET
    Q_PROPERTY(QString sessionId MEMBER sessionId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString facts MEMBER facts CONSTANT)

public:
    QString sessionId;
    QString title;
    // "5 questions · 30 seconds each".
    QString facts;

    friend bool operator==(const LiveNowCard &, const LiveNowCard &) = default;
};

// One card an invitation, in the list's order.
QList<LiveNowCard> liveNowCards(const QList<LiveTestInvite> &invites, Language language);

} // namespace qv
