#pragma once

#include "live_test/live_test_logging.h"

#include <QStringList>

namespace qvtest {

// Catches the live-test category's debug lines while it lives (the category
// is on meanwhile); other messages go where they went.
class LiveTestLog
{
public:
    LiveTestLog()
    {
        category().setEnabled(QtDebugMsg, true);
        lines().clear();
        m_previous = qInstallMessageHandler(&LiveTestLog::catchLine);
        previous() = m_previous;
    }
    ~LiveTestLog()
    {
        qInstallMessageHandler(m_previous);
        category().setEnabled(QtDebugMsg, false);
    }
    LiveTestLog(const LiveTestLog &) = delete;
    LiveTestLog &operator=(const LiveTestLog &) = delete;

    static QStringList &lines()
    {
        static QStringList caught;
        return caught;
    }

private:
    // The category's own switch: its rules may be read again only after
    // this is gone.
    static QLoggingCategory &category() { return const_cast<QLoggingCategory &>(lcLiveTest()); }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void catchLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && qstrcmp(context.category, lcLiveTest().categoryName()) == 0)
            lines().append(message);
        else if (previous())
            previous()(type, context, message);
    }

    QtMessageHandler m_previous = nullptr;
};

} // namespace qvtest
