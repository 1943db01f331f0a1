#pragma once

#include <QTest>
#include <QWindow>

namespace qvtest {

// Types `text` key by key into the window's focused item, as a student
// would. Works offscreen and under Xvfb alike, where no window has the
// system's focus.
inline void typeKeys(QWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

} // namespace qvtest
