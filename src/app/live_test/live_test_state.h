#pragma once

#include "api/live_models.h"
#include "live_test/live_test_models.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

// The student's live test as the controller holds it, replaced whole on
// every change. Times are on the local clock, in ms since the epoch.
struct LiveTestState
{
    // The invitation on screen, only while no session is present.
    std::optional<LiveTestInvite> invite;
    // The session joined or being joined.
    std::optional<QString> sessionId;
    bool joining = false;
    QString title;
    qint64 questionCount = 0;
    qint64 secondsPerQuestion = 0;
    // "LOBBY", "RUNNING", "FINISHED" or "CANCELLED".
    QString status = QStringLiteral("LOBBY");
    // "NONE", "OPEN", "LOCKED" or "REVEALED".
    QString questionState = QStringLiteral("NONE");
    std::optional<LiveQuestion> question;
    // Ticked on a multi-choice question, not sent yet.
    QStringList selected;
    // The answer sent.
    QStringList myOptionIds;
    std::optional<double> myNumeric;
    bool submitted = false;
    std::optional<LiveRevealed> revealed;
    qint64 score = 0;
    std::optional<LiveFinished> finished;
    // The result may show (some time after the end).
    bool resultShown = false;
    bool cancelled = false;
    // A message for the student (English, as the hub gives it).
    std::optional<QString> error;
    // The backend's clock minus the local one, as last seen in the session.
    qint64 offsetMs = 0;
    std::optional<qint64> questionEndsAt;
    // The hub's connection ended for good during the run; connecting and
    // joining again is under way.
    bool connectionLost = false;

    bool open() const { return questionState == QLatin1String("OPEN"); }
    // In a session that runs: joined, neither finished nor cancelled.
    bool runOpen() const { return sessionId && !joining && !finished && !cancelled; }
};

} // namespace qv
