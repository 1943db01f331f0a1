#pragma once

#include <QObject>

#include <QCoroTask>

namespace qv {

// The saves under way that the end of the program waits for. What a hide
// starts (typed answers, watch progress, study and screen time) is handed
// here, because closing the window runs a hide and then waits until every
// save handed in has ended, for a bounded time (see QuitGate).
class PendingSaves : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Counts `save` (already started) until it ends, well or not; its failure
    // goes to the debug log and no further.
    void track(QCoro::Task<> save);
    // Saves handed in that have not ended yet.
    int count() const { return m_count; }

Q_SIGNALS:
    // The last save under way has ended.
    void settled();

private:
    QCoro::Task<> follow(QCoro::Task<> save);

    int m_count = 0;
};

} // namespace qv
